/*
 * Answers a click by trying moves in a fixed order: redeal or turn from the stock, then the
 * foundations, then the tableau. The foundation step is passed in, so a game can replace it and
 * keep the rest.
 */
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "games/click_helpers.h"
#include "games/clicks.h"

namespace {

Move* sendToFoundations(Card* card) {
  return scored(sendBest(card, cardTable->foundationFirst, cardTable->foundationLast));
}

}  // namespace

Move* clickGenericWith(Card* card, SendHomeStep sendHome) {
  Pile* pile = pileOf(card);
  if (!pile || pile->busy || liesOnFoundation(card)) return nullptr;
  const bool hasWaste = cardTable->wasteFirst != -1;

  // Only a stock that shows an empty mark passes emptyCard on: it redeals.
  if (card == emptyCard && liesOnStock(card) && hasWaste) return redeal(true);
  if (!isOnTop(card)) return nullptr;

  // Without a waste, the stock's top card falls through and is played like any other.
  if (liesOnStock(card) && hasWaste) {
    if (pile->count == 0 || cardTable->anyBusy(cardTable->wasteFirst, cardTable->wasteLast)) return nullptr;
    return turnFromStock(cardTable->turnCount);
  }
  if (cardTable->foundationFirst != -1)
    if (Move* move = sendHome(card)) return move;
  if (cardTable->tableauFirst != -1) return sendBest(card, cardTable->tableauFirst, cardTable->tableauLast);
  return nullptr;
}

Move* clickGeneric(Card* card) { return clickGenericWith(card, sendToFoundations); }
