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
  const CardTable& t = *cardTable;
  const Pile* source = move->source;
  const Pile* target = move->target;
  int free = 0;
  // Four free spaces carry the longest run there is: no need to look further.
  for (int i = first; i <= last && free < 4; ++i) {
    const Pile* pile = t.pile(i);
    if (pile && pile->count == 0 && pile != source && pile != target) ++free;
  }
  return free;
}
