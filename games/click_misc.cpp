// Games whose clicks follow rules of their own: discards, reserve columns,
// stocks dealt across several piles.
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "games/click_helpers.h"
#include "games/clicks.h"

namespace {

Pile* pileAt(int index) { return cardTable->pile(index); }

bool pileIdleWithCardOnTop(const Card* card) {
  const Pile* pile = pileOf(card);
  return pile && !pile->busy && isOnTop(card);
}

// One stock card onto each pile first..last.
Move* dealAcross(int first, int last) {
  Move* chain = nullptr;
  for (int i = first; i <= last; ++i) chain = inFront(moveTop(cardTable->stockPile, i), chain);
  return chain;
}

// Heads and Tails: the ascending foundations, then the descending ones.
constexpr int UpFirst = 24, UpLast = 27, DownFirst = 28, DownLast = 31;
constexpr int ReserveColumns = 8;

bool holdsBaseOfSuit(int first, int last, int suit) {
  for (int i = first; i <= last; ++i)
    if (const Card* base = bottomCard(i); base && base->suit == suit) return true;
  return false;
}

Move* placeHeadsAndTailsBase(Card* card) {
  if (card->rank == 0 && !cardTable->anyBusy(UpFirst, UpLast) && !holdsBaseOfSuit(UpFirst, UpLast, card->suit))
    return scored(placeBase(card, UpFirst, UpLast, 0));
  if (card->rank == 12 && !cardTable->anyBusy(DownFirst, DownLast) &&
      !holdsBaseOfSuit(DownFirst, DownLast, card->suit))
    return scored(placeBase(card, DownFirst, DownLast, 0));
  return nullptr;
}

// An emptied tableau pile takes the top card of its own reserve column, or of
// the nearest non-empty one, looking leftwards first and wrapping round.
Move* refillHeadsAndTails(int emptied) {
  const int column = (emptied - cardTable->tableauFirst) % ReserveColumns;
  for (int k = 0; k < ReserveColumns; ++k) {
    const int reserve = cardTable->reserveFirst + (column - k + ReserveColumns) % ReserveColumns;
    if (pileAt(reserve)->count > 0) return moveTop(reserve, emptied);
  }
  return nullptr;
}

}  // namespace

Move* clickCurdsAndWhey(Card* card) {
  if (!pileIdleWithCardOnTop(card)) return nullptr;
  const int first = cardTable->tableauFirst, last = cardTable->tableauLast;
  if (Move* move = sendBest(card, first, last)) return move;
  return sendSameRank(card, first, last);
}

Move* clickHeadsAndTails(Card* card) {
  if (!pileIdleWithCardOnTop(card) || !inRange(card->pileIndex, cardTable->tableauFirst, cardTable->tableauLast))
    return nullptr;
  const int source = card->pileIndex;
  Move* move = placeHeadsAndTailsBase(card);
  if (!move && !cardTable->anyBusy(UpFirst, UpLast)) move = scored(sendBest(card, UpFirst, UpLast));
  if (!move && !cardTable->anyBusy(DownFirst, DownLast)) move = scored(sendBest(card, DownFirst, DownLast));
  if (!move) move = sendBest(card, cardTable->tableauFirst, cardTable->tableauLast);
  if (!move) return nullptr;
  if (pileAt(source)->count == 0) move = inFront(refillHeadsAndTails(source), move);
  return move;
}

Move* clickIdiot(Card* card) {
  if (!passesOpening(card)) return nullptr;
  const int first = cardTable->tableauFirst, last = cardTable->tableauLast;
  if (cardTable->anyBusy(first, last)) return nullptr;
  if (liesOnStock(card)) return pileOf(card)->count > 0 ? dealAcross(first, last) : nullptr;

  // A card is discarded while a higher card of its suit shows (an Ace ranks highest).
  if (card->rank == 0) return nullptr;
  for (int i = first; i <= last; ++i) {
    const Pile* pile = pileAt(i);
    if (pile->count == 0) continue;
    const Card* top = pile->cards[pile->count - 1];
    if (top->suit == card->suit && (top->rank == 0 || top->rank > card->rank))
      return scored(moveCardTo(card, cardTable->foundationFirst));
  }
  return nullptr;
}

Move* clickScrooge(Card* card) {
  if (!pileIdleWithCardOnTop(card)) return nullptr;
  // The stock's four cards go one each onto the cells (the foundation range).
  const int cellsFirst = cardTable->foundationFirst, cellsLast = cardTable->foundationLast;
  if (liesOnStock(card) && !cardTable->anyBusy(cellsFirst, cellsLast))
    if (Move* chain = dealAcross(cellsFirst, cellsLast)) return chain;

  const int first = cardTable->reserveFirst, last = cardTable->reserveLast;
  const bool fromBuildPile = inRange(card->pileIndex, first, last);
  Move* move = sendBest(card, first, last);
  return fromBuildPile ? move : scored(move);
}

Move* clickScorpion(Card* card) {
  if (liesOnStock(card)) {
    if (pileOf(card)->count == 0 || cardTable->anyBusy(cardTable->wasteFirst, cardTable->wasteLast)) return nullptr;
    return dealAcross(cardTable->wasteFirst, cardTable->wasteLast);
  }
  if (!isOnTop(card)) return nullptr;
  return sendBest(card, cardTable->tableauFirst, cardTable->tableauLast);
}
