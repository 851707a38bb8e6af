#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/drop_helpers.h"
#include "rules/drops_special_b.h"
#include "rules/rules.h"

namespace {

constexpr int Ace = 0;

bool fromWaste(const Move* move) {
  return cardTable->wasteFirst >= 0 && move->source && move->source->index >= cardTable->wasteFirst &&
         move->source->index <= cardTable->wasteLast;
}

bool isTableauPile(int index) {
  return cardTable->tableauFirst >= 0 && index >= cardTable->tableauFirst && index <= cardTable->tableauLast;
}

bool holdsCards(int index) {
  const Pile* pile = cardTable->pile(index);
  return pile && pile->count > 0;
}

}  // namespace

// Turning a face-down card over bars the stock's turn-under for the rest of
// the deal.
Move* dropFlipFlop(Move* move) {
  if (isTurnOverRequest(move)) {
    Move* request = turnOverTopCard(move);
    Pile* stock = cardTable->pile(cardTable->stockPile);
    // Only the first turn-over sets the bar, so that undoing a later one
    // leaves it standing.
    if (!request || !stock || stock->passes != 0) return request;
    ++stock->passes;
    return newMove(PileCountUp, stock, nullptr, 0, request);
  }
  if (move->target->busy || move->count != 1) return nullptr;
  const int target = move->target->index;
  if (!isFoundationPile(target)) {
    // The stock gives cards out and takes none back.
    if (target == cardTable->stockPile) return nullptr;
    return fromWaste(move) ? move : nullptr;
  }
  return runFitsFoundation(move, target) ? scoreStep(move) : nullptr;
}

// The columns take any card from the waste; the foundations build up in any suit.
Move* dropSirTommy(Move* move) {
  if (isTurnOverRequest(move)) return nullptr;  // every card lies face up
  const int target = move->target->index;
  if (target < cardTable->tableauFirst) return nullptr;
  if (!isFoundationPile(target)) return fromWaste(move) ? move : nullptr;
  const Card* card = grabbedCard(move);
  if (!card) return nullptr;
  const Card* top = lastCard(move->target);
  const bool fits = top ? isOneHigher(*card, *top, false) : card->rank == Ace;
  return fits ? scoreStep(move) : nullptr;
}

// The waste card goes onto any column; only Aces go home until every card is
// laid out.
Move* dropStrategy(Move* move) {
  if (isTurnOverRequest(move)) return nullptr;  // every card lies face up
  const int target = move->target->index;
  if (!isFoundationPile(target)) return isTableauPile(target) && fromWaste(move) ? move : nullptr;
  const Card* card = grabbedCard(move);
  if (!card) return nullptr;
  const bool layingOut = holdsCards(cardTable->stockPile) || holdsCards(cardTable->wasteFirst);
  if (layingOut && card->rank != Ace) return nullptr;
  const Card* top = lastCard(move->target);
  const bool fits = top ? card->suit == top->suit && isOneHigher(*card, *top, false) : card->rank == Ace;
  return fits ? scoreStep(move) : nullptr;
}
