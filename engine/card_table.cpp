/*
 * Sets up a game's piles, keeps their drawing order and overlap links, and paints them into a back
 * buffer that the window is copied from. Selecting a game builds piles from a scaled layout and
 * installs that game's callbacks; a new deal then clears state, lets the deal callback fill the
 * piles and works out which piles overlap. Drawing goes through drawOrder, lowest level first, and
 * a pile's changed flag spreads along the links to the piles above it. The drag image and the drop
 * outline are put on the window afterwards and never enter the back buffer.
 */
#include "engine/card_table.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "cards/card_renderer.h"
#include "cards/deck.h"
#include "cards/pile.h"
#include "cards/pile_factory.h"
#include "engine/animator.h"
#include "engine/drop_highlight.h"
#include "engine/history.h"
#include "engine/move.h"
#include "platform/window.h"

constinit thread_local CardTable* cardTable = nullptr;

CardTable::CardTable(int packs, int capacity)
    : CardTable(packs, capacity, static_cast<std::uint32_t>(std::time(nullptr))) {}

// The capacity is cut to MaxPiles because piles and drawOrder are fixed arrays of that size, and
// selectGame stops adding at pileCapacity.
CardTable::CardTable(int packs, int capacity, std::uint32_t startSecond)
    : pileCapacity(std::min(capacity, MaxPiles)), deckCount(packs) {
  renderer = new CardRenderer;
  history = new History;
  animator = new Animator;
  highlight = new DropHighlight;
  // One clock reading for both decks, so a start-up deal has one number.
  oneDeck = new Deck(1, startSecond);
  twoDecks = new Deck(2, startSecond);
  deck = oneDeck;
  backBuffer.setSize(tableWidth, tableHeight - 41);
}

CardTable::~CardTable() {
  if (drag) freeChain(drag);
  drag = nullptr;
  deletePiles();
  delete highlight;
  delete animator;
  delete history;
  delete renderer;
  delete oneDeck;
  delete twoDecks;
}

// Both arrays point at the same piles, so deletion runs over piles alone and drawOrder is merely
// cleared; deleting through both would free each pile twice.
void CardTable::deletePiles() {
  for (int i = 0; i < pileCount; ++i) delete piles[static_cast<size_t>(i)];
  piles.fill(nullptr);
  drawOrder.fill(nullptr);
  pileCount = 0;
}

Canvas& CardTable::windowCanvas() {
  if (Window* w = mainWindow()) return w->windowCanvas();
  return backBuffer.canvas();
}

void CardTable::invalidate() {
  if (Window* w = mainWindow()) w->invalidate();
}

void CardTable::fillGreen(Canvas& canvas) {
  canvas.brushColor = TableGreen;
  canvas.fillRect({-1, -1, tableWidth + 1, tableHeight + 1});
}

// Asking for the current game succeeds without touching the deal. An index without a layout
// returns false before anything has changed, so the old game stays playable.
bool CardTable::selectGame(int index) {
  if (index == gameIndex) return true;
  GameLayout g = scaleLayout(index, tableWidth, tableHeight - 41);
  if (!g.gameName) return false;

  if (drag) freeChain(drag);
  drag = nullptr;
  highlight->forget();
  scoreX = g.scoreX;
  scoreY = g.scoreY;
  scoreRect = {scoreX, scoreY, scoreX + devicePixels(100), scoreY + devicePixels(30)};
  // The recorded ink belongs to the old score position, so it must not widen the next erase at the
  // new one.
  scoreInk = {};
  initialScore = g.initialScore;
  gameName = g.gameName;
  helpKeyword = g.helpKeyword ? g.helpKeyword : "";
  stockPile = g.stockPile;
  wasteFirst = g.wasteFirst;
  wasteLast = g.wasteLast;
  reserveFirst = g.reserveFirst;
  reserveLast = g.reserveLast;
  tableauFirst = g.tableauFirst;
  tableauLast = g.tableauLast;
  foundationFirst = g.foundationFirst;
  foundationLast = g.foundationLast;
  gameIndex = index;

  if (Window* w = mainWindow()) w->setCaption(gameName);

  deckCount = g.deckCount;
  deck = deckCount == 2 ? twoDecks : oneDeck;

  // The history and flights refer to the old piles.
  history->clear();
  animator->clear();
  deletePiles();

  cardSizeIndex = g.cardSizeIndex;
  if (cardSizeIndex < 0 || cardSizeIndex >= CardSizeCount) cardSizeIndex = 0;
  const CardSize size = scaledCardSize(cardSizeIndex);
  cardWidth = size.width;
  cardHeight = size.height;
  renderer->prepare(cardWidth, cardHeight, backDesign);

  // No drag is left to show them; every use draws them first.
  rowStrip.reshape(tableWidth, cardHeight);
  rowScratch.reshape(tableWidth, cardHeight);
  columnStrip.reshape(cardWidth, tableHeight);
  columnScratch.reshape(cardWidth, tableHeight);

  // Here next counts piles made, not letters read: a letter that is no pile letter, or for which
  // makePile returns null, leaves the layout entry for the following letter. With two pile letters
  // around a skipped one, the piles get entries 0 and 1. So a pile's index equals its layout
  // entry, which layOut relies on.
  int next = 0;
  for (char letter : g.layout) {
    if (next >= g.pileCount || pileCount >= pileCapacity) break;
    if (!isPileLetter(letter)) continue;
    const PileLayout& p = g.piles[static_cast<size_t>(next)];
    Pile* pile = makePile(letter, p.x, p.y);
    if (!pile) continue;
    // The level has to be set before addPile, which sorts by it.
    pile->level = p.level;
    pile->setSpread(p.spread);
    pile->dragMode = static_cast<std::int16_t>(p.dragMode);
    pile->buildRules = static_cast<std::int16_t>(p.buildRules);
    pile->display = static_cast<std::int16_t>(p.display);
    addPile(pile);
    if (pile->display & ShowCount) pile->updateLabelRect();
    ++next;
  }

  callbacks = g.callbacks;
  return true;
}

// Inserts the pile into drawOrder by sinking it past every higher level. With levels 0 and 2
// present, a pile of level 1 starts at place 2, swaps once and ends at place 1. The comparison is
// strict, so equal levels keep the order they were added in. There is no bounds check here: the
// caller must make sure there is room.
int CardTable::addPile(Pile* p) {
  p->index = pileCount;
  p->changed = 0;
  piles[static_cast<size_t>(pileCount)] = p;
  int at = pileCount;
  drawOrder[static_cast<size_t>(at)] = p;
  ++pileCount;
  while (at > 0 && p->level < drawOrder[static_cast<size_t>(at - 1)]->level) {
    drawOrder[static_cast<size_t>(at)] = drawOrder[static_cast<size_t>(at - 1)];
    drawOrder[static_cast<size_t>(--at)] = p;
  }
  return p->index;
}

// Both ends are included. Indexes outside the table are passed over, so the range -1 to -1 of a
// game without such piles counts as idle.
bool CardTable::allIdle(int first, int last) const {
  for (int i = first; i <= last; ++i) {
    const Pile* p = pile(i);
    if (p && p->busy > 0) return false;
  }
  return true;
}

void CardTable::reset() {
  if (drag) freeChain(drag);
  drag = nullptr;
  highlight->forget();
  // The action chain lies in the history, so the pointer is dropped before the history is emptied.
  actionChain = nullptr;
  animating = false;
  endAnnounced = false;
  touched = false;
  history->clear();
  animator->clear();
  for (int i = 0; i < pileCount; ++i) {
    // computeOverlaps appends without looking for duplicates, so the links must be empty before
    // the next deal.
    piles[static_cast<size_t>(i)]->above.clear();
    piles[static_cast<size_t>(i)]->below.clear();
  }
  turnCount = 1;
}

// The order matters: piles are emptied before the deal callback fills them, and overlaps are
// computed from the dealt cards. The score is set last, overriding whatever the deal did to it.
// Piles are not drawn here; the caller does that.
void CardTable::newDeal() {
  reset();
  fillGreen(backBuffer.canvas());
  for (int i = 0; i < pileCount; ++i) piles[static_cast<size_t>(i)]->resetForDeal();
  callDeal();
  computeOverlaps();
  score = initialScore;
  // The title names the deal, and New Game leaves a deal without a number.
  if (Window* w = mainWindow()) w->setCaption(gameName);
}

void CardTable::numberDecks(std::uint32_t number) {
  oneDeck->dealNumbered(number);
  twoDecks->dealNumbered(number);
}

std::optional<std::uint32_t> CardTable::dealNumber() const { return deck ? deck->number() : std::nullopt; }

void CardTable::relayout(int width, int height) {
  layOut(width, height);
  redrawAll();
}

// Without a valid layout, as before a first game is selected, card size and pile positions stay as
// they were and only the bitmaps follow the window. The current cardSizeIndex is kept rather than
// taken from the new layout.
void CardTable::layOut(int width, int height) {
  tableWidth = width;
  tableHeight = height;
  GameLayout g = scaleLayout(gameIndex, width, height - 41);
  if (cardSizeIndex < 0 || cardSizeIndex >= CardSizeCount) cardSizeIndex = 0;
  if (g.gameName) {
    const CardSize size = scaledCardSize(cardSizeIndex);
    cardWidth = size.width;
    cardHeight = size.height;
    scoreX = g.scoreX;
    scoreY = g.scoreY;
    scoreRect = {scoreX, scoreY, scoreX + devicePixels(100), scoreY + devicePixels(30)};
    scoreInk = {};
    renderer->prepare(cardWidth, cardHeight, backDesign);
  }
  // The table picture is drawn anew after every layout, the strips before
  // every use, except the one a drag in progress shows.
  backBuffer.reshape(width, height - 41);
  auto size = [this](Bitmap& strip, int w, int h) {
    if (drag && drag->image == &strip) strip.setSize(w, h);
    else strip.reshape(w, h);
  };
  size(rowStrip, width, cardHeight);
  size(rowScratch, width, cardHeight);
  size(columnStrip, cardWidth, height - 41);
  size(columnScratch, cardWidth, height - 41);
  if (g.gameName) {
    for (int i = 0; i < pileCount; ++i) {
      const PileLayout& p = g.piles[static_cast<size_t>(i)];
      piles[static_cast<size_t>(i)]->setPosition(p.x, p.y, p.spread);
    }
  }
}

// Tells whether a pile was newly marked; those already changed do not count, which is what lets
// propagateDirty stop.
bool CardTable::markAbove(const IndexList& list) {
  bool marked = false;
  for (std::int32_t i : list) {
    Pile* p = pile(i);
    if (p && !p->changed) {
      p->changed = 1;
      marked = true;
    }
  }
  return marked;
}

// Repeats until a pass marks nothing. While the links point to higher levels, a mark lands on a
// pile later in drawOrder, so the first pass carries it all the way up and the second finds
// nothing new.
void CardTable::propagateDirty() {
  bool marked = true;
  while (marked) {
    marked = false;
    for (int i = 0; i < pileCount; ++i) {
      Pile* p = drawOrder[static_cast<size_t>(i)];
      if (p->changed && markAbove(p->above)) marked = true;
    }
  }
}

void CardTable::drawDirty(Canvas& canvas) {
  // A muted canvas leaves the changed flags as they are.
  if (canvas.muted) return;
  // A pile that lost cards marks the lower piles it uncovered, which this
  // pass has already gone by; further passes repaint them. Each pile marks
  // its lower piles once per loss, so the passes come to an end.
  for (int pass = 0; pass <= pileCount; ++pass) {
    bool drew = false;
    for (int i = 0; i < pileCount; ++i) {
      Pile* p = drawOrder[static_cast<size_t>(i)];
      if (!p->changed) continue;
      p->draw(canvas, false);
      drew = true;
    }
    if (!drew) break;
  }
}

// All bounds are brought up to date before the first comparison, since each pair is tested just
// once. Piles of equal level are never linked, even when they overlap.
void CardTable::computeOverlaps() {
  for (int i = 0; i < pileCount; ++i) piles[static_cast<size_t>(i)]->updateBounds();
  for (int i = 0; i < pileCount; ++i) {
    Pile* a = piles[static_cast<size_t>(i)];
    for (int j = i + 1; j < pileCount; ++j) {
      Pile* b = piles[static_cast<size_t>(j)];
      if (a->level == b->level || !Pile::overlaps(*a, *b)) continue;
      Pile* lower = a->level < b->level ? a : b;
      Pile* upper = lower == a ? b : a;
      lower->above.append(upper->index);
      upper->below.append(lower->index);
    }
  }
}

// Adds links for one pile during play, keeping both directions in step: if this pile lists the
// other above, the other lists it below. Links are only added, never taken away, until reset.
void CardTable::addOverlaps(Pile* p) {
  for (int i = 0; i < pileCount; ++i) {
    Pile* other = piles[static_cast<size_t>(i)];
    if (other == p || other->level == p->level || !Pile::overlaps(*p, *other)) continue;
    if (other->level > p->level) {
      if (p->above.contains(other->index)) continue;
      p->above.append(other->index);
      if (!other->below.contains(p->index)) other->below.append(p->index);
    } else {
      if (p->below.contains(other->index)) continue;
      p->below.append(other->index);
      if (!other->above.contains(p->index)) other->above.append(p->index);
    }
  }
}

void CardTable::refresh() {
  Canvas& canvas = backBuffer.canvas();
  // A table nobody sees (a search's) keeps no picture up to date.
  if (canvas.muted) return;
  for (int i = 0; i < pileCount; ++i) drawOrder[static_cast<size_t>(i)]->draw(canvas, true);
  drawDirty(canvas);
  drawScore(canvas);
  invalidate();
}

void CardTable::redrawAll() {
  Canvas& canvas = backBuffer.canvas();
  fillGreen(canvas);
  for (int i = 0; i < pileCount; ++i) {
    Pile* p = drawOrder[static_cast<size_t>(i)];
    // The green fill has wiped every pile, so each must forget what it had drawn and paint in
    // full. Going by level lets upper piles cover lower ones.
    p->drawnCount = 0;
    p->dirty = 1;
    p->draw(canvas, false);
  }
  drawScore(canvas);
  invalidate();
}

void CardTable::drawScore(Canvas& canvas) {
  canvas.brushColor = TableGreen;
  canvas.fillRect(scoreRect);
  // Erases the part of the last number beyond the box. If the box ends at x = 110 and the old text
  // reached 130, the strip from 110 to 130 goes green too.
  if (scoreInk.right > scoreRect.right) canvas.fillRect({scoreRect.right, scoreRect.top, scoreInk.right, scoreRect.bottom});
  canvas.fontSize = devicePixels(14);
  canvas.fontColor = 0x000000;
  char text[32];
  std::snprintf(text, sizeof text, "Score: %d", score);
  scoreInk = canvas.textOut(scoreX + devicePixels(12), scoreY + devicePixels(4), text);
}

// The drag is redrawn last because the copy has just overwritten it on the window.
void CardTable::paint(Canvas& canvas) {
  const CopyMode mode = canvas.copyMode;
  canvas.copyMode = CopyMode::SrcCopy;
  const TRect all{0, 0, tableWidth, tableHeight};
  canvas.copyRect(all, backBuffer.canvas(), all);
  canvas.copyMode = mode;
  redrawDrag(canvas);
}

// The outline comes after the image, and its painting puts the dragged cards back on top of each
// edge.
void CardTable::redrawDrag(Canvas& window) {
  if (!drag) return;
  drawDragImage(window);
  highlight->paint(*this, window);
}

void CardTable::callDeal() {
  if (callbacks.deal) callbacks.deal();
}
Move* CardTable::callClickMove(Card* card) { return callbacks.clickMove ? callbacks.clickMove(card) : nullptr; }
Move* CardTable::callAutoMove(Canvas& canvas) { return callbacks.autoMove ? callbacks.autoMove(canvas) : nullptr; }
// A game without this rule answers 0, on which the animator's end check does nothing.
int CardTable::callIsWon() { return callbacks.isWon ? callbacks.isWon() : 0; }
void CardTable::callAnnounceEnd(Canvas& canvas, int result) {
  if (callbacks.announceEnd) callbacks.announceEnd(canvas, result);
}
