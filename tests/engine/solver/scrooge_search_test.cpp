#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/solver/solver.h"
#include "games/game_def.h"
#include "support/solved_deals.h"

namespace {

// Deals the building piles take whole within a count of positions, so a
// busy machine cannot run them out of time: each win found replays from the
// deal, the building piles and columns searched in any order they lie, the
// cells among the columns once the stock is dealt, and cards of one rank
// and colour taken as one.
TEST(ScroogeSearch, DealsAreWonAndTheirWinsReplay) {
  const int scrooge = findGame("Scrooge");
  for (const std::uint32_t deal : {5u, 6u, 14u, 30u, 84u}) {
    SCOPED_TRACE(testing::Message() << "deal " << deal);
    const std::string start = dealtPosition(scrooge, deal);
    SolveBudget budget;
    budget.time = std::chrono::seconds(120);
    budget.positions = 100000;
    const SolveResult result = solvePosition(start, true, budget);
    ASSERT_EQ(result.verdict, Verdict::Won);
    EXPECT_TRUE(replaysToAWin(start, result.moves));
  }
}

}  // namespace
