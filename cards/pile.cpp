/*
 * Keeps a pile's cards in two lists, the actual one and a planned one, and paints the actual one.
 * Changes at the bottom reach the planned list too while busy is 0, and set dirty. drawFanFrame
 * turns that flag into painting: it clears what departed, draws the contents, then records
 * drawnCount, which later frames compare with count to see whether the pile shrank. Sizes come
 * from cardTable, which must be set before a pile is built.
 */
#include "cards/pile.h"

#include <algorithm>
#include <cstdio>

#include "cards/card.h"
#include "cards/card_renderer.h"
#include "engine/card_table.h"
#include "platform/canvas.h"
#include "platform/window.h"

int Pile::cardW() { return cardTable->cardWidth; }
int Pile::cardH() { return cardTable->cardHeight; }
int Pile::tableW() { return cardTable->tableWidth; }
int Pile::tableH() { return cardTable->tableHeight; }

Pile::Pile(int px, int py) : x(px), y(py) {
  extentLimit = tableW();
  spread = std::min(12 * tableW() / 640, devicePixels(22));
  maxWidth = 125 * tableW() / 640;
  // Qualified because a constructor cannot reach a derived override; fans call their own
  // updateBounds again.
  Pile::updateBounds();
}

void Pile::fillGreen(Canvas& canvas, const TRect& r) {
  canvas.brushColor = TableGreen;
  canvas.fillRect(r);
}

void Pile::paintCardAt(Canvas& canvas, const Card* card, int zoom, int px, int py) {
  if (!card || card == emptyCard || card->rank == EmptyCardRank) return;
  CardRenderer* renderer = cardTable->renderer;
  if (!renderer) return;
  if (display & ShowBack)
    renderer->paintAt(canvas, px, py, CardRenderer::Back);
  else
    renderer->paintCard(card, canvas, px, py, zoom);
}

// Position (0, 0) means "where the card lies in the pile", looked up from indexInPile. A null card
// clears one card's area at the pile's own corner, whatever px and py say.
void Pile::drawCard(Canvas& canvas, Card* card, int zoom, int px, int py) {
  if (display & Hidden) return;
  if (!card) {
    fillGreen(canvas, rectXYWH(x, y, cardW(), cardH()));
    return;
  }
  if (px == 0 && py == 0) cardTopLeft(card->indexInPile, px, py);
  paintCardAt(canvas, card, zoom, px, py);
}

int Pile::refreshArea(Canvas&, Canvas&, int) { return 0; }

void Pile::updateBounds() { bounds = {x, y, x + cardW(), y + cardH()}; }

void Pile::getBounds(TRect& rect) const { rect = bounds; }

Card* Pile::topCard() const {
  if (count > 0) return cards[count - 1];
  // An empty pile can still offer a card, so a non-null result does not prove that count is above
  // 0.
  return (dragMode & EmptyCard) ? emptyCard : nullptr;
}

void Pile::insertBottom(Card* card) {
  if (count >= PileCardCapacity) return;
  // Runs from the top down so that no card is overwritten before it has moved up.
  for (int i = count; i > 0; --i) {
    cards[i] = cards[i - 1];
    cards[i]->indexInPile = i;
  }
  cards[0] = card;
  ++count;
  card->pileIndex = index;
  card->indexInPile = 0;
  dirty = 1;
  changed = 1;
  // While busy is nonzero the planned list is left alone and differs from the actual one.
  if (busy == 0 && plannedCount < PileCardCapacity) {
    std::copy_backward(planned, planned + plannedCount, planned + plannedCount + 1);
    planned[0] = card;
    ++plannedCount;
    card->plannedPile = index;
  }
}

Card* Pile::removeBottom() {
  if (count == 0) return nullptr;
  Card* card = cards[0];
  --count;
  for (int i = 0; i < count; ++i) {
    cards[i] = cards[i + 1];
    cards[i]->indexInPile = i;
  }
  dirty = 1;
  changed = 1;
  if (busy == 0 && plannedCount > 0) {
    std::copy(planned + 1, planned + plannedCount, planned);
    --plannedCount;
  }
  return card;
}

void Pile::pushPlanned(Card* card) {
  if (plannedCount >= PileCardCapacity) return;
  card->plannedPile = index;
  planned[plannedCount++] = card;
}

Card* Pile::popPlanned() {
  if (plannedCount == 0) return nullptr;
  return planned[--plannedCount];
}

// Pushes from the last entry back, undoing popArray: from A B C with C on top, popping two gives
// C, B, and pushing them lays B, then C.
void Pile::pushArray(Card* const* array, int n) {
  for (int i = n - 1; i >= 0; --i) push(array[i]);
}

int Pile::popArray(Card** array, int n) {
  int popped = 0;
  while (popped < n) {
    Card* card = pop();
    if (!card) break;
    array[popped++] = card;
  }
  return popped;
}

int Pile::setSpread(int u) {
  // u is in units of a 640 x 480 table: 12 gives 24 on one 1280 wide. Only vertical spreads are
  // capped.
  spread = isHorizontal() ? u * tableW() / 640 : std::min(u * tableH() / 480, devicePixels(22));
  return spread;
}

void Pile::setPosition(int px, int py, int u) {
  x = px;
  y = py;
  setSpread(u);
  updateBounds();
  if (display & ShowCount) updateLabelRect();
}

void Pile::updateLabelRect() {
  const int mid = x + cardW() / 2;
  labelRect = {mid - devicePixels(20), y - devicePixels(24), mid + devicePixels(20), y - devicePixels(1)};
}

void Pile::resetForDeal() {
  count = 0;
  selected = 0;
  plannedCount = 0;
  passes = 0;
  drawnCount = 0;
  busy = 0;
  dirty = 1;
}

bool Pile::contains(int px, int py) {
  if (display & Hidden) return false;
  updateBounds();
  // Edges count as inside: at x 100 and width 71, both 100 and 171 hit.
  return bounds.left <= px && px <= bounds.right && bounds.top <= py && py <= bounds.bottom;
}

bool Pile::overlaps(const Pile& a, const Pile& b) {
  if ((a.display & Hidden) || (b.display & Hidden)) return false;
  return a.bounds.right >= b.bounds.left && a.bounds.left <= b.bounds.right && a.bounds.top <= b.bounds.bottom &&
         a.bounds.bottom >= b.bounds.top;
}

void Pile::drawEmpty(Canvas& canvas) {
  if (display & ShowEmptyMark) {
    // Otherwise green is painted only if cards were drawn before, so a pile that was already empty
    // leaves the canvas untouched.
    if (CardRenderer* renderer = cardTable->renderer) renderer->paintAt(canvas, x, y, CardRenderer::EmptyMark);
  } else if (drawnCount > 0) {
    drawCard(canvas, nullptr, 0);
  }
}

void Pile::drawContents(Canvas& canvas) {
  if (count == 0) {
    drawEmpty(canvas);
    return;
  }
  for (int i = 0; i < count; ++i) drawCard(canvas, cards[i], 0);
}

void Pile::drawCountLabel(Canvas& canvas) {
  fillGreen(canvas, labelRect);
  if (count == 0) return;
  char text[16];
  std::snprintf(text, sizeof text, "%d", count);
  const int size = canvas.fontSize;
  const TColor color = canvas.fontColor;
  canvas.fontSize = devicePixels(10);
  canvas.fontColor = clBlack;
  canvas.textOut(x + cardW() / 2 - devicePixels(11), y - devicePixels(25), text);
  canvas.fontSize = size;
  canvas.fontColor = color;
}

int Pile::drawFanFrame(Canvas& canvas, bool onlyIfDirty) {
  if (onlyIfDirty && !dirty) return 0;
  dirty = 0;
  changed = 0;
  if (display & Hidden) return 0;
  if (count < drawnCount) {
    repaintDeparted(canvas);
    updateBounds();
    // Lower piles showed through where the departed cards lay, also when this
    // pile is repainted as part of another pile's pass.
    cardTable->markAbove(below);
  }
  drawContents(canvas);
  updateBounds();
  // Set only after drawContents, which still needs the former count to clear or shift old cards.
  drawnCount = count;
  // A pile painted on its own account passes the repaint on to its neighbours.
  if (onlyIfDirty) {
    cardTable->addOverlaps(this);
    cardTable->markAbove(above);
    cardTable->propagateDirty();
    cardTable->drawDirty(canvas);
  }
  return 0;
}
