#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// A plain local socket: the request is one line each way at most once per
// start, and a network library would cost every start its loading.
namespace {
// One socket name per settings folder and user.
QByteArray socketPathFor(const QString& folder) {
  const QByteArray key = QDir(folder).absolutePath().toUtf8();
  const QString name = QStringLiteral("solvane-") +
                       QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
  return QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + name);
}

bool addressOf(const QByteArray& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return true;
}

constexpr char FrontRequest[] = "front\n";
}  // namespace

SingleInstance::SingleInstance(const QString& settingsFolder, QObject* parent)
    : QObject(parent),
      folder_(settingsFolder),
      lock_(settingsFolder + QStringLiteral("/solvane.lock")),
      socketPath_(socketPathFor(settingsFolder)) {
  // Held for the program's whole run; a lock left by a killed program is
  // recognised by its dead process number and taken over.
  lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
  if (listener_ < 0) return;
  ::close(listener_);
  ::unlink(socketPath_.constData());
}

bool SingleInstance::claim() {
  QDir().mkpath(folder_);
  if (lock_.tryLock(100)) return true;
  sockaddr_un address{};
  if (!addressOf(socketPath_, address)) return false;
  // The running program may still be starting: give it a few seconds to listen.
  const QDeadlineTimer deadline(3000);
  while (!deadline.hasExpired()) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      [[maybe_unused]] const auto sent = ::send(fd, FrontRequest, sizeof FrontRequest - 1, MSG_NOSIGNAL);
      ::close(fd);
      return false;
    }
    if (fd >= 0) ::close(fd);
    if (lock_.tryLock(0)) return true;  // it ended meanwhile
    QThread::msleep(50);
  }
  return false;
}

void SingleInstance::answerLaterStarts() {
  if (!lock_.isLocked() || listener_ >= 0) return;
  sockaddr_un address{};
  if (!addressOf(socketPath_, address)) return;
  ::unlink(socketPath_.constData());  // left behind by a killed program
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(socketPath_.constData(), S_IRWXU) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return;
  }
  listener_ = fd;
  auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, &SingleInstance::answer);
}

void SingleInstance::answer() {
  for (;;) {
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (client < 0) return;
    auto* notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
    auto received = std::make_shared<QByteArray>();
    connect(notifier, &QSocketNotifier::activated, this,
            [this, client, notifier, received] { read(client, notifier, *received); });
  }
}

void SingleInstance::read(int client, QSocketNotifier* notifier, QByteArray& received) {
  char buffer[64];
  for (;;) {
    const auto n = ::read(client, buffer, sizeof buffer);
    if (n > 0) {
      if (received.size() < 256) received.append(buffer, n);
      continue;
    }
    if (n < 0 && errno == EAGAIN) return;  // more to come
    break;  // the other start is done
  }
  notifier->setEnabled(false);
  notifier->deleteLater();
  ::close(client);
  if (received.contains("front")) emit frontRequested();
}
