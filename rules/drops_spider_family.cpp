#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/drop_helpers.h"
#include "rules/drops_special_b.h"
#include "rules/rules.h"

namespace {

constexpr int Ace = 0, King = 12;
constexpr int SuitSize = 13;

bool isStock(const Pile* pile) { return cardTable->stockPile >= 0 && pile->index == cardTable->stockPile; }

// A whole suit in alternating colours, King grabbed and Ace uppermost.
bool completeAltColourRun(const Move* move) {
  const Card* uppermost = uppermostCard(move);
  const Card* grabbed = grabbedCard(move);
  return move->count == SuitSize && uppermost && grabbed && uppermost->rank == Ace && grabbed->rank == King &&
         altColourRun(move);
}

// The number of one-suit stretches of a run descending by one towards the
// uppermost card in any suits; 0 when the run does not descend so.
int sameSuitSegments(const Move* move) {
  int segments = 1;
  for (int i = 1; i < move->count; ++i) {
    const Card* card = move->cards[static_cast<size_t>(i)];
    const Card* before = move->cards[static_cast<size_t>(i - 1)];
    if (!card || !before || !isOneHigher(*card, *before, false)) return 0;
    if (card->suit != before->suit) ++segments;
  }
  return segments;
}

}  // namespace

// Equal ranks pile on each other in any suits, singly or in groups; otherwise
// the columns build down in suit.
Move* dropCurdsAndWhey(Move* move) {
  if (isTurnOverRequest(move)) return nullptr;  // every card lies face up
  const int target = move->target->index;
  if (runFits(move, target)) return move;
  const Card* grabbed = grabbedCard(move);
  const Card* uppermost = uppermostCard(move);
  if (!grabbed || !uppermost) return nullptr;
  const bool group = sameSuitRun(move) || sameRankRun(move);
  const Card* top = lastCard(move->target);
  if (!top) return group && uppermost->rank == King ? move : nullptr;
  const bool onTop = grabbed->rank == top->rank || (grabbed->suit == top->suit && isOneLower(*grabbed, *top, false));
  return onTop && group ? move : nullptr;
}

// A finished King-to-Ace run in alternating colours goes to the foundation in one piece.
Move* dropMicrobe(Move* move) {
  if (isTurnOverRequest(move)) return dropKlondike(move);
  if (isStock(move->target)) return nullptr;
  if (!isFoundationPile(move->target->index)) return dropKlondike(move);
  return completeAltColourRun(move) ? scoreSteps(SuitSize, move) : nullptr;
}

// A run may change suit only as often as the free columns would let it be
// moved one same-suit stretch at a time.
Move* dropMrsMop(Move* move) {
  if (isTurnOverRequest(move) || move->count == 1) return dropKlondike(move);
  // A whole suit is one stretch, which any number of free columns carries.
  if (isFoundationPile(move->target->index)) return completeSuitRun(move) ? scoreSteps(SuitSize, move) : nullptr;
  // The building test refuses most offers before the stretches and the free
  // columns need counting.
  if (move->target->busy || !runFits(move, move->target->index)) return nullptr;
  const int segments = sameSuitSegments(move);
  if (segments == 0) return nullptr;
  const int free = countFreeSpaces(cardTable->tableauFirst, cardTable->tableauLast, move);
  return segments <= maxRunByFreeSpaces(free) ? move : nullptr;
}

// Whatever lies above the grabbed card goes with it.
Move* dropScorpion(Move* move) {
  if (isTurnOverRequest(move)) return turnOverTopCard(move);
  if (isStock(move->target)) return nullptr;
  const Card* grabbed = grabbedCard(move);
  if (!grabbed || grabbed->faceDown) return nullptr;
  const Card* top = lastCard(move->target);
  if (!top) return grabbed->rank == King ? move : nullptr;
  return grabbed->suit == top->suit && isOneLower(*grabbed, *top, false) ? move : nullptr;
}

// Spider and Will-o-Wisp: runs build down in any suits; a whole suit goes to
// the discard pile.
Move* dropSpider(Move* move) {
  if (isTurnOverRequest(move)) return turnOverTopCard(move);
  if (isStock(move->target)) return nullptr;
  if (move->target->index == cardTable->reserveFirst)
    return completeSuitRun(move) ? scoreSteps(SuitSize, move) : nullptr;
  const Card* grabbed = grabbedCard(move);
  if (!grabbed) return nullptr;
  if (const Card* top = lastCard(move->target); top && (top->faceDown || !isOneLower(*grabbed, *top, false)))
    return nullptr;
  if (move->count == 1) return move;
  return runFits(move, move->target->index) ? move : nullptr;
}
