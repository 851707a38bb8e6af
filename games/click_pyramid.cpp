// Pyramid: free cards leave in pairs adding up to 13, Kings alone. The first
// card of a pair is picked by a click and remembered in pyramidSelection.
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "games/click_helpers.h"
#include "games/clicks_special.h"
#include "games/pyramid_selection.h"

namespace {

constexpr int PyramidStock = 0, PyramidReserve = 1, PyramidWaste = 2;
constexpr int FirstCell = 3, LastCell = 30, Rows = 7, PyramidDiscard = 31;
constexpr int King = 12;
// Rank values 0..12 of a pair whose face values add up to 13.
constexpr int PairRankSum = 11;

// Row r holds r + 1 cells, the first of them at pile 3 + r(r + 1) / 2.
int rowOf(int cellPile) {
  int row = 0, nextRow = FirstCell + 1;
  while (row < Rows - 1 && cellPile >= nextRow) {
    ++row;
    nextRow += row + 1;
  }
  return row;
}

bool holdsCard(int index) { return cardTable->pile(index)->count > 0; }

// A card is free on the reserve or the waste, in the bottom row, or when each
// of the two cells covering it is empty or holds the picked card.
bool isFree(int index, int picked) {
  if (index == PyramidReserve || index == PyramidWaste) return true;
  if (index < FirstCell || index > LastCell) return false;
  const int row = rowOf(index);
  if (row == Rows - 1) return true;
  for (const int cover : {index + row + 1, index + row + 2})
    if (cover != picked && holdsCard(cover)) return false;
  return true;
}

// The picked pile, as long as it still shows a free card; undo can empty or
// cover it again after it was picked.
int livePick() {
  const int picked = pyramidSelection;
  if (picked <= PyramidStock || picked >= cardTable->pileCount || !holdsCard(picked) || !isFree(picked, 0)) return 0;
  return picked;
}

Move* turnStock() {
  if (isBusy(PyramidReserve) || isBusy(PyramidWaste) || isBusy(PyramidStock)) return nullptr;
  Move* chain = moveTop(PyramidReserve, PyramidWaste);
  return inFront(moveTop(PyramidStock, PyramidReserve), chain);
}

}  // namespace

Move* clickPyramid(Card* card) {
  if (!card || card == emptyCard || !pileOf(card) || isBusy(card->pileIndex)) return nullptr;
  const int from = card->pileIndex;
  if (from == PyramidStock) {
    Move* chain = holdsCard(PyramidStock) ? turnStock() : nullptr;
    if (chain) resetPyramidSelection();
    return chain;
  }
  const int picked = livePick();
  if (from == PyramidDiscard || !isOnTop(card) || !isFree(from, picked)) {
    resetPyramidSelection();
    cardTable->refresh();  // no chain comes back, so show the cleared frame now
    return nullptr;
  }
  if (isBusy(PyramidDiscard)) return nullptr;

  if (card->rank == King) {
    resetPyramidSelection();
    return scored(moveCardTo(card, PyramidDiscard));
  }
  if (picked != 0 && picked != from) {
    const Pile* partner = cardTable->pile(picked);
    if (card->rank + partner->cards[partner->count - 1]->rank == PairRankSum) {
      if (partner->busy) return nullptr;
      resetPyramidSelection();
      Move* chain = moveCardTo(card, PyramidDiscard);
      chain = inFront(moveTop(picked, PyramidDiscard), chain);
      return scored(scored(chain));
    }
  }
  selectPyramidPile(from);
  cardTable->refresh();  // no chain comes back, so show the frame now
  return nullptr;
}
