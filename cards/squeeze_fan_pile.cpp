#include <algorithm>

#include "cards/pile_kinds.h"
#include "platform/bitmap.h"

SqueezeFanPile::SqueezeFanPile(int px, int py) : HorizontalFan(px, py) {
  extentLimit = cardW();
  updateBounds();
}

// Fewer than three cards are never squeezed: there is no middle to share out.
int SqueezeFanPile::stepFor(int n) const {
  if (n < 3 || n * spread + cardW() <= maxWidth) return -1;
  return (maxWidth - cardW() - spread) / (n - 2);
}

bool SqueezeFanPile::squeezeNow() {
  if (count >= 3 && count * spread + cardW() > maxWidth) {
    squeezeStep = stepFor(count);
    return true;
  }
  squeezeStep = -1;
  return false;
}

int SqueezeFanPile::leftOf(int i, int n) const {
  if (n < 3 || n * spread + cardW() <= maxWidth || i <= 0) return x + i * spread;
  if (i >= n - 1) return x + maxWidth - cardW();
  return x + spread + (i - 1) * stepFor(n);
}

void SqueezeFanPile::cardTopLeft(int i, int& px, int& py) {
  squeezeNow();
  px = leftOf(i, count);
  py = y;
}

void SqueezeFanPile::updateBounds() {
  squeezeNow();
  bounds = {x, y, std::min(x + count * spread + cardW(), x + maxWidth), y + cardH()};
}

Card* SqueezeFanPile::cardAt(int px, int py) {
  if (count == 0) return nullptr;
  const bool squeezed = squeezeNow();
  const int right = leftOf(count - 1, count) + cardW();
  if (px <= x || px >= right || py <= y || py >= y + cardH()) return nullptr;
  Card* top = cards[count - 1];
  if (px >= right - cardW() || spread <= 0) return top;
  const int d = px - x;
  if (d <= spread) return cards[0];
  int i;
  if (!squeezed)
    i = d / spread;
  else if (squeezeStep > 0)
    i = (d - spread) / squeezeStep + 1;
  else
    return top;
  return i < count ? cards[i] : top;
}

// Only the area the cards covered at the last drawing is cleared: a squeezed
// fan measured with the plain step of fewer cards would reach into the
// neighbouring pile.
void SqueezeFanPile::repaintDeparted(Canvas& canvas) {
  fillGreen(canvas, {x, y, leftOf(drawnCount - 1, drawnCount) + cardW(), y + cardH()});
}

int SqueezeFanPile::refreshArea(Canvas& dest, Canvas& source, int) {
  int left, top, right, bottom;
  cardTopLeft(0, left, top);
  cardBottomRight(count, right, bottom);
  return copyToWindow(dest, source, {left, top, right + spread, top + cardH()});
}

// The drag image spreads the run evenly, a pixel wider than the squeeze step
// when the run still fits.
int SqueezeFanPile::renderCards(Bitmap& bitmap, int px, int py, int& outX, int& outY, int from, int to) {
  squeezeNow();
  const int run = to - from;
  int step = std::max(spread, squeezeStep);
  if (squeezeStep > 0 && run * (step + 1) + cardW() <= maxWidth) ++step;
  dirty = 1;
  int left, top;
  cardTopLeft(from, left, top);
  const TRect r{left, top, left + run * step + cardW(), top + cardH()};
  sizeStrip(bitmap, r);
  for (int i = from; i <= to; ++i, px += step)
    if (i >= 0 && i < count) paintCardAt(bitmap.canvas(), cards[i], 0, px, py);
  outX = left;
  outY = top;
  return r.width();
}
