#include "app/frame_writer.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include "app/window_picture.h"

bool FrameWriter::coveredByChild(const QRect& area) const {
  // A widget over the table (a hint's outline) paints itself on top; only a
  // repaint keeps it there.
  for (const QObject* child : view_.children()) {
    const auto* w = qobject_cast<const QWidget*>(child);
    if (w && w->isVisible() && w->geometry().intersects(area)) return true;
  }
  return false;
}

bool FrameWriter::show(const WindowPicture& picture, const QRect& area, const Bitmap* table) {
  QWidget* top = view_.window();
  QBackingStore* store = view_.backingStore();
  QWindow* handle = top->windowHandle();
  // The store holds device pixels; at one device pixel per logical pixel they
  // are the picture's own, and the store's rectangles are the view's. A view
  // with a native window of its own is flushed to that window by Qt alone.
  if (!store || !handle || view_.windowHandle() || !handle->isExposed() || !view_.isVisible() ||
      !view_.updatesEnabled() ||
      picture.ratio() != 1.0 || handle->devicePixelRatio() != 1.0 || store->size() != top->size() ||
      !view_.rect().contains(area) || coveredByChild(area))
    return false;
  const QPoint at = view_.mapTo(top, QPoint(0, 0));
  region_ = QRegion(area.translated(at));
  // beginPaint waits until the screen has taken the last frame out of the
  // store, and may clear the region it hands out (a translucent window):
  // every pixel of the region is written over.
  store->beginPaint(region_);
  QPaintDevice* device = store->paintDevice();
  const bool written = device && device->devType() == QInternal::Image &&
                       picture.copyInto(*static_cast<QImage*>(device), at, area, table);
  store->endPaint();
  if (written) store->flush(region_, handle);
  return written;
}
