// Games laid out as a row or a grid of single places: Accordion's row of
// five, Cat's Cradle's four by four.
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "games/cats_cradle_grid.h"
#include "games/click_helpers.h"
#include "games/clicks_special.h"

namespace {

Pile* pileAt(int index) { return cardTable->pile(index); }

bool isEmpty(int index) { return pileAt(index)->count == 0; }

// Accordion: stock 0; pile 1 holds the cards that left the row on the left;
// row positions 2..6 hold one card each; pile 7 is the hidden discard pile.
constexpr int AccordionStock = 0, RowFirst = 2, RowLast = 6, AccordionDiscard = 7;

Move* dealIntoRow() {
  if (cardTable->anyBusy(AccordionStock, RowLast) || isEmpty(AccordionStock)) return nullptr;
  Move* chain = nullptr;
  if (!isEmpty(RowLast)) {
    // A full row moves up one place, the leftmost card joining the trail.
    for (int i = RowFirst; i <= RowLast; ++i) chain = inFront(moveTop(i, i - 1), chain);
    return inFront(moveTop(AccordionStock, RowLast), chain);
  }
  for (int i = RowFirst; i <= RowLast; ++i)
    if (isEmpty(i)) return moveTop(AccordionStock, i);
  return nullptr;
}

bool matches(const Card* card, int index) {
  const Pile* pile = pileAt(index);
  if (pile->busy || pile->count == 0) return false;
  const Card* other = pile->cards[pile->count - 1];
  return other->suit == card->suit || other->rank == card->rank;
}

// The covered card is discarded and the clicked one takes its place.
Move* coverMatch(Card* card, int matched) {
  Move* discard = moveTop(matched, AccordionDiscard);
  if (!discard) return nullptr;
  return scored(inFront(moveCardTo(card, matched), discard));
}

// Cat's Cradle: stock 0, waste 1, grid 2..17; the stock's passes is set while
// turned cards must fill the grid's gaps.
constexpr int CradleStock = 0, CradleWaste = 1;

bool gridHasGap() {
  for (int i = CatsCradleFirstCell; i <= CatsCradleLastCell; ++i)
    if (isEmpty(i)) return true;
  return false;
}

Move* turnForGap() {
  Pile* stock = pileAt(CradleStock);
  if (!isEmpty(CradleWaste) || stock->count == 0 || isBusy(CradleWaste) || !gridHasGap()) return nullptr;
  Move* chain = moveTop(CradleStock, CradleWaste);
  if (chain && stock->passes == 0) {
    stock->passes = 1;
    chain = newMove(PileCountUp, stock, nullptr, 0, chain);
  }
  return chain;
}

// Along the card's row, then its column, then its diagonals; the first cell
// that takes the card gets it.
Move* sendAlongLines(Card* card) {
  const int from = card->pileIndex;
  const int rowStart = CatsCradleFirstCell + catsCradleRow(from) * CatsCradleSide;
  for (int k = 0; k < CatsCradleSide; ++k)
    if (rowStart + k != from)
      if (Move* move = sendBest(card, rowStart + k, rowStart + k)) return move;
  const int columnStart = CatsCradleFirstCell + catsCradleColumn(from);
  for (int k = 0; k < CatsCradleSide; ++k) {
    const int to = columnStart + k * CatsCradleSide;
    if (to != from)
      if (Move* move = sendBest(card, to, to)) return move;
  }
  for (const int to : catsCradleDiagonals[from - CatsCradleFirstCell]) {
    if (to == 0) break;
    if (Move* move = sendBest(card, to, to)) return move;
  }
  return nullptr;
}

}  // namespace

Move* clickAccordion(Card* card) {
  if (!card || card->pileIndex < 0 || card->pileIndex >= cardTable->pileCount) return nullptr;
  if (liesOnStock(card)) return dealIntoRow();
  const int a = card->pileIndex;
  // Only the last card of the row acts; the first two places never do.
  if (a < RowFirst + 1 || a > RowLast || (a < RowLast && !isEmpty(a + 1))) return nullptr;
  if (isBusy(a) || isBusy(AccordionDiscard) || !isOnTop(card) || card == emptyCard) return nullptr;
  if (matches(card, a - 1)) return coverMatch(card, a - 1);
  if (a - 3 >= RowFirst && matches(card, a - 3)) return coverMatch(card, a - 3);
  return nullptr;
}

Move* clickCatsCradle(Card* card) {
  if (!card || card->pileIndex < 0 || card->pileIndex >= cardTable->pileCount) return nullptr;
  const int from = card->pileIndex;
  if (from == CradleStock) return turnForGap();
  if (from == CradleWaste || !isCatsCradleCell(from)) return nullptr;
  // While the grid is being filled from the stock nothing else moves.
  if (pileAt(CradleStock)->passes != 0) return nullptr;
  if (isBusy(from) || !isOnTop(card) || card == emptyCard) return nullptr;
  return sendAlongLines(card);
}
