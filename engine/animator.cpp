#include "engine/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "cards/card.h"
#include "cards/card_renderer.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/drag_image.h"
#include "engine/move.h"
#include "persist/stats_store.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/window.h"

namespace {

TRect bandRect(const Band& b) { return rectXYWH(b.x, b.y, b.width, b.height); }
Band toBand(const TRect& r) { return {r.left, r.top, r.width(), r.height()}; }

int ceilDiv(int a, int b) { return (a + b - 1) / b; }

// Asked for on every drawing rather than kept from the lift: a resize while
// the card is in the air renders the faces anew and frees the old ones.
Bitmap* faceImage(const Card* card) { return cardTable->renderer->slot(card->rank * 4 + card->suit); }

// The card at its current place on the window, then the two bands its last
// step uncovered, from the table picture. The picture itself stays as it is.
void drawFlyingCard(Canvas& window, const Canvas& table, const Move& s, int w, int h) {
  if (!s.image) return;
  const CopyMode mode = window.copyMode;
  window.copyMode = CopyMode::SrcCopy;
  window.copyRect(rectXYWH(s.x, s.y, w, h), s.image->canvas(), {0, 0, w, h});
  window.copyRect(bandRect(s.restoreA), table, bandRect(s.restoreA));
  window.copyRect(bandRect(s.restoreB), table, bandRect(s.restoreB));
  window.copyMode = mode;
}

// The card at (x, y), then what it uncovered since the window last showed it,
// from the table picture.
void showFlyingCardAt(Canvas& window, const Canvas& table, Flight& f, int x, int y, int w, int h) {
  const Move& s = *f.sprite;
  if (!s.image) return;
  const TRect now = rectXYWH(x, y, w, h);
  const UncoveredBands bands = uncoveredBands(rectXYWH(f.shownX, f.shownY, w, h), now);
  const CopyMode mode = window.copyMode;
  window.copyMode = CopyMode::SrcCopy;
  window.copyRect(now, s.image->canvas(), {0, 0, w, h});
  window.copyRect(bands.side, table, bands.side);
  window.copyRect(bands.across, table, bands.across);
  window.copyMode = mode;
  f.shownX = x;
  f.shownY = y;
}

}  // namespace

Animator::~Animator() { clear(); }

Move* Animator::enqueueChain(Canvas& canvas, Move* chain) {
  Move* reversed = nullptr;
  while (chain) {
    Move* next = chain->next;
    enqueueStep(canvas, chain);
    chain->next = reversed;
    reversed = chain;
    chain = next;
  }
  return reversed;
}

void Animator::enqueueStep(Canvas&, Move* step) {
  if (!step || !cardTable) return;
  if (step->kind == MoveCards) {
    queueFlight(step);
  } else if (step->kind == FlipCard && step->source) {
    // Drawn into the table picture, not straight onto the window: a pile
    // drawn on the window would count as clean while the picture still
    // showed the old face, and the next repaint would bring that back.
    Canvas& table = cardTable->backBuffer.canvas();
    step->source->draw(table, true);
    cardTable->drawDirty(table);
    cardTable->invalidate();
  }
}

void Animator::queueFlight(Move* step) {
  if (!step->source || !step->target) return;
  // The rules have already planned this card onto its target, so it has to
  // get there: with every place taken, the oldest flight lands at once to
  // make room, which keeps the cards arriving in the order they were planned.
  if (queued == capacity) landFrontAtOnce();
  if (queued == 0) {
    cardTable->animating = true;
    if (Window* w = mainWindow()) w->setTimerEnabled(true);
  }
  Flight* f = new Flight;
  f->target = step->target;
  f->source = step->source;
  f->sprite = step;
  ++f->source->busy;
  ++f->target->busy;
  ring[(head + queued) % capacity] = f;
  ++queued;
}

void Animator::tick(Canvas& canvas) {
  if (queued == 0 || !cardTable) return;
  Flight& f = *ring[head];
  if (f.pending) lift(canvas, f);
  else if (f.stepsLeft == 0) land(canvas, f);
  else advance(canvas, f);
}

void Animator::lift(Canvas& window, Flight& f) {
  CardTable& t = *cardTable;
  Move& s = *f.sprite;
  f.pending = false;
  f.stepsLeft = 0;
  if (f.source->count == 0) return;  // nothing to carry: the next tick just settles the flight

  int sx = 0, sy = 0, tx = 0, ty = 0;
  f.source->cardPosition(f.source->topCard(), sx, sy);
  f.target->cardTopLeft(f.target->count, tx, ty);
  f.card = f.source->pop();

  const int w = t.cardWidth, h = t.cardHeight;
  s.image = faceImage(f.card);
  s.extent = h;
  s.horizontal = 0;
  s.prevX = s.x = sx;
  s.prevY = s.y = sy;
  f.destX = tx;
  f.destY = ty;
  s.grabX = s.grabY = 0;

  const int dx = tx - sx, dy = ty - sy;
  s.stepX = s.stepY = 0;
  if (w > 0 && h > 0 && std::max(std::abs(dx), std::abs(dy)) > w) {
    f.stepsLeft = std::max(ceilDiv(std::abs(dx), w), ceilDiv(std::abs(dy), h));
    s.stepX = dx / f.stepsLeft;
    s.stepY = dy / f.stepsLeft;
  }

  // The bands one step uncovers, placed as if the card had just arrived here
  // by one step; every further step moves them along with the card.
  const UncoveredBands bands =
      uncoveredBands(rectXYWH(sx - s.stepX, sy - s.stepY, w, h), rectXYWH(sx, sy, w, h));
  s.restoreA = toBand(bands.across);
  s.restoreB = toBand(bands.side);

  Canvas& table = t.backBuffer.canvas();
  f.source->draw(table, true);
  f.source->refreshArea(window, table, 1);
  drawFlyingCard(window, table, s, w, h);
  f.shownX = sx;
  f.shownY = sy;
}

void Animator::advance(Canvas& window, Flight& f) {
  Move& s = *f.sprite;
  --f.stepsLeft;
  s.prevX = s.x;
  s.prevY = s.y;
  s.x += s.stepX;
  s.y += s.stepY;
  s.restoreA.x += s.stepX;
  s.restoreA.y += s.stepY;
  s.restoreB.x += s.stepX;
  s.restoreB.y += s.stepY;
  s.image = faceImage(f.card);
  const Canvas& table = cardTable->backBuffer.canvas();
  const int w = cardTable->cardWidth, h = cardTable->cardHeight;
  drawFlyingCard(window, table, s, w, h);
  // Shown in between since the last tick: give back what that left too.
  if (f.shownX != s.prevX || f.shownY != s.prevY) showFlyingCardAt(window, table, f, s.x, s.y, w, h);
  f.shownX = s.x;
  f.shownY = s.y;
}

void Animator::drawBetweenTicks(Canvas& window, double fraction) {
  if (queued == 0 || !cardTable) return;
  Flight& f = *ring[head];
  if (f.pending || !f.card) return;
  Move& s = *f.sprite;
  const int nextX = f.stepsLeft > 0 ? s.x + s.stepX : f.destX;
  const int nextY = f.stepsLeft > 0 ? s.y + s.stepY : f.destY;
  const double along = std::clamp(fraction, 0.0, 1.0);
  const int x = s.x + static_cast<int>(std::lround((nextX - s.x) * along));
  const int y = s.y + static_cast<int>(std::lround((nextY - s.y) * along));
  if (x == f.shownX && y == f.shownY) return;
  s.image = faceImage(f.card);
  showFlyingCardAt(window, cardTable->backBuffer.canvas(), f, x, y, cardTable->cardWidth, cardTable->cardHeight);
}

void Animator::land(Canvas& window, Flight& f) {
  if (f.card) {
    // The last step's bands are already restored; drawn as a drag image the
    // card also gives back what the final correction to its place uncovered.
    Move& s = *f.sprite;
    s.prevX = f.shownX;
    s.prevY = f.shownY;
    s.x = f.destX;
    s.y = f.destY;
    s.image = faceImage(f.card);
    drawMoveImage(window, cardTable->backBuffer.canvas(), s, cardTable->cardWidth, cardTable->cardHeight);
    s.image = nullptr;  // the step stays in the history; the face may not
  }
  settle(f);
  dequeue(window);
}

// Lands the front flight without showing it, for when the ring has no room.
void Animator::landFrontAtOnce() {
  Flight& f = *ring[head];
  if (f.pending) {
    f.pending = false;
    f.card = f.source->pop();
  }
  settle(f);
  dropFront();
}

// The card joins its target's visible contents and both piles are free of
// this flight; the table picture and then the window catch up.
void Animator::settle(Flight& f) {
  CardTable& t = *cardTable;
  if (f.card) f.target->push(f.card);
  Canvas& table = t.backBuffer.canvas();
  f.target->draw(table, true);
  f.source->draw(table, true);
  t.drawDirty(table);
  t.invalidate();
  --f.target->busy;
  --f.source->busy;
}

void Animator::dropFront() {
  delete ring[head];
  ring[head] = nullptr;
  head = (head + 1) % capacity;
  --queued;
}

void Animator::dequeue(Canvas& canvas) {
  if (queued == 0) return;
  dropFront();
  if (queued > 0 || !cardTable) return;
  cardTable->animating = false;
  if (Window* w = mainWindow()) w->setTimerEnabled(false);
  runEndCheck(canvas);
}

void Animator::runEndCheck(Canvas& canvas) {
  CardTable& t = *cardTable;
  const int result = t.callIsWon();
  if (result == 0 || t.endAnnounced) return;
  if (result == 1) countWon();
  t.endAnnounced = true;
  t.callAnnounceEnd(canvas, result);
}

void Animator::clear() {
  for (int i = 0; i < queued; ++i) {
    delete ring[(head + i) % capacity];
    ring[(head + i) % capacity] = nullptr;
  }
  if (queued > 0 && cardTable) {
    cardTable->animating = false;
    if (Window* w = mainWindow()) w->setTimerEnabled(false);
  }
  queued = 0;
  head = 0;
}
