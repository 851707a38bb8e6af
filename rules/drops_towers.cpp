#include <vector>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/drop_helpers.h"
#include "rules/drops_special_b.h"
#include "rules/rules.h"

namespace {

constexpr int Ace = 0, King = 12;

bool inRange(int index, int first, int last) { return first >= 0 && index >= first && index <= last; }

bool isCell(int index) { return inRange(index, cardTable->reserveFirst, cardTable->reserveLast); }

// Empty cells, the source left out (the cells themselves hold one card at most).
std::vector<Pile*> freeCells(const Move* move) {
  std::vector<Pile*> cells;
  if (cardTable->reserveFirst < 0) return cells;
  for (int i = cardTable->reserveFirst; i <= cardTable->reserveLast; ++i) {
    Pile* cell = cardTable->pile(i);
    if (cell && cell->count == 0 && cell != move->source) cells.push_back(cell);
  }
  return cells;
}

// One card to each cell: the grabbed card to the cell it was dropped on, the
// cards above it to the lowest free cells in turn. The grabbed card's record
// heads the chain, so that undo lays it back first and the run comes back in
// its order; the move given is freed.
Move* spreadOverCells(Move* move, std::vector<Pile*> cells) {
  std::vector<Pile*> cellOf(static_cast<size_t>(move->count), nullptr);
  cellOf.back() = move->target;
  size_t next = 0;
  for (int i = move->count - 2; i >= 0; --i) {
    while (cells[next] == move->target) ++next;
    cellOf[static_cast<size_t>(i)] = cells[next++];
  }
  Move* chain = nullptr;
  for (int i = 0; i < move->count; ++i) {
    chain = newMove(MoveCards, move->source, cellOf[static_cast<size_t>(i)], 1, chain);
    chain->cards[0] = move->cards[static_cast<size_t>(i)];
  }
  freeChain(move);
  return chain;
}

}  // namespace

Move* dropSeahaven(Move* move) {
  if (isTurnOverRequest(move)) return nullptr;  // every card lies face up
  Pile* target = move->target;
  const Card* grabbed = grabbedCard(move);
  const Card* uppermost = uppermostCard(move);
  if (!grabbed || !uppermost) return nullptr;
  const bool cell = isCell(target->index);
  const bool foundation = isFoundationPile(target->index);
  const Card* top = lastCard(target);

  if (!top) {
    if (foundation && uppermost->rank != Ace) return nullptr;
  } else {
    if (cell || grabbed->suit != top->suit) return nullptr;
    if (foundation ? !isOneHigher(*uppermost, *top, false) : !isOneLower(*grabbed, *top, false)) return nullptr;
  }

  if (move->count == 1) {
    if (!top && !cell && !foundation && grabbed->rank != King) return nullptr;
    return foundation ? scoreStep(move) : move;
  }

  if (foundation) return runFitsFoundation(move, target->index) ? splitToFoundation(move) : nullptr;
  std::vector<Pile*> cells = freeCells(move);
  const int free = static_cast<int>(cells.size());
  if (cell) return free >= move->count ? spreadOverCells(move, std::move(cells)) : nullptr;
  if (!runFits(move, target->index) || (!top && grabbed->rank != King)) return nullptr;
  return move->count <= free + 1 ? move : nullptr;
}

Move* dropSevenDevils(Move* move) {
  if (isTurnOverRequest(move)) return turnOverTopCard(move);
  const int target = move->target->index;
  const int devil = cardTable->reserveFirst;
  if (target <= cardTable->wasteLast || target == devil) return nullptr;
  const Card* grabbed = grabbedCard(move);
  if (!grabbed) return nullptr;
  const Card* top = lastCard(move->target);

  if (isFoundationPile(target)) {
    if (move->count != 1) return nullptr;
    const bool fits = top ? grabbed->suit == top->suit && isOneHigher(*grabbed, *top, false) : grabbed->rank == Ace;
    return fits ? scoreStep(move) : nullptr;
  }
  // The devil's cards go home only.
  if (move->source->index == devil) return nullptr;
  if (top && (sameColour(*grabbed, *top) || !isOneLower(*grabbed, *top, false))) return nullptr;
  if (move->count > 1) {
    if (!runFits(move, target)) return nullptr;
    // An empty devil is as good a free space as an empty column.
    const int free = countFreeSpaces(cardTable->tableauFirst, devil, move);
    if (move->count > maxRunByFreeSpaces(free)) return nullptr;
  }
  return move;
}
