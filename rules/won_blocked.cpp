// The games that also recognise a deal that can no longer be won.
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "rules/end_of_game.h"

namespace {

constexpr int Ace = 0;

const Card* topOf(int index) {
  const Pile* pile = cardTable->pile(index);
  return pile && pile->count > 0 ? pile->cards[pile->count - 1] : nullptr;
}

// While cards are still flying their piles show neither the old nor the new
// position, so a loss is only called once every flight has landed (the end
// check runs again then).
int lossOnceSettled() { return cardTable->anyBusy(0, cardTable->pileCount - 1) ? DealGoesOn : DealLost; }

bool anyEmptyPile(int first, int last) {
  for (int i = first; i <= last && i >= 0; ++i)
    if (!topOf(i)) return true;
  return false;
}

// An Ace can always start an empty foundation, whatever the other tests say.
bool aceHasRoom(const Card* card, int first, int last) {
  return card->rank == Ace && anyEmptyPile(first, last);
}

// Sir Tommy builds up regardless of suit.
bool buildsOnAnyFoundation(const Card* card, int first, int last) {
  for (int i = first; i <= last && i >= 0; ++i) {
    const Card* top = topOf(i);
    if (top && card->rank == top->rank + 1) return true;
  }
  return false;
}

}  // namespace

bool fitsAnyFoundation(const Card* card, int first, int last) {
  if (!card) return false;
  for (int i = first; i <= last && i >= 0; ++i) {
    const Card* top = topOf(i);
    if (top && !top->faceDown && top->suit == card->suit && top->rank == card->rank - 1) return true;
  }
  return false;
}

int wonGolf() {
  const CardTable& t = *cardTable;
  if (pilesEmpty(t.tableauFirst, t.tableauLast)) return DealWon;
  if (!pilesEmpty(t.stockPile, t.stockPile)) return DealGoesOn;
  const Card* waste = topOf(t.wasteFirst);
  if (!waste) return DealGoesOn;
  for (int i = t.tableauFirst; i <= t.tableauLast; ++i) {
    const Card* top = topOf(i);
    // The waste takes a card one above or below, King and Ace wrapping; the
    // loss test must not call a deal lost that a click could still go on with.
    if (top && (isRankBelow(*waste, *top, 1) || isRankBelow(*top, *waste, 1))) return DealGoesOn;
  }
  return lossOnceSettled();
}

int wonIdiot() {
  const CardTable& t = *cardTable;
  if (!pilesEmpty(t.stockPile, t.stockPile)) return DealGoesOn;
  bool fourAces = true;
  unsigned suits = 0;
  for (int i = t.tableauFirst; i <= t.tableauLast && i >= 0; ++i) {
    const Pile* pile = t.pile(i);
    if (!pile || pile->count == 0) return DealGoesOn;
    const Card* top = pile->cards[pile->count - 1];
    if (pile->count != 1 || top->rank != Ace) fourAces = false;
    suits |= 1u << (top->suit & 3);
  }
  if (fourAces) return DealWon;
  return suits == 0xF ? lossOnceSettled() : DealGoesOn;
}

int wonSirTommy() {
  const CardTable& t = *cardTable;
  if (!pilesEmpty(t.stockPile, t.stockPile)) return DealGoesOn;
  const int first = t.foundationFirst, last = t.foundationLast;
  if (pilesFull(first, last)) return DealWon;
  const int playFrom[2][2] = {{t.wasteFirst, t.wasteLast}, {t.tableauFirst, t.tableauLast}};
  for (const auto& range : playFrom) {
    for (int i = range[0]; i <= range[1] && i >= 0; ++i) {
      const Card* top = topOf(i);
      if (top && (buildsOnAnyFoundation(top, first, last) || aceHasRoom(top, first, last))) return DealGoesOn;
    }
  }
  return lossOnceSettled();
}

int wonStrategy() {
  const CardTable& t = *cardTable;
  if (!pilesEmpty(t.stockPile, t.stockPile) || !pilesEmpty(t.wasteFirst, t.wasteLast)) return DealGoesOn;
  const int first = t.foundationFirst, last = t.foundationLast;
  if (pilesFull(first, last)) return DealWon;
  for (int i = t.tableauFirst; i <= t.tableauLast && i >= 0; ++i) {
    const Card* top = topOf(i);
    if (top && (fitsAnyFoundation(top, first, last) || aceHasRoom(top, first, last))) return DealGoesOn;
  }
  return lossOnceSettled();
}
