/*
 * Lays out vertical fans whose first card lies highest. DownFanPile keeps card 0 at y and grows
 * downwards; UpTrailPile keeps the last card at y and moves older ones up.
 */
#include "cards/pile_kinds.h"

DownFanPile::DownFanPile(int px, int py) : VerticalFan(px, py) {
  extentLimit = tableH() - y;
  updateBounds();
}

void DownFanPile::cardTopLeft(int i, int& px, int& py) {
  px = x;
  py = y + i * spread;
}

void DownFanPile::updateBounds() { bounds = {x, y, x + cardW(), y + count * spread + cardH()}; }

void DownFanPile::drawContents(Canvas& canvas) {
  Pile::drawContents(canvas);
  if (display & ShowCount) drawCountLabel(canvas);
}

UpTrailPile::UpTrailPile(int px, int py) : VerticalFan(px, py) {
  extentLimit = y + cardH();
  updateBounds();
}

void UpTrailPile::cardTopLeft(int i, int& px, int& py) {
  px = x;
  py = y - (count - i - 1) * spread;
}

void UpTrailPile::updateBounds() { bounds = {x, y - count * spread, x + cardW(), y + cardH()}; }

// The lifted cards lay at the bottom end; the rest of the former fan lies above them.
int UpTrailPile::refreshArea(Canvas& dest, Canvas& source, int lifted) {
  // With count 5 after lifting 2 and a spread of 20, top is y - 120, the old place of card 0, and
  // the area ends at y - 20, where the lowest lifted card began.
  int left, top, unused, bottom;
  cardTopLeft(-lifted, left, top);
  cardTopLeft(count - lifted - 1, unused, bottom);
  return copyToWindow(dest, source, {x, top, x + cardW(), bottom + spread});
}
