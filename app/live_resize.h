#pragma once
#include <QObject>
#include <QTimer>

class QWidget;

// Watches the main window being resized by the desktop. While steps come
// closer together than SettleMs, the cards are drawn stretched from the
// pictures of the size before; once the steps stop, the cards are rendered
// at the final size and the table is drawn again. A single resize, and any
// the program makes itself, renders at once as before.
class LiveResize : public QObject {
  Q_OBJECT
 public:
  static constexpr int SettleMs = 150;
  explicit LiveResize(QWidget& window);
  // Ends the live resize now, as the timer would.
  void settle();
  // For slow test builds, where one step may take longer than SettleMs.
  void setSettleMs(int ms) { settle_.setInterval(ms); }
  int settleMs() const { return settle_.interval(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTimer settle_;
};
