/*
 * Shows a pile as its top card alone, so every position query answers with the pile's own corner
 * whatever the index. Drawing also drives the repaint of overlapping piles: draw marks them
 * through cardTable, spreads the marks and, in a dirty-only pass, has them drawn.
 */
#include "cards/card.h"
#include "cards/pile_kinds.h"
#include "engine/card_table.h"
#include "platform/bitmap.h"

StackPile::StackPile(int px, int py) : Pile(px, py) { dragMode = ClickOnly; }

int StackPile::draw(Canvas& canvas, bool onlyIfDirty) {
  if (onlyIfDirty && !dirty) return 0;
  // Cleared before the Hidden test, so a hidden pile does not stay dirty.
  dirty = 0;
  changed = 0;
  if (display & Hidden) return 0;
  if (count > 0) {
    drawCard(canvas, cards[count - 1], 0);
    if (selected) drawSelectionFrame(canvas);
  } else {
    drawEmpty(canvas);
    // Lower piles showed through where the card lay, also when this pile is
    // repainted as part of another pile's pass.
    if (drawnCount > 0) cardTable->markAbove(below);
  }
  // An emptied pile still draws its label once, because drawnCount holds the count of the last
  // drawing. It must therefore be updated after this test.
  if ((display & ShowCount) && (count > 0 || drawnCount > 0)) drawCountLabel(canvas);
  updateBounds();
  drawnCount = count;
  // The area never changes, so the links stay; the piles above are repainted
  // on every drawing.
  cardTable->markAbove(above);
  cardTable->propagateDirty();
  if (onlyIfDirty) cardTable->drawDirty(canvas);
  return 0;
}

void StackPile::drawSelectionFrame(Canvas& canvas) {
  const TColor pen = canvas.penColor;
  canvas.penColor = SelectionColour;
  const int cx = cardW() * 18 / 100, cy = cardH() * 18 / 100;
  // Three nested outlines, each a pixel further in, make a thick frame.
  for (int inset = 0; inset < 3; ++inset)
    canvas.roundRectOutline(x + inset, y + inset, x + cardW() - inset, y + cardH() - inset, cx, cy);
  canvas.penColor = pen;
}

void StackPile::drawCard(Canvas& canvas, Card* card, int zoom, int px, int py) {
  if (!card || (display & Hidden)) {
    Pile::drawCard(canvas, card, zoom, px, py);
    return;
  }
  // Requests for covered cards are ignored, and px and py are not used: the top card goes to the
  // pile's corner.
  if (count > 0 && card == cards[count - 1]) paintCardAt(canvas, card, zoom, x, y);
}

Card* StackPile::cardAt(int px, int py) {
  if (px <= x || px >= x + cardW() || py <= y || py >= y + cardH()) return nullptr;
  if (count > 0) return cards[count - 1];
  if (!(dragMode & EmptyCard) || !emptyCard) return nullptr;
  // The placeholder carries this pile's index, so a click on an empty pile can be traced to it.
  emptyCard->pileIndex = index;
  return emptyCard;
}

void StackPile::cardPosition(const Card*, int& px, int& py) {
  px = x;
  py = y;
}

void StackPile::cardTopLeft(int, int& px, int& py) {
  px = x;
  py = y;
}

void StackPile::cardBottomRight(int, int& px, int& py) {
  px = x + cardW();
  py = y + cardH();
}

int StackPile::eraseCards(Canvas&, int, int) { return x; }

int StackPile::prepareStrip(Bitmap& bitmap, int px, int py, Canvas&, int& outX, int& outY, int from, int to) {
  return renderCards(bitmap, px, py, outX, outY, from, to);
}

// An empty pile paints nothing but still reports its corner and a full card width.
int StackPile::renderCards(Bitmap& bitmap, int px, int py, int& outX, int& outY, int, int) {
  outX = x;
  outY = y;
  if (count > 0) paintCardAt(bitmap.canvas(), cards[count - 1], 0, px, py);
  return cardW();
}
