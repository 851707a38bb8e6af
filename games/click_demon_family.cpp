// One-pack games with a stock, a waste and foundations built from a base card
// or in steps.
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "games/click_helpers.h"
#include "games/clicks.h"

namespace {

Pile* pileAt(int index) { return cardTable->pile(index); }

Move* turnUnlessWasteBusy() {
  if (isBusy(cardTable->wasteFirst)) return nullptr;
  return moveTop(cardTable->stockPile, cardTable->wasteFirst);
}

// Demon: an emptied tableau pile takes the reserve's top card, or failing
// that the waste's, or the stock's, face up; the reserve then shows its next card.
Move* refillDemon(int emptied) {
  int from = -1;
  for (int candidate : {static_cast<int>(cardTable->reserveFirst), static_cast<int>(cardTable->wasteFirst),
                        static_cast<int>(cardTable->stockPile)}) {
    const Pile* pile = pileAt(candidate);
    if (pile && pile->count > 0) {
      from = candidate;
      break;
    }
  }
  Pile* source = pileAt(from);
  if (!source || source->busy || isBusy(emptied)) return nullptr;

  // The reserve's top may still be face down when the card above it was
  // dragged away; turning it up then needs its own record for undo.
  Move* chain = nullptr;
  Card* card = source->cards[source->count - 1];
  if (card->faceDown) {
    card->faceDown = 0;
    chain = flipRecord(card, source, chain);
  }
  chain = inFront(moveTop(from, emptied), chain);

  if (from == cardTable->reserveFirst && source->count > 0) {
    Card* next = source->cards[source->count - 1];
    if (next->faceDown) {
      next->faceDown = 0;
      chain = flipRecord(next, source, chain);
    }
  }
  return chain;
}

}  // namespace

Move* clickDemon(Card* card) {
  if (!passesOpening(card, FoundationBound::FromFirst)) return nullptr;
  const int first = cardTable->foundationFirst, last = cardTable->foundationLast;

  if (liesOnStock(card)) {
    if (isBusy(cardTable->wasteFirst)) return nullptr;
    // The empty stock redeals and at once turns the first three cards again.
    Move* chain = card == emptyCard ? redeal(false) : nullptr;
    return inFront(turnFromStock(3), chain);
  }

  const int source = card->pileIndex;
  Move* move = card->rank == baseRank() ? scored(placeBase(card, first, last, 0)) : nullptr;
  if (!move) move = scored(sendBest(card, first, last));
  if (!move && !cardTable->anyBusy(cardTable->tableauFirst, cardTable->tableauLast))
    move = sendBest(card, cardTable->tableauFirst, cardTable->tableauLast);
  if (!move) return nullptr;

  if (inRange(source, cardTable->tableauFirst, cardTable->tableauLast) && pileAt(source)->count == 0)
    move = inFront(refillDemon(source), move);
  return move;
}

Move* clickReno(Card* card) {
  if (!isOnTop(card)) return nullptr;
  if (cardTable->foundationFirst != -1 && card->pileIndex >= cardTable->foundationFirst) return nullptr;
  const int first = cardTable->foundationFirst, last = cardTable->foundationLast;

  if (liesOnStock(card)) {
    // No redeal: the empty stock ignores the click.
    if (pileAt(cardTable->stockPile)->count == 0) return nullptr;
    return turnUnlessWasteBusy();
  }
  if (card->rank == 0)
    if (Move* move = placeBase(card, first, last, 0)) return scored(move);
  if (Move* move = scored(sendBest(card, first, last))) return move;
  // Tableau cards move by click only when they leave their pile empty.
  if (card->pileIndex < cardTable->tableauFirst || pileOf(card)->count == 1)
    return sendBest(card, cardTable->tableauFirst, cardTable->tableauLast);
  return nullptr;
}

Move* clickCorners(Card* card) {
  if (!pileOf(card)) return nullptr;
  if (liesOnStock(card)) return turnUnlessWasteBusy();
  if (!isOnTop(card)) return nullptr;
  const int first = cardTable->foundationFirst, last = cardTable->foundationLast;
  const int tableauFirst = cardTable->tableauFirst, tableauLast = cardTable->tableauLast;

  // A base card already on a foundation stays placed; it may still go back
  // to the tableau like any foundation card.
  if (card->rank == baseRank() && !liesOnFoundation(card))
    if (Move* move = placeBase(card, first, last, 0)) return scored(move);
  if (cardTable->anyBusy(first, last)) return sendBest(card, tableauFirst, tableauLast);
  if (Move* move = scored(sendBest(card, first, last))) return move;
  return sendBest(card, tableauFirst, tableauLast);
}

Move* clickCalculation(Card* card) {
  if (!passesOpening(card)) return nullptr;
  if (liesOnStock(card)) {
    const Pile* waste = pileAt(cardTable->wasteFirst);
    if (waste->count != 0 || waste->busy) return nullptr;
    return moveTop(cardTable->stockPile, cardTable->wasteFirst);
  }
  // Foundation k (1..4) builds in steps of k; the card joins the least
  // advanced one it fits.
  int best = -1;
  for (int i = cardTable->foundationFirst; i <= cardTable->foundationLast; ++i) {
    const Pile* pile = pileAt(i);
    if (pile->busy || pile->count < 1 || pile->count > 12) continue;
    const int step = i - cardTable->foundationFirst + 1;
    if (card->rank != (pile->cards[pile->count - 1]->rank + step) % 13) continue;
    if (best == -1 || pile->count < pileAt(best)->count) best = i;
  }
  return best == -1 ? nullptr : scored(moveCardTo(card, best));
}
