#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/bitmap.h"
#include "platform/rect.h"

class QImage;
class QPainter;
class QPoint;
class QRect;

// What the table window shows: the table picture, except where something was
// drawn straight onto the window (the drag image, a flying card, an enlarged
// card). Those drawings go to the overlay picture, whose content counts only
// in the tiles drawn on since the window last showed the plain table; the
// window is painted tile by tile from one picture or the other, so showing the
// table never copies it first.
//
// Both pictures are in the screen's device pixels; the window is counted in
// logical pixels, `ratio` device pixels each. Only sizing the pictures and
// painting the window map one to the other.
class WindowPicture {
 public:
  static constexpr int TileSize = 64;

  WindowPicture();

  // The window's logical size and its device pixels per logical pixel. Keeps
  // the overlay picture when the device size is unchanged.
  void setSize(int width, int height, double ratio = 1.0);
  // In device pixels.
  int width() const { return overlay_.width(); }
  int height() const { return overlay_.height(); }
  double ratio() const { return ratio_; }

  // The surface the engine draws straight onto the window with. Report every
  // drawing with `drawnOn`.
  Canvas& canvas() { return overlay_.canvas(); }

  // The window shows the table picture alone again.
  void showTable();
  // A drawing on the overlay touched `r`; the rest of each tile it reaches is
  // taken from the table picture, so the tile may be shown from the overlay.
  void drawnOn(const TRect& r, const Bitmap* table);

  // Paints the window's logical rectangle `r` from `table` (null: the bare
  // green table) and the overlay, one picture pixel to one device pixel.
  // `painter` paints on the window.
  void paint(QPainter& painter, const QRect& r, const Bitmap* table) const;
  // The same for the device rectangle `r`, with a painter in device pixels.
  void paintDevicePixels(QPainter& painter, const TRect& r, const Bitmap* table) const;

  // The same as `paint` for the logical rectangle `area`, written straight
  // into `target` (the window's own pixels, the window's origin at `at`).
  // False, with nothing written, where only a painter can show it the same.
  bool copyInto(QImage& target, const QPoint& at, const QRect& area, const Bitmap* table) const;

  // The area changed since the last call (device pixels), cleared by taking it.
  TRect takeDamage();
  // The logical rectangle of the window that shows the device rectangle `r`.
  QRect logicalArea(const TRect& r) const;
  // Called when the window goes from nothing to repaint to something.
  std::function<void()> onDamage;
  bool damaged() const { return damage_.right > damage_.left && damage_.bottom > damage_.top; }

 private:
  bool live(int column, int row) const {
    return live_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)];
  }
  void addDamage(const TRect& r);
  void fillFromTable(const TRect& r, const Bitmap* table);
  // Calls show(part, picture) for each part of the device rectangle `area`
  // with the picture it shows (null: the bare green).
  template <typename Show>
  void forEachPart(const TRect& area, const Bitmap* table, Show&& show) const;

  Bitmap overlay_;
  double ratio_ = 1.0;
  std::vector<std::uint8_t> live_;  // per tile: the overlay holds what the window shows
  int columns_ = 0, rows_ = 0;
  bool anyLive_ = false;
  TRect damage_{};
  bool filling_ = false;
};
