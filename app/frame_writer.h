#pragma once
#include <QRegion>
#include <QSize>
#include <array>

class Bitmap;
class QRect;
class QWidget;
class WindowPicture;

// The regions drag frames are written and flushed through. Qt puts every new
// region's data on the heap, but moves a region of one size in place; a
// drag's changed rectangle keeps its size from frame to frame once rounded up
// to a few pixels, so the frames of a drag make no new regions.
class FrameRegions {
 public:
  // A region of exactly `r`, moved from one of the same size where one is kept.
  const QRegion& of(const QRect& r);

 private:
  struct Pair {
    QSize size;  // invalid until first used
    std::array<QRegion, 2> regions;
    int last = 0;
  };
  std::array<Pair, 4> kept_;
  std::size_t next_ = 0;
};

// `area` grown to a width and height rounded up to `FrameAreaStep`, kept inside
// `bounds` (moved back in rather than cut at an edge, so its size stays).
QRect roundedFrameArea(const QRect& area, const QRect& bounds);
inline constexpr int FrameAreaStep = 16;

// Shows a frame of the table by writing its changed pixels straight into the
// window's backing store and flushing them to the screen, without a widget
// repaint. A drag shows a frame at every display refresh, and a repaint of one
// rectangle costs Qt's dirty-region bookkeeping, a paint event and copies of
// its regions each time. The pixels written are exactly what the view's paint
// event would paint, so any later repaint of the view agrees with them.
//
// Writes the logical rectangle `area` of the table view `view` from `picture`
// (over `table`) and puts it on the screen. False where only a repaint can
// show it the same (another pixel ratio, a hidden window, a widget over the
// table...); the caller repaints `area` then. A little more than `area` may be
// written, always pixels of the same picture.
bool writeFrame(QWidget& view, const WindowPicture& picture, const QRect& area, const Bitmap* table,
                FrameRegions& regions);
