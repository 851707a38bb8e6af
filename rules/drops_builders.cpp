// Games built on their foundations and tableau with rules of their own.
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "games/click_helpers.h"
#include "games/game_def.h"
#include "rules/drop_helpers.h"
#include "rules/drops_special.h"
#include "rules/rules.h"

namespace {

Pile* pileAt(int index) { return cardTable->pile(index); }
bool inTableau(int index) { return inRange(index, cardTable->tableauFirst, cardTable->tableauLast); }
bool inReserve(int index) { return inRange(index, cardTable->reserveFirst, cardTable->reserveLast); }

int freeReserves(const Move* move) {
  return countFreeSpaces(cardTable->reserveFirst, cardTable->reserveLast, move);
}
int freeTableau(const Move* move) { return countFreeSpaces(cardTable->tableauFirst, cardTable->tableauLast, move); }

}  // namespace

// Foundation k (1..4) counts up in steps of k from its base card.
Move* dropCalculation(Move* move) {
  if (isTurnOverRequest(move)) return nullptr;
  const int to = move->target->index;
  if (to < cardTable->tableauFirst) return nullptr;
  // Cards enter the tableau only from the waste, whatever their rank.
  if (inTableau(to)) return move->source->index == cardTable->wasteFirst ? move : nullptr;
  if (!isFoundationPile(to) || move->count != 1) return nullptr;
  const Card* top = lastCard(move->target);
  // An empty foundation has no base to count from, and thirteen cards finish one.
  if (!top || move->target->count >= 13) return nullptr;
  // The third foundation has step 3: on rank 11 it takes (11 + 3) % 13 = 1.
  const int step = to - cardTable->foundationFirst + 1;
  return grabbedCard(move)->rank == (top->rank + step) % 13 ? scoreStep(move) : nullptr;
}

Move* dropClub(Move* move) {
  if (isTurnOverRequest(move)) return turnOverTopCard(move);
  const int to = move->target->index;
  const bool fromReserve = inReserve(move->source->index);
  if (to < cardTable->tableauFirst) return nullptr;
  // Reserve cards go only to other reserve piles and home.
  if (inTableau(to) && fromReserve) return nullptr;
  const bool home = isFoundationPile(to);

  if (move->count == 1) {
    if (!accepts(grabbedCard(move), to)) return nullptr;
    return home ? scoreStep(move) : move;
  }
  if (home) return runFitsFoundation(move, to) ? splitToFoundation(move) : nullptr;
  if (!runFits(move, to)) return nullptr;
  // The free piles limit how long a run may be. A tableau target leaves out the reserve, as a card
  // parked there could not come back to the tableau; a run from outside the reserve that goes to
  // neither tableau nor foundation counts both.
  int free = 0;
  if (fromReserve) free = freeReserves(move);
  else if (inTableau(to)) free = freeTableau(move);
  else free = freeReserves(move) + freeTableau(move);
  return move->count <= maxRunByFreeSpaces(free) ? move : nullptr;
}

Move* dropReno(Move* move) {
  if (isTurnOverRequest(move)) return move;
  const int to = move->target->index, from = move->source->index;
  if (to <= cardTable->reserveFirst) return nullptr;
  const Card* card = grabbedCard(move);
  const Card* top = lastCard(move->target);

  if (inTableau(to)) {
    // An empty pile takes whatever comes from the first reserve pile, but from elsewhere only a
    // King.
    if (!top) return from == cardTable->reserveFirst || card->rank == 12 ? move : nullptr;
    // Between tableau piles only whole piles move.
    if (inTableau(from) && move->source->count > 0) return nullptr;
    if (sameColour(*card, *top) || !isOneLower(*card, *top, false)) return nullptr;
    return move->count == 1 || runFits(move, to) ? move : nullptr;
  }
  if (!isFoundationPile(to) || move->count != 1 || isFoundationPile(from)) return nullptr;
  // A started foundation takes the next rank of its suit without wrap, an empty one an Ace.
  if (top ? top->suit != card->suit || !isOneHigher(*card, *top, false) : card->rank != 0) return nullptr;
  // The score step follows the card's record here; scoreStep(move) would put it in front.
  return behind(move, scoreStep(nullptr));
}

// A dragged card can be at most a foundation's twelfth; the indicator card
// completes it.
Move* dropInterregnum(Move* move) {
  if (isTurnOverRequest(move) || move->count != 1) return nullptr;
  const int to = move->target->index;
  if (!isFoundationPile(to)) return nullptr;
  const Card* card = grabbedCard(move);
  if (const Card* top = lastCard(move->target)) {
    if (move->target->count > 11 || !isOneHigher(*card, *top, true)) return nullptr;
  } else {
    // Each foundation has its indicator at the same offset in the reserve and starts one rank
    // above it. An indicator of rank 4 gives a start at 5 and, with wrap, a twelfth card of rank
    // 3, so the indicator's own rank is the one left over.
    const Card* indicator = lastCard(pileAt(cardTable->reserveFirst + (to - cardTable->foundationFirst)));
    if (!indicator || !isOneHigher(*card, *indicator, true)) return nullptr;
  }
  return scoreStep(move);
}

// An empty tableau pile takes a run headed by the rank just below the base rank.
Move* dropAgnes(Move* move) {
  if (isTurnOverRequest(move)) return dropCorners(move);
  // Cards do not come back from a foundation.
  if (isFoundationPile(move->source->index)) return nullptr;
  if (inTableau(move->target->index) && move->target->count == 0) {
    const bool agnesII = cardTable->gameIndex == AgnesIIGame;
    if (!(agnesII ? altColourRunWrapped(move) : sameColourRunWrapped(move))) return nullptr;
    const int base = baseRank();
    // With base 0 this is the King: (12 + 1) % 13 = 0. Another rank goes on to dropCorners, whose
    // ordinary rules may still allow it.
    if (base >= 0 && (grabbedCard(move)->rank + 1) % 13 == base) return move;
  }
  return dropCorners(move);
}

// The reserve opens only once the stock is used up.
Move* dropMissMilligan(Move* move) {
  // Requests to turn a card over skip this test, so dropKlondike still answers them while the
  // stock lasts.
  if (!isTurnOverRequest(move) && move->target->index == cardTable->reserveFirst &&
      pileAt(cardTable->stockPile)->count > 0)
    return nullptr;
  return dropKlondike(move);
}
