#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/drop_helpers.h"
#include "rules/drops_special_b.h"
#include "rules/rules.h"

namespace {

// The Queen of hearts' foundation is the one that builds up; the Jack of
// hearts' and the Tens' build down.
constexpr int RisingFoundation = 4;
constexpr int Ten = 9;
constexpr int Hearts = 2;
constexpr int SuitSize = 13;

bool isTableauPile(const Pile* pile) {
  return pile && cardTable->tableauFirst >= 0 && pile->index >= cardTable->tableauFirst &&
         pile->index <= cardTable->tableauLast;
}

}  // namespace

Move* dropPolyandry(Move* move) {
  if (isTurnOverRequest(move)) return move;
  const Pile* target = move->target;
  const Card* card = grabbedCard(move);
  if (!card || move->count != 1 || !isFoundationPile(target->index) || target->count >= SuitSize ||
      !isTableauPile(move->source))
    return nullptr;
  if (const Card* top = lastCard(target)) {
    if (card->suit != top->suit) return nullptr;
    const bool fits = target->index == RisingFoundation ? isOneHigher(*card, *top, true) : isOneLower(*card, *top, true);
    if (!fits) return nullptr;
  } else if (card->rank != Ten || card->suit == Hearts) {
    // The hearts have their two foundations from the deal.
    return nullptr;
  }
  return scoreStep(move);
}
