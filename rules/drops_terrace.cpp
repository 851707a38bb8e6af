#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/drop_helpers.h"
#include "rules/drops_special_b.h"
#include "rules/rules.h"

// Terrace keeps its phase in the stock's pass counter: 0 while the player
// chooses the foundations' base card, then 1 (and 2 after the one redeal).

namespace {

// The deal lays a card on each of the first four columns, and the base is
// chosen from there; the columns from the fifth on wait for the stock.
constexpr int DealtColumns = 4;

bool inRange(int index, int first, int last) { return first >= 0 && index >= first && index <= last; }

bool holdsCards(int index) {
  const Pile* pile = cardTable->pile(index);
  return pile && pile->count > 0;
}

// The chosen card always starts the first foundation, whichever one it was
// dropped on. The stock then refills its column and deals one card onto
// each of the waiting columns.
Move* chooseBase(Move* move, Pile* stock) {
  const int first = cardTable->tableauFirst;
  if (move->count != 1 || !inRange(move->source->index, first, first + DealtColumns - 1) ||
      !isFoundationPile(move->target->index))
    return nullptr;
  Pile* home = cardTable->pile(cardTable->foundationFirst);
  if (!home || home->count != 0) return nullptr;
  move->target = home;
  // Scored like every other card that goes home, and like the same choice made by a click.
  Move* chain = scoreStep(move);
  chain = takeTopFor(stock, move->source, chain);
  for (int i = first + DealtColumns; i <= cardTable->tableauLast; ++i)
    chain = takeTopFor(stock, cardTable->pile(i), chain);
  ++stock->passes;
  return newMove(PileCountUp, stock, nullptr, 0, chain);
}

Move* dropOnFoundation(Move* move) {
  const Pile* target = move->target;
  const Card* card = grabbedCard(move);
  if (move->count != 1 || !card) return nullptr;
  if (const Card* top = lastCard(target)) {
    // Building wraps round from King to Ace, so only the count tells a
    // finished foundation: a fourteenth card would be the base rank again.
    if (target->count >= target->capacity || card->suit != top->suit || !isOneHigher(*card, *top, true))
      return nullptr;
  } else {
    const Pile* home = cardTable->pile(cardTable->foundationFirst);
    if (!home || home->count == 0 || card->rank != home->cards[0]->rank) return nullptr;
  }
  return scoreStep(move);
}

Move* dropOnColumn(Move* move) {
  const int target = move->target->index;
  // The terrace comes into play only once the stock and the waste are used up.
  if (inRange(move->source->index, cardTable->reserveFirst, cardTable->reserveLast) &&
      (holdsCards(cardTable->stockPile) || holdsCards(cardTable->wasteFirst)))
    return nullptr;
  const Card* card = grabbedCard(move);
  if (!card) return nullptr;
  const Card* top = lastCard(move->target);
  if (top && (sameColour(*card, *top) || !isOneLower(*card, *top, true))) return nullptr;
  if (move->count > 1) {
    const int free = countFreeSpaces(cardTable->tableauFirst, cardTable->tableauLast, move);
    if (!runFits(move, target) || move->count > maxRunByFreeSpaces(free)) return nullptr;
  }
  return move;
}

}  // namespace

Move* dropTerrace(Move* move) {
  if (isTurnOverRequest(move)) return nullptr;  // every card lies face up
  Pile* stock = cardTable->pile(cardTable->stockPile);
  if (!stock) return nullptr;
  if (stock->passes == 0) return chooseBase(move, stock);
  const int target = move->target->index;
  if (target <= cardTable->wasteLast || inRange(target, cardTable->reserveFirst, cardTable->reserveLast))
    return nullptr;
  if (isFoundationPile(target)) return dropOnFoundation(move);
  return inRange(target, cardTable->tableauFirst, cardTable->tableauLast) ? dropOnColumn(move) : nullptr;
}
