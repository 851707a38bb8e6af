#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "engine/solver/own_table.h"
#include "engine/solver/solver.h"
#include "games/game_def.h"
#include "support/solved_deals.h"

namespace {

using namespace std::chrono_literals;

// Deals the games' own plan wins within a few thousand positions, one of
// them (Shamrocks 11) lost in a plain best-first search of many more; each
// win found must play out on a table of its own, the automatic moves made.
TEST(DiggingGamesSearch, WinsDealsAndTheWinsReplay) {
  const struct {
    const char* game;
    std::uint32_t deal;
  } cases[] = {
      {"Baker's Dozen", 1}, {"Baker's Dozen", 11}, {"Baker's Dozen", 12},
      // Won only once lines where cards freeze one another are cut off.
      {"Baker's Dozen", 62}, {"Baker's Dozen", 67},
      {"Shamrocks", 1},     {"Shamrocks", 11},     {"Shamrocks", 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " deal " << c.deal);
    const int game = findGame(c.game);
    const std::string position = dealtPosition(game, c.deal);
    SolveBudget budget;
    budget.time = 120s;
    budget.positions = 20000;
    const SolveResult result = solvePosition(position, true, budget);
    ASSERT_EQ(result.verdict, Verdict::Won);
    EXPECT_TRUE(replaysToAWin(position, result.moves));
  }
}

}  // namespace
