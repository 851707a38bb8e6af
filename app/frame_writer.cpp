#include "app/frame_writer.h"

#include <QBackingStore>

#include <algorithm>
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

const QRegion& FrameRegions::of(const QRect& r) {
  for (Pair& pair : kept_) {
    if (pair.size != r.size()) continue;
    // Qt holds on to the region of the last frame until the next one is
    // flushed; moving it would copy it.
    pair.last ^= 1;
    QRegion& region = pair.regions[pair.last];
    region.translate(r.topLeft() - region.boundingRect().topLeft());
    return region;
  }
  Pair& pair = kept_[next_];
  next_ = (next_ + 1) % kept_.size();
  pair.size = r.size();
  pair.regions = {QRegion(r), QRegion(r)};
  pair.last = 0;
  return pair.regions[0];
}

QRect roundedFrameArea(const QRect& area, const QRect& bounds) {
  auto roundUp = [](int n) { return (n + FrameAreaStep - 1) / FrameAreaStep * FrameAreaStep; };
  QRect grown(area.topLeft(), QSize(std::min(roundUp(area.width()), bounds.width()),
                                    std::min(roundUp(area.height()), bounds.height())));
  if (grown.right() > bounds.right()) grown.moveRight(bounds.right());
  if (grown.bottom() > bounds.bottom()) grown.moveBottom(bounds.bottom());
  if (grown.left() < bounds.left()) grown.moveLeft(bounds.left());
  if (grown.top() < bounds.top()) grown.moveTop(bounds.top());
  return grown;
}

bool writeFrame(QWidget& view, const WindowPicture& picture, const QRect& area, const Bitmap* table,
                FrameRegions& regions) {
  QWidget* top = view.window();
  QBackingStore* store = view.backingStore();
  QWindow* handle = top->windowHandle();
  // The store holds device pixels; at one device pixel per logical pixel they
  // are the picture's own, and the store's rectangles are the view's. A view
  // with a native window of its own is flushed to that window by Qt alone.
  if (!store || !handle || view.windowHandle() || !handle->isExposed() || !view.isVisible() || !view.updatesEnabled() ||
      picture.ratio() != 1.0 || handle->devicePixelRatio() != 1.0 || store->size() != top->size() ||
      !view.rect().contains(area))
    return false;
  const QPoint at = view.mapTo(top, QPoint(0, 0));
  const QRect shown = roundedFrameArea(area, view.rect());
  if (coveredByChild(view, shown)) return false;
  const QRegion& region = regions.of(shown.translated(at));
  // beginPaint waits until the screen has taken the last frame out of the
  // store, and may clear the region it hands out (a translucent window):
  // every pixel of the region is written over.
  store->beginPaint(region);
  QPaintDevice* device = store->paintDevice();
  const bool written = device && device->devType() == QInternal::Image &&
                       picture.copyInto(*static_cast<QImage*>(device), at, shown, table);
  store->endPaint();
  if (written) store->flush(region, handle);
  return written;
}
