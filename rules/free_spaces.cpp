/*
 * Counts empty piles and turns the count into a longest run, doubling with each space up to four.
 */
#include <algorithm>

#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/rules.h"

int maxRunByFreeSpaces(int freeSpaces) {
  static constexpr int maxRun[] = {1, 2, 4, 8, 16};
  return maxRun[std::clamp(freeSpaces, 0, 4)];
}

int countFreeSpaces(int first, int last, const Move* move) {
  if (first < 0) return 0;
  int free = 0;
  for (int i = first; i <= last; ++i) {
    const Pile* pile = cardTable->pile(i);
    // An empty target will receive the run, so it cannot be a stopover.
    if (pile && pile->count == 0 && pile != move->source && pile != move->target) ++free;
  }
  return std::min(free, 4);
}
