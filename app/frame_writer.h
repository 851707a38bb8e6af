#pragma once
#include <QRegion>

class Bitmap;
class QRect;
class QWidget;
class WindowPicture;

// Shows a frame of the table by writing its changed pixels straight into the
// window's backing store and flushing them to the screen, without a widget
// repaint. A drag shows a frame at every display refresh, and a repaint of one
// rectangle costs Qt's dirty-region bookkeeping, a paint event and copies of
// its regions each time. The pixels written are exactly what the view's paint
// event would paint, so any later repaint of the view agrees with them.
class FrameWriter {
 public:
  explicit FrameWriter(QWidget& view) : view_(view) {}

  // Writes the view's logical rectangle `area` from `picture` (over `table`)
  // and puts it on the screen. False where only a repaint can show it the
  // same (another pixel ratio, a hidden window, a widget over the table...);
  // the caller repaints `area` then.
  bool show(const WindowPicture& picture, const QRect& area, const Bitmap* table);

 private:
  bool coveredByChild(const QRect& area) const;

  QWidget& view_;
  QRegion region_;  // the frame's rectangle in the window, as the backing store takes it
};
