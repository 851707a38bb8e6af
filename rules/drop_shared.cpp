#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/rules.h"

// Single cards only; one point for each card that reaches a foundation.
Move* dropGeneric(Move* move) {
  if (isTurnOverRequest(move)) return turnOverTopCard(move);
  if (move->target->busy || move->count != 1) return nullptr;
  const int target = move->target->index;
  if (!isFoundationPile(target)) return runFits(move, target) ? move : nullptr;
  return runFitsFoundation(move, target) ? scoreStep(move) : nullptr;
}

// Runs of any length; a run going home is split into single cards.
Move* dropKlondike(Move* move) {
  if (isTurnOverRequest(move)) return turnOverTopCard(move);
  if (move->target->busy) return nullptr;
  const int target = move->target->index;
  if (!isFoundationPile(target)) return runFits(move, target) ? move : nullptr;
  return runFitsFoundation(move, target) ? splitToFoundation(move) : nullptr;
}

// The foundations start from the rank of the card dealt onto the first one.
Move* dropCorners(Move* move) {
  if (isTurnOverRequest(move)) return turnOverTopCard(move);
  if (move->target->busy) return nullptr;
  const int target = move->target->index;
  if (!isFoundationPile(target)) return runFits(move, target) ? move : nullptr;
  if (move->target->count == 0 && move->count == 1) {
    const Pile* first = cardTable->pile(cardTable->foundationFirst);
    if (!first || first->count == 0) return nullptr;
    return move->cards[0]->rank == first->cards[0]->rank ? scoreStep(move) : nullptr;
  }
  return runFitsFoundation(move, target) ? splitToFoundation(move) : nullptr;
}

// Runs on the tableau are as long as the free tableau piles could carry one
// card at a time.
Move* dropFreeSpace(Move* move) {
  if (isTurnOverRequest(move)) return turnOverTopCard(move);
  if (move->target->busy) return nullptr;
  const int target = move->target->index;
  if (!isFoundationPile(target)) {
    // A single card needs no free space; the building test refuses most
    // offers before the spaces need counting.
    if (!runFits(move, target)) return nullptr;
    if (move->count == 1) return move;
    const int free = countFreeSpaces(cardTable->tableauFirst, cardTable->tableauLast, move);
    return move->count <= maxRunByFreeSpaces(free) ? move : nullptr;
  }
  return runFitsFoundation(move, target) ? splitToFoundation(move) : nullptr;
}
