#include <algorithm>

#include "cards/pile_kinds.h"
#include "engine/card_table.h"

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

int LeftTrailPile::stepFor(int n) const {
  if (n <= 1 || x - (n - 1) * spread >= 0) return spread;
  return std::max(x, 0) / (n - 1);
}

int LeftTrailPile::trailLeft(int n) const { return n <= 0 ? x : x - (n - 1) * stepFor(n); }

void LeftTrailPile::cardTopLeft(int i, int& px, int& py) {
  px = x - (count - i - 1) * stepFor(count);
  py = y;
}

void LeftTrailPile::updateBounds() { bounds = {x - count * stepFor(count), y, x + cardW(), y + cardH()}; }

// The lifted cards lay at the right end; the rest of the former fan lies left
// of them, and the remaining cards may now lie further left than it did.
int LeftTrailPile::refreshArea(Canvas& dest, Canvas& source, int lifted) {
  const int before = count + lifted;
  const int left = std::min(trailLeft(before), trailLeft(count));
  return copyToWindow(dest, source, {left, y, x - (lifted - 1) * stepFor(before), y + cardH()});
}

void LeftTrailPile::repaintDeparted(Canvas& canvas) {
  fillGreen(canvas, {trailLeft(drawnCount), y, x + cardW(), y + cardH()});
}

// A squeezed trail that grew moved its older cards right: what they covered
// is cleared, and the piles below it show again.
void LeftTrailPile::drawContents(Canvas& canvas) {
  if (count > drawnCount && drawnCount > 0 && stepFor(count) != stepFor(drawnCount)) {
    repaintDeparted(canvas);
    cardTable->markAbove(below);
  }
  HorizontalFan::drawContents(canvas);
}
