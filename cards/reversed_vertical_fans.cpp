/*
 * Lays out vertical fans whose first card lies lowest. UpFanPile keeps card 0 at y and grows
 * upwards, while DownTrailPile keeps the last card at y and pushes older ones down.
 */
#include "cards/pile_kinds.h"

UpFanPile::UpFanPile(int px, int py) : ReversedVerticalFan(px, py) {
  extentLimit = y + cardH();
  updateBounds();
}

void UpFanPile::cardTopLeft(int i, int& px, int& py) {
  px = x;
  py = y - i * spread;
}

void UpFanPile::updateBounds() { bounds = {x, y - count * spread, x + cardW(), y + cardH()}; }

DownTrailPile::DownTrailPile(int px, int py) : ReversedVerticalFan(px, py) {
  extentLimit = tableH() - y;
  updateBounds();
}

void DownTrailPile::cardTopLeft(int i, int& px, int& py) {
  px = x;
  py = y + (count - i - 1) * spread;
}

void DownTrailPile::updateBounds() { bounds = {x, y, x + cardW(), y + count * spread + cardH()}; }

// The lifted cards lay at the top end; the rest of the former fan lies below them.
int DownTrailPile::refreshArea(Canvas& dest, Canvas& source, int lifted) {
  // Index -lifted yields the old place of card 0, provided count already excludes the lifted
  // cards.
  int unused, top, bottom;
  cardBottomRight(count - lifted - 1, unused, top);
  cardBottomRight(-lifted, unused, bottom);
  return copyToWindow(dest, source, {x, top - spread, x + cardW(), bottom});
}
