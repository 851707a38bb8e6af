#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/solver/position_moves.h"
#include "engine/solver/search_state.h"

// The moves tried from each position: the search's own listing (moves taken
// alone), or every move.
using PositionLister = std::vector<PositionMove> (*)(CardTable&, CardPool&);

// Whether some line of play clears the table, trying every position the
// lister gives; `seen` holds the keys of positions already tried. The table
// is left in the position it was in.
inline bool winnable(CardTable& table, CardPool& pool, std::unordered_set<std::uint64_t>& seen,
                     PositionLister list = listMoves) {
  for (PositionMove& m : list(table, pool)) {
    if (m.outcome == 1) return true;
    if (m.outcome != 0 || !seen.insert(m.key).second) continue;
    const SearchState here = SearchState::capture(table);
    m.after.restore(table, pool);
    const bool won = winnable(table, pool, seen, list);
    here.restore(table, pool);
    if (won) return true;
  }
  return false;
}

// Positions a rule has judged lost or not, each checked against every line of
// play: one judged lost must never be winnable. Both are counted, so a test
// can see that the rule fired and that winnable positions came up too.
struct JudgedPositions {
  int dead = 0, won = 0;

  void check(CardTable& table, bool judgedDead) {
    CardPool pool(table);
    std::unordered_set<std::uint64_t> seen;
    const bool canWin = winnable(table, pool, seen);
    EXPECT_FALSE(judgedDead && canWin);
    dead += judgedDead;
    won += canWin;
  }
};
