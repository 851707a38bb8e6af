// Two-pack games with a stock turning one card onto the waste and eight
// foundations started by Aces.
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "games/click_helpers.h"
#include "games/clicks.h"

namespace {

// Foundations i and i + 4 take the same suit.
constexpr int PairOffset = 4;

Move* turnUnlessWasteBusy() {
  if (isBusy(cardTable->wasteFirst)) return nullptr;
  return moveTop(cardTable->stockPile, cardTable->wasteFirst);
}

// Indian Solvane: an emptied pile gets a face-down stock card and up to two
// face-up ones on it.
Move* refillIndian(int emptied) {
  Pile* stock = cardTable->pile(cardTable->stockPile);
  Pile* pile = cardTable->pile(emptied);
  Move* chain = moveTop(cardTable->stockPile, emptied);
  if (!chain) return nullptr;
  Card* down = chain->cards[0];
  if (!down->faceDown) {
    down->faceDown = 1;
    chain = flipRecord(down, pile, chain);
  }
  for (int k = 0; k < 2 && stock->count > 0; ++k) chain = inFront(moveTop(cardTable->stockPile, emptied), chain);
  return chain;
}

}  // namespace

Move* clickIndian(Card* card) {
  if (!passesOpening(card, FoundationBound::FromFirst)) return nullptr;
  if (liesOnStock(card)) return turnUnlessWasteBusy();
  const int first = cardTable->foundationFirst, last = cardTable->foundationLast;

  const int source = card->pileIndex;
  Move* move = card->rank == 0 ? scored(placeBase(card, first, last, PairOffset)) : nullptr;
  if (!move) move = scored(sendBest(card, first, last));
  if (!move) move = sendIndian(card, cardTable->tableauFirst, cardTable->tableauLast);
  if (!move) return nullptr;

  if (source != cardTable->wasteFirst && cardTable->pile(source)->count == 0)
    move = inFront(refillIndian(source), move);
  return move;
}

Move* clickSevenDevils(Card* card) {
  if (!passesOpening(card, FoundationBound::FromFirst)) return nullptr;
  if (liesOnStock(card)) return turnUnlessWasteBusy();
  const int first = cardTable->foundationFirst, last = cardTable->foundationLast;

  if (card->rank == 0)
    if (Move* move = placeBase(card, first, last, PairOffset)) return scored(move);
  if (!cardTable->anyBusy(first, last))
    if (Move* move = scored(sendBest(card, first, last))) return move;
  // The devil's cards may only go home, never onto the tableau.
  if (card->pileIndex == cardTable->reserveFirst || cardTable->anyBusy(cardTable->tableauFirst, cardTable->tableauLast))
    return nullptr;
  return sendBest(card, cardTable->tableauFirst, cardTable->tableauLast);
}

Move* clickClub(Card* card) {
  if (!passesOpening(card)) return nullptr;
  if (liesOnStock(card)) return turnUnlessWasteBusy();
  const int first = cardTable->foundationFirst, last = cardTable->foundationLast;

  if (card->rank == 0)
    if (Move* move = placeBase(card, first, last, 0)) return scored(move);
  if (cardTable->anyBusy(first, last)) return nullptr;
  if (Move* move = scored(sendBest(card, first, last))) return move;
  // Reserve cards stay among the reserve piles; the others may go to either row.
  if (inRange(card->pileIndex, cardTable->reserveFirst, cardTable->reserveLast))
    return sendBest(card, cardTable->reserveFirst, cardTable->reserveLast);
  return sendBest(card, cardTable->tableauFirst, cardTable->reserveLast);
}
