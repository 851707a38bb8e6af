/*
 * Moves a drag or flight image across the window without repainting the table. The image is copied
 * to its new place, and the strips it left are refilled from the table picture, which therefore
 * must already show the table without the carried cards.
 */
#include "engine/drag_image.h"

#include <algorithm>
#include <cstdlib>

#include "engine/card_table.h"
#include "engine/drop_highlight.h"
#include "engine/move.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

// An image at {100, 50, 171, 146} moving 10 right and 4 up leaves the side band {100, 50, 110,
// 146} and the across band {110, 142, 171, 146}. The min calls cap a jump longer than the image at
// its own size.
UncoveredBands uncoveredBands(const TRect& before, const TRect& after) {
  UncoveredBands bands;
  const int w = before.width(), h = before.height();
  const int dx = after.left - before.left, dy = after.top - before.top;
  const int sideWidth = std::min(std::abs(dx), w);
  if (dx > 0) bands.side = {before.left, before.top, before.left + sideWidth, before.bottom};
  if (dx < 0) bands.side = {before.right - sideWidth, before.top, before.right, before.bottom};
  if (sideWidth >= w) return bands;  // the side band already holds the whole old image

  // Only the columns the side band left out, so nothing is copied twice.
  const int left = std::max(before.left, after.left), right = std::min(before.right, after.right);
  const int acrossHeight = std::min(std::abs(dy), h);
  if (dy > 0) bands.across = {left, before.top, right, before.top + acrossHeight};
  if (dy < 0) bands.across = {left, before.bottom - acrossHeight, right, before.bottom};
  return bands;
}

namespace {
TRect imageRectAt(const Move& m, int x, int y, int cardWidth, int cardHeight) {
  return m.horizontal ? rectXYWH(x, y, m.extent, cardHeight) : rectXYWH(x, y, cardWidth, m.extent);
}
}  // namespace

TRect moveImageRect(const Move& m, int cardWidth, int cardHeight) {
  return imageRectAt(m, m.x, m.y, cardWidth, cardHeight);
}

TRect previousImageRect(const Move& m, int cardWidth, int cardHeight) {
  return imageRectAt(m, m.prevX, m.prevY, cardWidth, cardHeight);
}

void drawMoveImage(Canvas& window, const Canvas& table, const Move& m, int cardWidth, int cardHeight) {
  if (!m.image) return;
  const TRect now = moveImageRect(m, cardWidth, cardHeight);
  const TRect before = previousImageRect(m, cardWidth, cardHeight);
  const CopyMode mode = window.copyMode;
  window.copyMode = CopyMode::SrcCopy;
  window.copyRect(now, m.image->canvas(), {0, 0, now.width(), now.height()});
  const UncoveredBands bands = uncoveredBands(before, now);
  window.copyRect(bands.side, table, bands.side);
  window.copyRect(bands.across, table, bands.across);
  window.copyMode = mode;
}

void CardTable::drawDragImage(Canvas& window) {
  if (!drag) return;
  // Taken before prevX and prevY are overwritten, since the highlight needs the old place to mend
  // its outline.
  const TRect before = previousImageRect(*drag, cardWidth, cardHeight);
  drawMoveImage(window, backBuffer.canvas(), *drag, cardWidth, cardHeight);
  // The previous place means the last one drawn, so several moves between two drawings are
  // restored in one go.
  drag->prevX = drag->x;
  drag->prevY = drag->y;
  if (highlightDrops) highlight->follow(*this, window, before);
}
