/*
 * Lays out horizontal fans whose first card lies at the right. LeftFanPile keeps card 0 at x and
 * grows leftwards; the other two keep the last card at x, so adding a card shifts the rest right
 * by one spread. Each constructor ends with updateBounds, which depends on position and spread.
 */
#include <algorithm>

#include "cards/pile_kinds.h"

LeftFanPile::LeftFanPile(int px, int py) : ReversedHorizontalFan(px, py) {
  extentLimit = tableW() - x;
  updateBounds();
}

void LeftFanPile::cardTopLeft(int i, int& px, int& py) {
  px = x - i * spread;
  py = y;
}

void LeftFanPile::updateBounds() { bounds = {x - count * spread, y, x + cardW(), y + cardH()}; }

RightTrailPile::RightTrailPile(int px, int py) : ReversedHorizontalFan(px, py) {
  extentLimit = tableW() - x - spread;
  updateBounds();
}

void RightTrailPile::cardTopLeft(int i, int& px, int& py) {
  px = x + (count - i - 1) * spread;
  py = y;
}

void RightTrailPile::updateBounds() { bounds = {x, y, x + count * spread + cardW(), y + cardH()}; }

// The lifted cards lay at the left end; the rest of the former fan lies right of them.
int RightTrailPile::refreshArea(Canvas& dest, Canvas& source, int lifted) {
  // The sums fit a count that no longer includes the lifted cards: in cardTopLeft, index -lifted
  // gives the old place of card 0. With 5 left and 2 lifted that is x + 6 * spread.
  int left, right, unused;
  cardBottomRight(count - lifted - 1, left, unused);
  cardBottomRight(-lifted, right, unused);
  return copyToWindow(dest, source, {left - spread, y, right, y + cardH()});
}

ThreeCardPile::ThreeCardPile(int px, int py) : ReversedHorizontalFan(px, py) {
  dragMode = DragTop;
  extentLimit = tableW();
  updateBounds();
}

void ThreeCardPile::cardTopLeft(int i, int& px, int& py) {
  px = x + (count - i - 1) * spread;
  py = y;
}

// Always three cards wide, whatever the count.
void ThreeCardPile::updateBounds() { bounds = {x, y, x + 2 * spread + cardW(), y + cardH()}; }

int ThreeCardPile::refreshArea(Canvas& dest, Canvas& source, int lifted) {
  int left, right, unused;
  cardBottomRight(count - lifted - 1, left, unused);
  cardBottomRight(-lifted, right, unused);
  return copyToWindow(dest, source, {left - spread, y, right, y + cardH()});
}

void ThreeCardPile::repaintDeparted(Canvas& canvas) {
  fillGreen(canvas, {x, y, x + 2 * spread + cardW(), y + cardH()});
}

void ThreeCardPile::drawContents(Canvas& canvas) {
  if (count == 0) {
    drawEmpty(canvas);
    return;
  }
  // With 5 cards this draws 2, 3 and 4, lowest first so that the top card overlaps the others.
  for (int i = std::max(0, count - 3); i < count; ++i) drawCard(canvas, cards[i], 0);
}
