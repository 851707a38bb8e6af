/*
 * Turns mouse presses, moves and releases into card moves. A press finds the card under the
 * pointer and, by its pile's drag mode, either plays a click move or lifts cards into `drag`,
 * whose image then follows the pointer. The release puts the carried cards on the pile the game's
 * rule accepts, or back on their source. Chains that the rules return go through recordAction to
 * the history, which owns them from then on. Changes are drawn into the back buffer before the
 * window shows them.
 */
#include <algorithm>

#include "cards/card.h"
#include "cards/card_renderer.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/move.h"
#include "persist/stats_store.h"

Card* CardTable::cardAt(int x, int y) const {
  Card* best = nullptr;
  int bestLevel = 0;
  // From the highest index down, so that on equal levels the lower index wins.
  for (int i = pileCount - 1; i >= 0; --i) {
    Pile* p = piles[static_cast<size_t>(i)];
    Card* card = p->cardAt(x, y);
    // The `!best` test lets the first hit in whatever its level, so bestLevel's starting 0 shuts
    // nothing out.
    if (card && (!best || p->level >= bestLevel)) {
      best = card;
      bestLevel = p->level;
    }
  }
  return best;
}

// Equal levels go to the higher index here, the opposite of cardAt, because this scan runs upwards
// with the same >= test.
Pile* CardTable::pileAt(int x, int y, int from) const {
  Pile* best = nullptr;
  for (int i = std::max(from, 0); i < pileCount; ++i) {
    Pile* p = piles[static_cast<size_t>(i)];
    if (p->contains(x, y) && (!best || p->level >= best->level)) best = p;
  }
  return best;
}

namespace {
// A drag needs a real card of the pile under the press; the empty-pile
// card and a pile without cards give nothing to lift.
bool liesOn(const Pile& pile, const Card* card) {
  const int i = card->indexInPile;
  return pile.count > 0 && i >= 0 && i < pile.count && pile.cards[i] == card;
}
}  // namespace

void CardTable::leftPress(int x, int y) {
  if (drag) return;
  Card* card = cardAt(x, y);
  if (!card) return;
  Pile* p = pile(card->pileIndex);
  if (!p || p->busy > 0) return;

  // A pile with neither drag flag counts as a click pile, and ClickOnly wins over drag flags set
  // beside it.
  const bool click = (p->dragMode & ClickOnly) || !(p->dragMode & (DragTop | DragRun));
  if (click) {
    if (recordAction(callClickMove(card))) refresh();
    return;
  }
  if (p->dragMode & DragTop) {
    if (card != p->topCard() || !liesOn(*p, card)) return;
    if (card->faceDown) offerFlip(p, card);
    beginDragTop(x, y, p, card);
    return;
  }
  if (!liesOn(*p, card)) return;
  if (card->faceDown) offerFlip(p, card);
  beginDragRun(x, y, p, card);
}

// Asks the drop rule about turning the card, with a FlipCard move that has no target. The offer
// stands in `drag` only until this returns; an accepted chain passes to the history, a refused
// offer is freed here.
void CardTable::offerFlip(Pile* p, Card* card) {
  Move* offer = newMove(FlipCard, p, nullptr, 1);
  offer->cards[0] = card;
  card->pileIndex = p->index;
  drag = offer;
  Move* chain = callCheckDrop(offer);
  if (chain) {
    card->faceDown = 0;
    p->dirty = 1;
    p->draw(backBuffer.canvas(), true);
    drawDirty(backBuffer.canvas());
    recordAction(chain);
  } else {
    freeChain(offer);
  }
  drag = nullptr;
}

void CardTable::beginDragTop(int x, int y, Pile* p, Card* card) {
  Move* m = newMove(MoveCards, p, nullptr, 1);
  drag = m;
  int px = 0, py = 0;
  // The position has to be read before pop, while the card still has its place in the pile.
  p->cardPosition(card, px, py);
  m->cards[0] = p->pop();
  m->horizontal = 0;
  m->prevX = m->x = px;
  m->prevY = m->y = py;
  m->grabX = x - px;
  m->grabY = y - py;
  m->image = &columnStrip;
  m->extent = cardHeight;
  Canvas& strip = columnStrip.canvas();
  strip.brushColor = TableGreen;
  strip.fillRect({0, 0, cardWidth, cardHeight});
  renderer->paintCard(m->cards[0], strip, 0, 0, 0);

  // The pile is redrawn without the card first, because drawDragImage restores uncovered ground
  // from the back buffer.
  p->draw(backBuffer.canvas(), true);
  drawDirty(backBuffer.canvas());
  p->refreshArea(windowCanvas(), backBuffer.canvas(), m->count);
  drawDragImage(windowCanvas());
}

void CardTable::beginDragRun(int x, int y, Pile* p, Card* card) {
  // With 7 cards and a press on index 4, the run is 4 to 6 and the move carries 3 cards.
  const int first = card->indexInPile, last = p->count - 1;
  Move* m = newMove(MoveCards, p, nullptr, p->count - first);
  drag = m;
  m->horizontal = p->isHorizontal() ? 1 : 0;
  m->image = m->horizontal ? &rowStrip : &columnStrip;
  Canvas& strip = m->image->canvas();
  strip.brushColor = TableGreen;
  strip.fillRect({0, 0, m->image->width(), m->image->height()});
  int px = 0, py = 0;
  // Rendering comes before popArray because it takes the cards by their pile indices; px and py
  // come back as the image's starting place.
  m->extent = p->renderCards(*m->image, 0, 0, px, py, first, last);
  m->count = p->popArray(m->cards.data(), m->count);
  m->prevX = m->x = px;
  m->prevY = m->y = py;
  m->grabX = x - px;
  m->grabY = y - py;

  p->draw(backBuffer.canvas(), true);
  drawDirty(backBuffer.canvas());
  p->refreshArea(windowCanvas(), backBuffer.canvas(), m->count);
  drawDragImage(windowCanvas());
}

void CardTable::dragTo(int x, int y) {
  if (!drag) return;
  drag->prevX = drag->x;
  drag->prevY = drag->y;
  // The grab offset keeps the same point of the image under the pointer: lifted at x 200 by a
  // press at 215, it lies at 225 once the pointer reaches 240.
  drag->x = x - drag->grabX;
  drag->y = y - drag->grabY;
  drawDragImage(windowCanvas());
}

void CardTable::drop(int x, int y) {
  if (!drag) return;
  Move* m = drag;
  Pile* source = m->source;
  m->prevX = m->x;
  m->prevY = m->y;
  m->x = x - m->grabX;
  m->y = y - m->grabY;

  // The card that lands on the target's top card: the first of the image,
  // or its last when the source fans towards smaller coordinates.
  int rx = m->x + cardWidth / 2, ry = m->y + cardHeight / 2;
  if (source->isReversed()) {
    if (source->isHorizontal()) rx += (m->count - 1) * source->spread;
    else ry += (m->count - 1) * source->spread;
  }
  const int qx = cardWidth / 4, qy = cardHeight / 4;
  // The centre is tried first, then four points around it. For a 51 x 68 card qx is 12 and qy is
  // 17, so they lie 12 to either side and 17 above or below. The first pile hit is final, even if
  // it is the source, which sends the cards home.
  const int probes[5][2] = {{rx, ry},
                            {rx - qx, ry - qy},
                            {rx + qx, ry - qy},
                            {rx - qx, ry - qy + cardHeight / 2},
                            {rx + qx, ry - qy + cardHeight / 2}};
  m->target = nullptr;
  for (const auto& probe : probes) {
    if ((m->target = pileAt(probe[0], probe[1], 0))) break;
  }

  // The rule either returns the drag Move (alone or in a chain), frees it
  // and returns a chain of its own, or refuses and leaves it to us.
  Move* chain = m->target && m->target != source ? callCheckDrop(m) : nullptr;
  Canvas& table = backBuffer.canvas();
  if (chain) {
    // The carried cards are on no pile at this point, so the card steps must push them onto their
    // targets here.
    for (Move* step = chain; step; step = step->next) {
      switch (step->kind) {
        case FlipCard:
          if (step->source) {
            step->source->dirty = 1;
            step->source->draw(table, true);
          }
          break;
        case MoveCards:
        case MoveUnder:
          if (!step->target) break;
          step->target->pushArray(step->cards.data(), step->count);
          step->target->draw(table, true);
          if (step->source) step->source->draw(table, true);
          drawScore(table);
          break;
        default: break;  // counters and score: the rule has changed them already
      }
    }
    recordAction(chain);
  } else {
    source->pushArray(m->cards.data(), m->count);
    source->draw(table, true);
    freeChain(m);
  }
  drag = nullptr;
  drawDirty(table);
  invalidate();
}

void CardTable::doubleClick(int x, int y) {
  Card* card = cardAt(x, y);
  if (card && recordAction(callClickMove(card))) refresh();
}

void CardTable::rightPress(int x, int y, bool shiftDown) {
  if (shiftDown) peek(x, y);
  else if (!animating) undo();
}

void CardTable::peek(int x, int y) {
  Card* card = cardAt(x, y);
  if (!card) return;
  // Painted on the window only; the back buffer keeps the old picture, so the next copy from it
  // covers the peeked card.
  if (Pile* p = pile(card->pileIndex)) p->drawCard(windowCanvas(), card, 1);
}

bool CardTable::recordAction(Move* chain) {
  if (!history->push(chain)) return false;
  actionChain = chain;
  return true;
}

void CardTable::runAutoMove() {
  Move* chain = callAutoMove(windowCanvas());
  // Joining needs the player's chain to be still the newest undoable one; after an undo or another
  // push the automatic move stands alone.
  const bool joins = callbacks.autoMoveJoinsAction && actionChain && history->undoTop == actionChain;
  actionChain = nullptr;
  if (joins ? history->joinNewest(chain) : history->push(chain)) refresh();
}

void CardTable::checkEnd(Canvas& canvas) {
  const int result = callIsWon();
  if (result == 0) return;
  refresh();
  if (endAnnounced) return;
  if (result == 1) countWon();
  // Set before the announcement, so a checkEnd reached from inside it cannot announce again.
  // Results other than 0 and 1 are announced without counting a win.
  endAnnounced = true;
  callAnnounceEnd(canvas, result);
}
