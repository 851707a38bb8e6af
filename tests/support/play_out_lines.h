#pragma once
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/card_table.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/search_state.h"
#include "engine/solver/waste_play_out.h"

using PlayOutHome = int (*)(int game, const SearchState& state, WastePlayOutMemo* memo);

// One of the moves listed from the table's position, chosen at random, played
// (a move that ends the deal is left out); false where there is none.
inline bool playAnyMove(CardTable& table, CardPool& pool, std::mt19937& random) {
  std::vector<PositionMove> moves = listMoves(table, pool);
  std::erase_if(moves, [](const PositionMove& m) { return m.outcome != 0; });
  if (moves.empty()) return false;
  moves[random() % moves.size()].after.restore(table, pool);
  return true;
}

// One memo kept over `lines` random lines of up to `steps` moves from the
// table's position, as a search keeps it: every position met plays out with
// the memo to what it plays out to without one.
inline void expectMemoAnswersAsNone(CardTable& table, CardPool& pool, PlayOutHome playOut, std::mt19937& random,
                                    int lines, int steps) {
  const SearchState start = SearchState::capture(table);
  WastePlayOutMemo memo;
  for (int line = 0; line < lines; ++line) {
    start.restore(table, pool);
    for (int step = 0; step < steps; ++step) {
      const SearchState s = SearchState::capture(table);
      ASSERT_EQ(playOut(table.gameIndex, s, &memo), playOut(table.gameIndex, s, nullptr))
          << "line " << line << " step " << step;
      if (!playAnyMove(table, pool, random)) break;
    }
  }
}
