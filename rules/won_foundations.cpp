#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "rules/end_of_game.h"

namespace {

constexpr int Queen = 11;

const Card* topOf(const Pile* pile) { return pile && pile->count > 0 ? pile->cards[pile->count - 1] : nullptr; }

bool pileEmpty(int index) {
  const Pile* pile = cardTable->pile(index);
  return !pile || pile->count == 0;
}

}  // namespace

bool stockIsEmpty() { return cardTable->stockPile < 0 || pileEmpty(cardTable->stockPile); }

bool pilesEmpty(int first, int last) {
  if (first < 0) return true;
  for (int i = first; i <= last; ++i)
    if (!pileEmpty(i)) return false;
  return true;
}

bool pilesFull(int first, int last) {
  if (first < 0) return true;
  for (int i = first; i <= last; ++i) {
    const Pile* pile = cardTable->pile(i);
    // Exactly 13: a foundation that took a fourteenth card is not a finished suit.
    if (!pile || pile->count != 13) return false;
  }
  return true;
}

int wonAllFoundations() {
  return stockIsEmpty() && pilesFull(cardTable->foundationFirst, cardTable->foundationLast) ? DealWon : DealGoesOn;
}

int wonAccordion() {
  const Pile* discard = cardTable->pile(cardTable->foundationFirst);
  return stockIsEmpty() && discard && discard->count == 51 ? DealWon : DealGoesOn;
}

int wonCatsCradle() {
  return pileEmpty(cardTable->stockPile) && pileEmpty(cardTable->wasteFirst) ? DealWon : DealGoesOn;
}

// Every card ends on the four building piles (the reserve range); the cells
// of the foundation range hold one card each on the way.
int wonScrooge() {
  const CardTable& t = *cardTable;
  return pilesEmpty(t.tableauFirst, t.tableauLast) && pileEmpty(t.stockPile) &&
                 pilesEmpty(t.foundationFirst, t.foundationLast)
             ? DealWon
             : DealGoesOn;
}

int wonPyramid() { return pilesEmpty(cardTable->stockPile, cardTable->tableauLast) ? DealWon : DealGoesOn; }

int wonSultan() {
  // The centre foundation holds the King the others surround; it is never a Queen.
  constexpr int CentrePile = 6;
  const CardTable& t = *cardTable;
  if (!pileEmpty(t.stockPile) || !pileEmpty(t.wasteFirst)) return DealGoesOn;
  for (int i = t.foundationFirst; i <= t.foundationLast && i >= 0; ++i) {
    if (i == CentrePile) continue;
    const Card* top = topOf(t.pile(i));
    if (!top || top->rank != Queen) return DealGoesOn;
  }
  return DealWon;
}
