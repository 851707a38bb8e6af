/*
 * Supplies the geometry, strip rendering and hit tests that the fan kinds share. All of it builds
 * on the cardTopLeft of the concrete kind, together with isHorizontal, isReversed and the step
 * between cards. Rectangles are in table coordinates, while the strips are bitmaps whose own
 * origin is the rectangle's top left corner.
 */
#include <algorithm>

#include "cards/card.h"
#include "cards/pile_kinds.h"
#include "engine/card_table.h"
#include "platform/bitmap.h"

void FanPile::cardPosition(const Card* card, int& px, int& py) { cardTopLeft(card->indexInPile, px, py); }

void FanPile::cardBottomRight(int i, int& px, int& py) {
  cardTopLeft(i, px, py);
  px += cardW();
  py += cardH();
}

// In a reversed fan the higher index lies nearer the left or top edge, so the two ends swap roles
// to keep left below right.
TRect FanPile::area(int from, int to) {
  TRect r;
  cardTopLeft(isReversed() ? to : from, r.left, r.top);
  cardBottomRight(isReversed() ? from : to, r.right, r.bottom);
  return r;
}

int FanPile::eraseCards(Canvas& canvas, int from, int to) {
  const TRect r = area(from, to);
  fillGreen(canvas, r);
  return isHorizontal() ? r.left : r.top;
}

void FanPile::sizeStrip(Bitmap& bitmap, const TRect& r) {
  bitmap.setSize(r.width(), r.height());
  fillGreen(bitmap.canvas(), {0, 0, bitmap.width(), bitmap.height()});
}

// Delivers the strip in plain green; outX and outY tell where it belongs on the table.
int FanPile::prepareStrip(Bitmap& bitmap, int, int, Canvas&, int& outX, int& outY, int from, int to) {
  const TRect r = area(from, to);
  sizeStrip(bitmap, r);
  outX = r.left;
  outY = r.top;
  return alongFan(r);
}

int FanPile::renderCards(Bitmap& bitmap, int px, int py, int& outX, int& outY, int from, int to) {
  const TRect r = area(from, to);
  // Green under the cards, so their rounded corners show the table.
  sizeStrip(bitmap, r);
  const int dx = isHorizontal() ? fanStep() : 0;
  const int dy = isHorizontal() ? 0 : fanStep();
  for (int i = from; i <= to; ++i) {
    // An index outside the pile paints nothing but still advances the position, so the cards after
    // it keep their places.
    if (i >= 0 && i < count) paintCardAt(bitmap.canvas(), cards[i], 0, px, py);
    px += dx;
    py += dy;
  }
  outX = r.left;
  outY = r.top;
  return alongFan(r);
}

Card* FanPile::cardAtTopFar(int px, int py) {
  if (count == 0) return nullptr;
  const TRect r = area(0, count - 1);
  if (px <= r.left || px >= r.right || py <= r.top || py >= r.bottom) return nullptr;
  const bool horizontal = isHorizontal();
  const int p = horizontal ? px : py;
  const int nearEdge = horizontal ? r.left : r.top;
  const int farEdge = horizontal ? r.right : r.bottom;
  const int cardLength = horizontal ? cardW() : cardH();
  const int step = fanStep();
  // The top card is uncovered over its full length; each other card shows only one step. With 4
  // cards from 100, step 20 and length 70, the far edge is 230: 160 and beyond is the top card,
  // and 145 gives 45 / 20 = card 2. The step test also prevents a division by zero.
  if (p >= farEdge - cardLength || step <= 0) return cards[count - 1];
  const int i = (p - nearEdge) / step;
  return i >= 0 && i < count ? cards[i] : nullptr;
}

Card* FanPile::cardAtTopNear(int px, int py, int farIndex) {
  if (count == 0) return nullptr;
  TRect r;
  cardTopLeft(count - 1, r.left, r.top);
  cardBottomRight(farIndex, r.right, r.bottom);
  if (px <= r.left || px >= r.right || py <= r.top || py >= r.bottom) return nullptr;
  const bool horizontal = isHorizontal();
  // k counts from the far edge of the top card, where the older cards peep out. With 4 cards, left
  // 100, width 70 and spread 20, a press at 195 gives k = 25 and card 4 - 2 - 1 = 1.
  const int k = (horizontal ? px - r.left - cardW() : py - r.top - cardH());
  if (k < 0) return cards[count - 1];
  if (spread <= 0) return nullptr;
  const int i = count - 2 - k / spread;
  return i >= 0 && i < count ? cards[i] : nullptr;
}

int FanPile::copyToWindow(Canvas& dest, Canvas& source, const TRect& area) {
  // Parts of a fan may run off the table picture.
  TRect r = area;
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, source.width());
  r.bottom = std::min(r.bottom, source.height());
  // The caller's copy mode is put back after the plain copy.
  const CopyMode mode = dest.copyMode;
  dest.copyMode = CopyMode::SrcCopy;
  dest.copyRect(r, source, r);
  dest.copyMode = mode;
  return 1;
}
