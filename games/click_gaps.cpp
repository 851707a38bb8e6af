// Gaps: four rows of thirteen cells, four of them gaps. A card moves into a
// gap that follows its predecessor in suit; a redeal reshuffles every card
// not yet in its final place.
#include "cards/card.h"
#include "cards/deck.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/move.h"
#include "games/click_helpers.h"
#include "games/clicks_special.h"

namespace {

constexpr int GapsStock = 0, FirstCell = 1, RowLength = 13, Rows = 4;
constexpr int Two = 1, King = 12;

Pile* cell(int row, int position) { return cardTable->pile(FirstCell + row * RowLength + position); }

Card* cardIn(const Pile* pile) { return pile->count > 0 ? pile->cards[pile->count - 1] : nullptr; }

// The Two in the row's first cell and the cards of its suit that follow it in
// rank order without a break.
int runLength(int row) {
  const Card* two = cardIn(cell(row, 0));
  if (!two || two->rank != Two) return 0;
  int length = 1;
  while (length < RowLength - 1) {
    const Card* next = cardIn(cell(row, length));
    if (!next || next->suit != two->suit || next->rank != Two + length) break;
    ++length;
  }
  return length;
}

// What an empty cell takes: a Two at a row's start, else the successor in
// suit of the card on its left; behind another gap or a King, nothing.
bool gapTakes(int cellIndex, const Card* card) {
  const int position = (cellIndex - FirstCell) % RowLength;
  if (position == 0) return card->rank == Two;
  const Card* left = cardIn(cardTable->pile(cellIndex - 1));
  return left && left->rank != King && left->suit == card->suit && card->rank == left->rank + 1;
}

Move* moveIntoGap(Card* card) {
  if (!inRange(card->pileIndex, FirstCell, FirstCell + Rows * RowLength - 1) || !isOnTop(card)) return nullptr;
  for (int i = FirstCell; i < FirstCell + Rows * RowLength; ++i) {
    const Pile* gap = cardTable->pile(i);
    if (gap->count == 0 && !gap->busy && gapTakes(i, card)) return moveCardTo(card, i);
  }
  return nullptr;
}

// Takes up every card outside the runs, shuffles them and deals them back
// behind the gap that follows each run. The 48 cards always fill exactly the
// places left: four gaps, one after each run.
void reshuffleOutOfPlace() {
  int runs[Rows];
  Deck scratch(0);
  int taken = 0;
  for (int row = 0; row < Rows; ++row) {
    runs[row] = runLength(row);
    for (int position = runs[row]; position < RowLength; ++position) {
      Pile* pile = cell(row, position);
      while (pile->count > 0) {
        scratch.setSize(taken + 1);
        scratch.entry(taken++) = pile->pop();
      }
    }
  }
  if (taken > 0) {
    scratch.shuffle();
    int next = 0;
    for (int row = 0; row < Rows; ++row)
      for (int position = runs[row] + 1; position < RowLength && next < taken; ++position)
        cell(row, position)->push(scratch.entry(next++));
  }
  // The scratch only borrowed the cards; the pack still owns them.
  scratch.clearEntries();
}

Move* redealGaps() {
  Pile* stock = cardTable->pile(GapsStock);
  if (stock->count == 0 || cardTable->anyBusy(GapsStock, FirstCell + Rows * RowLength - 1)) return nullptr;
  // A reshuffle cannot be taken back, and nothing before it either.
  cardTable->history->clear();
  stock->pop();
  reshuffleOutOfPlace();
  cardTable->score = gapsRunTotal();
  // The history needs an entry for the click; undoing it changes nothing
  // that shows. The stock counts the redeal, so that the undo, which takes
  // one pass off, gives back the count it found.
  ++stock->passes;
  return newMove(PileCountUp, stock, nullptr, 0);
}

}  // namespace

int gapsRunTotal() {
  int total = 0;
  for (int row = 0; row < Rows; ++row) total += runLength(row);
  return total;
}

Move* clickGaps(Card* card) {
  if (!card || card == emptyCard || !pileOf(card) || isBusy(card->pileIndex)) return nullptr;
  if (card->pileIndex == GapsStock) return isOnTop(card) ? redealGaps() : nullptr;
  Move* move = moveIntoGap(card);
  // The score always shows the cards in place, whatever undo left it at.
  const int score = gapsRunTotal();
  if (score != cardTable->score) {
    cardTable->score = score;
    if (!move) {
      cardTable->drawScore(cardTable->backBuffer.canvas());
      cardTable->invalidate();
    }
  }
  return move;
}
