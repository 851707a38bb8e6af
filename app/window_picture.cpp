/*
 * Composes what the window shows from the caller's table picture and an overlay that counts only
 * in tiles marked live. Drawing on the overlay's canvas fires its change callback, which leads to
 * drawnOn: that completes each newly reached tile from the table, marks it live and grows the
 * damage rectangle. Painting later asks forEachPart which picture each piece comes from, so the
 * painter path and the direct pixel copy agree. setSize and showTable make all tiles plain table
 * again and damage the whole window.
 */
#include "app/window_picture.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <cstring>

#include "app/device_pixels.h"
#include "engine/card_table.h"
#include "platform/color.h"

namespace {

// Inverted rectangles count as empty too, and forEachPart relies on it: for an area ending at x =
// 100 in a 640 wide window, its right-hand strip runs from 640 to 100 and is skipped.
bool isEmpty(const TRect& r) { return r.right <= r.left || r.bottom <= r.top; }

QColor tableGreen() { return QColor::fromRgb(toArgb(TableGreen)); }

}  // namespace

WindowPicture::WindowPicture() {
  // Every drawing the engine makes straight on the window reports itself.
  overlay_.canvas().onChange = [this](const TRect& r) {
    // fillFromTable draws on this same canvas. Without the flag its fills would re-enter drawnOn
    // before the tile is marked live, and filling around them would overwrite the drawing just
    // made.
    if (!filling_) drawnOn(r, cardTable ? &cardTable->backBuffer : nullptr);
  };
}

void WindowPicture::setSize(int width, int height, double ratio) {
  ratio_ = ratio > 0 ? ratio : 1.0;
  overlay_.reshape(device_pixels::toDevice(width, ratio_), device_pixels::toDevice(height, ratio_));  // showTable below makes the old drawings count for nothing
  // Rounds up so a partial tile at the edge gets its own entry: 1000 pixels need 16 columns, the
  // last one 40 pixels wide.
  columns_ = (overlay_.width() + TileSize - 1) / TileSize;
  rows_ = (overlay_.height() + TileSize - 1) / TileSize;
  // Old entries keep their values under a new column count, so they mean nothing until showTable
  // has cleared them.
  live_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
  showTable();
}

void WindowPicture::showTable() {
  // While anyLive_ is false every entry is already zero, so the fill can be skipped.
  if (anyLive_) std::fill(live_.begin(), live_.end(), std::uint8_t{0});
  anyLive_ = false;
  addDamage({0, 0, overlay_.width(), overlay_.height()});
}

void WindowPicture::drawnOn(const TRect& drawn, const Bitmap* table) {
  const TRect r = intersection(drawn, {0, 0, overlay_.width(), overlay_.height()});
  if (isEmpty(r)) return;
  for (int row = r.top / TileSize; row <= (r.bottom - 1) / TileSize; ++row) {
    for (int column = r.left / TileSize; column <= (r.right - 1) / TileSize; ++column) {
      // A live tile is already complete in the overlay, and the new drawing is in it; filling
      // again would erase earlier drawings.
      if (live(column, row)) continue;
      // The tile's pixels around the drawing still have to show the table.
      const TRect tile = intersection(rectXYWH(column * TileSize, row * TileSize, TileSize, TileSize),
                                      {0, 0, overlay_.width(), overlay_.height()});
      const TRect inside = intersection(tile, r);
      // The drawing is already on the overlay, so only the four strips around it are filled:
      // above, below, left, right. A drawing at (70,10)-(100,40) in the tile from x = 64 to 128
      // gets rows 0-10 and 40-64 at full width, then x 64-70 and 100-128 beside it. A tile covered
      // entirely needs no copy.
      fillFromTable({tile.left, tile.top, tile.right, inside.top}, table);
      fillFromTable({tile.left, inside.bottom, tile.right, tile.bottom}, table);
      fillFromTable({tile.left, inside.top, inside.left, inside.bottom}, table);
      fillFromTable({inside.right, inside.top, tile.right, inside.bottom}, table);
      live_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)] = 1;
      anyLive_ = true;
    }
  }
  // Only the drawing itself is damage: the strips hold what the table already showed there.
  addDamage(r);
}

void WindowPicture::fillFromTable(const TRect& r, const Bitmap* table) {
  if (isEmpty(r)) return;
  filling_ = true;
  Canvas& canvas = overlay_.canvas();
  // The engine draws with this same canvas, so its copy mode and brush are put back at the end.
  const CopyMode mode = canvas.copyMode;
  const TColor brush = canvas.brushColor;
  const TRect fromTable = table ? intersection(r, {0, 0, table->width(), table->height()}) : TRect{};
  // Where the table is missing or smaller than `r`, green goes down first and the table's share is
  // copied over it.
  if (fromTable != r) {
    canvas.brushColor = TableGreen;
    canvas.fillRect(r);
  }
  if (!isEmpty(fromTable)) {
    canvas.copyMode = CopyMode::SrcCopy;
    canvas.copyRect(fromTable, table->canvas(), fromTable);
  }
  canvas.copyMode = mode;
  canvas.brushColor = brush;
  filling_ = false;
}

void WindowPicture::addDamage(const TRect& r) {
  if (isEmpty(r)) return;
  // onDamage runs only when damage goes from empty to non-empty, after damage_ is set. Later
  // drawings just widen the bounding box, which may take in untouched pixels between them.
  // takeDamage empties it, so the next drawing notifies again.
  if (!damaged()) {
    damage_ = r;
    if (onDamage) onDamage();
    return;
  }
  damage_ = {std::min(damage_.left, r.left), std::min(damage_.top, r.top), std::max(damage_.right, r.right),
             std::max(damage_.bottom, r.bottom)};
}

TRect WindowPicture::takeDamage() {
  const TRect taken = damage_;
  damage_ = {};
  return taken;
}

QRect WindowPicture::logicalArea(const TRect& r) const { return device_pixels::toLogical(r, ratio_); }

void WindowPicture::paint(QPainter& painter, const QRect& area, const Bitmap* table) const {
  if (ratio_ == 1.0) {
    // QRect's right() and bottom() are the last pixels inside, while TRect ends one past them: x =
    // 10 with width 20 gives 29, hence the + 1.
    paintDevicePixels(painter, {area.left(), area.top(), area.right() + 1, area.bottom() + 1}, table);
    return;
  }
  // Undoes the painter's own scaling, so each picture pixel lands on one
  // device pixel: no smoothing, no seams at fractional ratios.
  const QTransform logical = painter.worldTransform();
  painter.setWorldTransform(QTransform::fromScale(1.0 / ratio_, 1.0 / ratio_), true);
  paintDevicePixels(painter, device_pixels::fromLogical(area, ratio_), table);
  painter.setWorldTransform(logical);
}

template <typename Show>
void WindowPicture::forEachPart(const TRect& area, const Bitmap* table, Show&& show) const {
  const TRect bounds{0, 0, overlay_.width(), overlay_.height()};
  const TRect r = intersection(area, bounds);
  // A fractional ratio can leave the window a device pixel wider or taller
  // than the pictures: that edge shows the table's green.
  const TRect right{std::max(area.left, bounds.right), area.top, area.right, area.bottom};
  // Stops at the pictures' right edge because `right` already holds the corner. With 1000 x 800
  // pictures and a 1001 x 801 area, `right` is x 1000-1001 at full height and this is y 800-801 up
  // to x = 1000.
  const TRect below{area.left, std::max(area.top, bounds.bottom), std::min(area.right, bounds.right), area.bottom};
  if (!isEmpty(right)) show(right, nullptr);
  if (!isEmpty(below)) show(below, nullptr);
  const TRect tableArea = table ? intersection(bounds, {0, 0, table->width(), table->height()}) : TRect{};
  auto part = [&](const TRect& p, bool fromOverlay) {
    if (isEmpty(p)) return;
    if (fromOverlay) {
      show(p, &overlay_);
      return;
    }
    const TRect shown = intersection(p, tableArea);
    if (isEmpty(shown)) {
      show(p, nullptr);
      return;
    }
    // Beyond a table smaller than the window: green.
    for (const TRect& g : {TRect{p.left, p.top, p.right, shown.top}, TRect{p.left, shown.bottom, p.right, p.bottom},
                           TRect{p.left, shown.top, shown.left, shown.bottom},
                           TRect{shown.right, shown.top, p.right, shown.bottom}})
      if (!isEmpty(g)) show(g, nullptr);
    show(shown, table);
  };
  // Tested only after the edge strips, since an area lying wholly beyond the pictures still has
  // green to show.
  if (isEmpty(r)) return;
  if (!anyLive_) {
    part(r, false);
    return;
  }
  // Row by row of tiles, one copy per run of tiles shown from the same picture.
  for (int row = r.top / TileSize; row <= (r.bottom - 1) / TileSize; ++row) {
    const int top = std::max(r.top, row * TileSize), bottom = std::min(r.bottom, (row + 1) * TileSize);
    // The first column sets the run's source, and each change of source closes a run. Tiles table,
    // table, overlay, table from x = 0 give the parts 0-128, 128-192 and 192-256.
    int runStart = r.left;
    bool runLive = live(r.left / TileSize, row);
    for (int column = r.left / TileSize + 1; column <= (r.right - 1) / TileSize; ++column) {
      if (live(column, row) == runLive) continue;
      part({runStart, top, column * TileSize, bottom}, runLive);
      runStart = column * TileSize;
      runLive = !runLive;
    }
    // The last run has no change after it to close it, so it is shown here, cut at the area's
    // edge.
    part({runStart, top, r.right, bottom}, runLive);
  }
}

void WindowPicture::paintDevicePixels(QPainter& painter, const TRect& area, const Bitmap* table) const {
  forEachPart(area, table, [&](const TRect& part, const Bitmap* from) {
    const QRect r(part.left, part.top, part.width(), part.height());
    if (from)
      painter.drawImage(r.topLeft(), from->image(), r);
    else
      painter.fillRect(r, tableGreen());
  });
}

bool WindowPicture::copyInto(QImage& target, const QPoint& at, const QRect& area, const Bitmap* table) const {
  // A plain copy shows what the painter would: both hold opaque pixels of one
  // layout. Anything else (another ratio, format or size) takes the painter.
  const QImage::Format format = target.format();
  // Everything is checked before the first write, so false leaves the target untouched. The
  // containment test also keeps the unchecked row pointers below inside the image.
  if (ratio_ != 1.0 || target.devicePixelRatio() != 1.0 ||
      (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied &&
       format != QImage::Format_ARGB32) ||
      !target.rect().contains(area.translated(at)))
    return false;
  // bits() once: scanLine() would check for a shared image at every row.
  uchar* const bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  const std::uint32_t green = toArgb(TableGreen);
  forEachPart({area.left(), area.top(), area.right() + 1, area.bottom() + 1}, table,
              [&](const TRect& part, const Bitmap* from) {
                const auto bytes = static_cast<std::size_t>(part.width()) * 4;
                for (int y = part.top; y < part.bottom; ++y) {
                  // `at` shifts only the target: with at = (0, 21), picture row 0 lands in image
                  // row 21, while the source is read at the part's own coordinates.
                  auto* row = reinterpret_cast<std::uint32_t*>(bits + (y + at.y()) * stride) + part.left + at.x();
                  if (from)
                    std::memcpy(row, from->image().constScanLine(y) + static_cast<std::size_t>(part.left) * 4, bytes);
                  else
                    std::fill(row, row + part.width(), green);
                }
              });
  return true;
}
