#include "cards/pile_kinds.h"

RightFanPile::RightFanPile(int px, int py) : HorizontalFan(px, py) {
  extentLimit = x + cardW();
  updateBounds();
}

void RightFanPile::cardTopLeft(int i, int& px, int& py) {
  px = x + i * spread;
  py = y;
}

void RightFanPile::updateBounds() { bounds = {x, y, x + count * spread + cardW(), y + cardH()}; }

LeftTrailPile::LeftTrailPile(int px, int py) : HorizontalFan(px, py) {
  extentLimit = tableW() - x;
  updateBounds();
}

void LeftTrailPile::cardTopLeft(int i, int& px, int& py) {
  px = x - (count - i - 1) * spread;
  py = y;
}

void LeftTrailPile::updateBounds() { bounds = {x - count * spread, y, x + cardW(), y + cardH()}; }

// The lifted cards lay at the right end; the rest of the former fan lies left of them.
int LeftTrailPile::refreshArea(Canvas& dest, Canvas& source, int lifted) {
  int left, top, right, unused;
  cardTopLeft(-lifted, left, top);
  cardTopLeft(count - lifted - 1, right, unused);
  return copyToWindow(dest, source, {left, y, right + spread, y + cardH()});
}
