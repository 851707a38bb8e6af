#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

namespace {
// One socket name per settings folder and user.
QString serverName(const QString& folder) {
  const QByteArray key = QDir(folder).absolutePath().toUtf8();
  return QStringLiteral("solvane-") +
         QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

constexpr QByteArrayView FrontRequest = "front\n";
}  // namespace

SingleInstance::SingleInstance(const QString& settingsFolder, QObject* parent)
    : QObject(parent), folder_(settingsFolder), lock_(settingsFolder + QStringLiteral("/solvane.lock")) {
  // Held for the program's whole run; a lock left by a killed program is
  // recognised by its dead process number and taken over.
  lock_.setStaleLockTime(0);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

bool SingleInstance::claim() {
  QDir().mkpath(folder_);
  const QString name = serverName(folder_);
  if (lock_.tryLock(100)) {
    QLocalServer::removeServer(name);  // left behind by a killed program
    server_.listen(name);
    return true;
  }
  // The running program may still be starting: give it a few seconds to listen.
  const QDeadlineTimer deadline(3000);
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (socket.waitForConnected(250)) {
      socket.write(FrontRequest.data(), FrontRequest.size());
      socket.waitForBytesWritten(1000);
      socket.disconnectFromServer();
      return false;
    }
    if (lock_.tryLock(0)) {  // it ended meanwhile
      QLocalServer::removeServer(name);
      server_.listen(name);
      return true;
    }
    QThread::msleep(50);
  }
  return false;
}

void SingleInstance::answer() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (socket->readAll().contains(FrontRequest.toByteArray().trimmed())) emit frontRequested();
    });
  }
}
