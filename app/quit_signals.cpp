/*
 * Brings a stop signal from its handler into the event loop. onQuitSignal writes the signal's
 * number to one end of a socket pair, the notifier wakes on the other, and readSignals calls
 * quit_. The shared signalWriteEnd links the handler to the object and also shows that an instance
 * is in charge.
 */
#include "app/quit_signals.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int quitSignals[QuitSignals::QuitSignalCount] = {SIGTERM, SIGHUP, SIGINT};

// The write end for the handler; a signal handler can reach nothing else.
std::atomic<int> signalWriteEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onQuitSignal(int number) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  const int fd = signalWriteEnd.load();
  if (fd >= 0 && ::write(fd, &byte, 1) < 0) {
    // A full socket means a quit is already on its way.
  }
  // The interrupted code may be about to read errno, so write must not change it.
  errno = saved;
}
}  // namespace

QuitSignals::QuitSignals(std::function<void()> quit, QObject* parent) : QObject(parent), quit_(std::move(quit)) {
  if (signalWriteEnd.load() >= 0) return;  // another instance holds the handlers
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds_) != 0) return;
  // Stored before the handlers go in, so the first signal has somewhere to write.
  signalWriteEnd.store(fds_[1]);
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < QuitSignalCount; ++i) ::sigaction(quitSignals[i], &action, &previous_[i]);
  notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::readSignals);
}

QuitSignals::~QuitSignals() {
  if (!notifier_) return;
  // Handlers go back before the sockets close.
  for (size_t i = 0; i < QuitSignalCount; ++i) ::sigaction(quitSignals[i], &previous_[i], nullptr);
  signalWriteEnd.store(-1);
  delete notifier_;
  ::close(fds_[0]);
  ::close(fds_[1]);
}

void QuitSignals::readSignals() {
  unsigned char bytes[16];
  bool any = false;
  while (::read(fds_[0], bytes, sizeof bytes) > 0) any = true;
  // Several signals read together give one call.
  if (any && quit_) quit_();
}
