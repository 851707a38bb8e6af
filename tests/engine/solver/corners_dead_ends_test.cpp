#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_set>
#include <vector>

#include "engine/solver/dead_ends.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/search_state.h"
#include "games/game_def.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"

namespace {

using namespace hand;

constexpr int Waste = 1, Tableau = 2, FirstFoundation = 7;

// A run of one suit laid on a pile, bottom first, going up (step 1) or down
// (step -1) from rank `from`.
struct SuitRun {
  int pile, suit, from, count, step;
};

class CornersDeadEnds : public PlayedTable {
 protected:
  void layOut(const std::vector<SuitRun>& runs) {
    selectEmpty(findGame("Corners"));
    muteDrawing();
    for (const SuitRun& r : runs) layRun(r.pile, r.suit, r.from, r.count, r.step);
  }
  bool dead() const { return cannotBeWon(table->gameIndex, SearchState::capture(*table)); }
};

// On a base of Two, three suits home and the Spades left: a first foundation
// whose base card has gone back is empty for good, any other empty
// foundation still takes a base card. A deal judged won is played to a win;
// from one judged lost, walks at random through every move the rules allow
// (foundation cards coming back down too) never win nor reach a position
// judged otherwise.
TEST_F(CornersDeadEnds, AnEmptiedFirstFoundationLosesTheDeal) {
  const SuitRun hearts{FirstFoundation + 1, Hearts, Two, 13, 1}, clubs{FirstFoundation + 2, Clubs, Two, 13, 1},
      diamonds{FirstFoundation + 3, Diamonds, Two, 13, 1};
  const struct {
    const char* what;
    std::vector<SuitRun> runs;
    bool dead;
  } cases[] = {
      {"the Two of Spades home, the rest in a run",
       {{FirstFoundation, Spades, Two, 1, 1}, hearts, clubs, diamonds, {Tableau, Spades, Ace, 12, -1}},
       false},
      {"the Two of Spades back on top of the run", {hearts, clubs, diamonds, {Tableau, Spades, Ace, 13, -1}}, true},
      {"the Two of Spades on the waste",
       {hearts, clubs, diamonds, {Tableau, Spades, Ace, 12, -1}, {Waste, Spades, Two, 1, 1}},
       true},
      {"another foundation emptied, the first one holding the Hearts",
       {{FirstFoundation, Hearts, Two, 13, 1}, clubs, diamonds, {Tableau, Spades, Ace, 13, -1}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    layOut(c.runs);
    EXPECT_EQ(dead(), c.dead);
    CardPool pool(*table);
    if (!c.dead) {
      std::unordered_set<std::uint64_t> seen;
      EXPECT_TRUE(winnable(*table, pool, seen));
      continue;
    }
    const SearchState start = SearchState::capture(*table);
    std::mt19937 random(5);
    for (int walk = 0; walk < 20; ++walk) {
      start.restore(*table, pool);
      for (int step = 0; step < 60; ++step) {
        std::vector<PositionMove> moves = listAllMoves(*table, pool);
        if (moves.empty()) break;
        const PositionMove& m = moves[random() % moves.size()];
        ASSERT_NE(m.outcome, 1);
        ASSERT_TRUE(cannotBeWon(table->gameIndex, m.after));
        m.after.restore(*table, pool);
      }
    }
  }
}

}  // namespace
