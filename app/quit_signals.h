#pragma once
#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP and SIGINT into a call of `quit` on the main thread,
// so the program ends the way its Quit command does and saves everything.
// The handler only writes one byte to a socket pair; the rest runs from the
// event loop. One instance at a time; it puts the old handlers back when it goes.
class QuitSignals : public QObject {
 public:
  explicit QuitSignals(std::function<void()> quit, QObject* parent = nullptr);
  ~QuitSignals() override;
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  static constexpr int QuitSignalCount = 3;
  // Whether the handlers are in place.
  bool installed() const { return notifier_ != nullptr; }

 private:
  void readSignals();

  std::function<void()> quit_;
  int fds_[2] = {-1, -1};
  struct sigaction previous_[QuitSignalCount] = {};
  QSocketNotifier* notifier_ = nullptr;
};
