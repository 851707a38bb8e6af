// Games with a stock and a waste whose clicks differ from the generic rule in
// how the stock turns and redeals, or in how a card is sent home.
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "games/click_helpers.h"
#include "games/clicks.h"

namespace {

Pile* stockPile() { return cardTable->pile(cardTable->stockPile); }
Pile* wastePile() { return cardTable->pile(cardTable->wasteFirst); }

// A stock that deals only onto an empty waste pile.
Move* turnOntoEmptyWaste() {
  const Pile* waste = wastePile();
  if (!waste || waste->count != 0 || waste->busy) return nullptr;
  return moveTop(cardTable->stockPile, cardTable->wasteFirst);
}

// Agnes: a card of the base rank starts a foundation of its own.
Move* sendHomeAgnes(Card* card) {
  const int first = cardTable->foundationFirst, last = cardTable->foundationLast;
  if (card->rank == baseRank())
    if (Move* move = placeBase(card, first, last, 0)) return scored(move);
  return scored(sendBest(card, first, last));
}

// An Ace onto a free foundation, else any card onto a fitting one.
Move* sendAceOrCard(Card* card) {
  const int first = cardTable->foundationFirst, last = cardTable->foundationLast;
  Move* move = card->rank == 0 ? placeBase(card, first, last, 0) : nullptr;
  if (!move) move = sendBest(card, first, last);
  return scored(move);
}

// Flip-Flop's empty stock: every tableau pile's top card goes face down
// under its pile.
Move* turnTableauUnder() {
  for (int i = cardTable->tableauFirst; i <= cardTable->tableauLast; ++i) {
    const Pile* pile = cardTable->pile(i);
    if (pile->count > 0 && pile->cards[pile->count - 1]->faceDown) return nullptr;
  }
  Move* chain = nullptr;
  for (int i = cardTable->tableauFirst; i <= cardTable->tableauLast; ++i) {
    Pile* pile = cardTable->pile(i);
    if (pile->count == 0) continue;
    Card* top = pile->pop();
    top->faceDown = 1;
    chain = flipRecord(top, pile, chain);
    pile->insertBottom(top);
    chain = newMove(MoveUnder, pile, pile, 1, chain);
    chain->cards[0] = top;
  }
  return chain;
}

}  // namespace

Move* clickAgnes(Card* card) { return clickGenericWith(card, sendHomeAgnes); }

Move* clickFortyGrace(Card* card) {
  const Pile* stock = stockPile();
  // After the one redeal the stock turns only onto an empty waste.
  if (liesOnStock(card) && stock->passes != 0) {
    if (card == emptyCard) return nullptr;
    const Pile* waste = wastePile();
    if (waste && waste->count != 0) return nullptr;
  }
  return clickGeneric(card);
}

Move* clickSultan(Card* card) {
  Pile* stock = stockPile();
  if (liesOnStock(card)) {
    if (!stock || stock->busy || !isOnTop(card) || isBusy(cardTable->wasteFirst)) return nullptr;
    if (card != emptyCard) return moveTop(cardTable->stockPile, cardTable->wasteFirst);
    if (stock->passes >= 2) return nullptr;
    // An empty waste leaves nothing to redeal, and the redeal is not used up.
    Move* chain = redeal(false);
    if (!chain) return nullptr;
    ++stock->passes;
    return newMove(PileCountUp, stock, nullptr, 0, chain);
  }
  if (liesOnFoundation(card) || !isOnTop(card)) return nullptr;
  return scored(sendBest(card, cardTable->foundationFirst, cardTable->foundationLast));
}

Move* clickFlipFlop(Card* card) {
  const Pile* pile = pileOf(card);
  if (!pile || pile->busy) return nullptr;
  if (liesOnStock(card)) {
    if (card != emptyCard || pile->passes != 0) return turnOntoEmptyWaste();
    return turnTableauUnder();
  }
  // The foundations answer single clicks; their cards are never sent on to
  // another foundation.
  if (!isOnTop(card) || liesOnFoundation(card)) return nullptr;
  return sendAceOrCard(card);
}

Move* clickSirTommy(Card* card) {
  if (!passesOpening(card, FoundationBound::FromFirst)) return nullptr;
  if (liesOnStock(card)) return turnOntoEmptyWaste();
  return sendAceOrCard(card);
}

Move* clickStrategy(Card* card) {
  if (!passesOpening(card, FoundationBound::FromFirst)) return nullptr;
  if (liesOnStock(card)) return turnOntoEmptyWaste();
  const int first = cardTable->foundationFirst, last = cardTable->foundationLast;
  if (card->rank == 0)
    if (Move* move = placeBase(card, first, last, 0)) return scored(move);
  // Other cards go home only once every card has been laid out.
  if (stockPile()->count != 0 || wastePile()->count != 0) return nullptr;
  return scored(sendBest(card, first, last));
}
