#include "app/frame_writer.h"

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include "app/window_picture.h"

namespace {

// A widget over the table (a hint's outline) paints itself on top; only a
// repaint keeps it there.
bool coveredByChild(const QWidget& view, const QRect& area) {
  for (const QObject* child : view.children()) {
    const auto* w = qobject_cast<const QWidget*>(child);
    if (w && w->isVisible() && w->geometry().intersects(area)) return true;
  }
  return false;
}

}  // namespace

bool writeFrame(QWidget& view, const WindowPicture& picture, const QRect& area, const Bitmap* table) {
  QWidget* top = view.window();
  QBackingStore* store = view.backingStore();
  QWindow* handle = top->windowHandle();
  // The store holds device pixels; at one device pixel per logical pixel they
  // are the picture's own, and the store's rectangles are the view's. A view
  // with a native window of its own is flushed to that window by Qt alone.
  if (!store || !handle || view.windowHandle() || !handle->isExposed() || !view.isVisible() || !view.updatesEnabled() ||
      picture.ratio() != 1.0 || handle->devicePixelRatio() != 1.0 || store->size() != top->size() ||
      !view.rect().contains(area) || coveredByChild(view, area))
    return false;
  const QPoint at = view.mapTo(top, QPoint(0, 0));
  const QRegion region(area.translated(at));
  // beginPaint waits until the screen has taken the last frame out of the
  // store, and may clear the region it hands out (a translucent window):
  // every pixel of the region is written over.
  store->beginPaint(region);
  QPaintDevice* device = store->paintDevice();
  const bool written = device && device->devType() == QInternal::Image &&
                       picture.copyInto(*static_cast<QImage*>(device), at, area, table);
  store->endPaint();
  if (written) store->flush(region, handle);
  return written;
}
