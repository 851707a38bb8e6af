#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "rules/end_of_game.h"

namespace {

// Pile 0 is the stock; the cells are piles 1..52, four rows of 13.
constexpr int Rows = 4, RowLength = 13, FinishedScore = 48;
constexpr int Two = 1, King = 12;

const Card* cardIn(int cell) {
  const Pile* pile = cardTable->pile(cell);
  return pile && pile->count > 0 ? pile->cards[pile->count - 1] : nullptr;
}

int firstCellOfRow(int row) { return RowLength * row + 1; }

// Whether any gap can still take a card: one at a row's start takes a Two,
// one after a card other than a King takes that card's successor. A gap after
// another gap decides nothing by itself.
bool someGapCanBeFilled() {
  for (int row = 0; row < Rows; ++row) {
    for (int k = 0; k < RowLength; ++k) {
      const int cell = firstCellOfRow(row) + k;
      if (cardIn(cell)) continue;
      if (k == 0) return true;
      const Card* left = cardIn(cell - 1);
      if (left && left->rank != King) return true;
    }
  }
  return false;
}

// The row's cards already in their final place: a Two in the first cell and
// the cards of its suit that follow it in rank order without a break.
int runLength(int row) {
  const int first = firstCellOfRow(row);
  const Card* two = cardIn(first);
  if (!two || two->rank != Two) return 0;
  int length = 1;
  for (int k = 1; k < RowLength; ++k) {
    const Card* card = cardIn(first + k);
    if (!card || card->suit != two->suit || card->rank != k + 1) break;
    ++length;
  }
  return length;
}

}  // namespace

int wonGaps() {
  CardTable& t = *cardTable;
  const int shown = t.score;
  t.score = 0;
  for (int row = 0; row < Rows; ++row) t.score += runLength(row);
  if (t.score != shown) t.refresh();
  if (t.score == FinishedScore) return DealWon;
  if (!stockIsEmpty()) return DealGoesOn;
  return someGapCanBeFilled() ? DealGoesOn : DealLost;
}
