#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "engine/solver/own_table.h"
#include "engine/solver/solver.h"
#include "games/game_def.h"
#include "support/solved_deals.h"

namespace {

using namespace std::chrono_literals;

// However a deal is searched, a win found is a win and a loss proven is a
// loss: no order may decide a deal the other way from another, and each
// win's moves play out to a win.
TEST(SearchOrder, EveryOrderDecidesADealAlike) {
  const struct {
    const char* game;
    std::uint32_t deal;
    Verdict verdict;
  } cases[] = {
      {"Auld Lang Syne", 1, Verdict::Lost}, {"Demon", 4, Verdict::Lost},
      {"Cat's Cradle", 1, Verdict::Won},     {"Seahaven Towers (wide)", 4, Verdict::Won},
  };
  for (const auto& c : cases) {
    const std::string position = dealtPosition(findGame(c.game), c.deal);
    for (SearchOrder order : {SearchOrder::DepthFirst, SearchOrder::BestFirst, SearchOrder::LineThenBest,
                              SearchOrder::LineThenFresh}) {
      SCOPED_TRACE(testing::Message() << c.game << " deal " << c.deal << " order " << static_cast<int>(order));
      SolveBudget budget;
      budget.time = 60s;
      const SolveResult result = solvePositionInOrder(position, true, budget, order);
      EXPECT_EQ(result.verdict, c.verdict);
      if (result.verdict == Verdict::Won) {
        EXPECT_TRUE(replaysToAWin(position, result.moves));
      }
    }
  }
}

}  // namespace

// The line's half of the budget is not lost when it runs out: best first
// goes on from the line's untried moves with every position the line met
// still known, so the whole budget suffices where a fresh start would need
// the line's share again, and a win found past the line replays.
TEST(SearchOrder, TheLineHandsItsWorkOnToBestFirst) {
  const struct {
    const char* game;
    std::uint32_t deal;
    Verdict verdict;
  } cases[] = {{"Demon", 4, Verdict::Lost}, {"Agnes I", 1, Verdict::Won}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " deal " << c.deal);
    const std::string position = dealtPosition(findGame(c.game), c.deal);
    SolveBudget budget;
    budget.time = 60s;
    const SolveResult deep = solvePositionInOrder(position, true, budget, SearchOrder::DepthFirst);
    ASSERT_EQ(deep.verdict, c.verdict);
    ASSERT_GT(deep.positions, 4);
    budget.positions = deep.positions + 1;
    const SolveResult line = solvePositionInOrder(position, true, budget, SearchOrder::LineThenBest);
    EXPECT_EQ(line.verdict, c.verdict);
    if (line.verdict == Verdict::Won) {
      EXPECT_TRUE(replaysToAWin(position, line.moves));
    }
  }
}

// Short of memory, a search lets positions go to go on with the time it
// has: it may still find a win, which replays, but having let positions go
// it can no longer prove a loss. So a deal won with room enough is never
// called lost with too little, and a lost one is left unknown.
TEST(SearchOrder, ShortOfMemoryASearchNeverProvesALoss) {
  const struct {
    const char* game;
    std::uint32_t deal;
    SearchOrder order;
    std::size_t bytes;
  } cases[] = {
      {"Gaps", 2, SearchOrder::BestFirst, 1 << 14},
      {"Pyramid", 2, SearchOrder::LineThenBest, 1 << 15},
      {"Beleaguered Castle", 5, SearchOrder::BestFirst, 1 << 16},
      {"Beleaguered Castle", 5, SearchOrder::DepthFirst, 1 << 15},
      {"Beleaguered Castle", 5, SearchOrder::LineThenFresh, 1 << 15},
  };
  // Each deal decided once with room enough, in its first case's order.
  std::map<std::pair<std::string, std::uint32_t>, SolveResult> roomy;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " deal " << c.deal << " order " << static_cast<int>(c.order));
    const std::string position = dealtPosition(findGame(c.game), c.deal);
    SolveBudget budget;
    budget.time = 60s;
    auto [at, fresh] = roomy.try_emplace({c.game, c.deal});
    if (fresh) at->second = solvePositionInOrder(position, true, budget, c.order);
    const SolveResult& full = at->second;
    ASSERT_NE(full.verdict, Verdict::Unknown);
    budget.memoryBytes = c.bytes;
    budget.positions = full.positions + 1000;
    const SolveResult result = solvePositionInOrder(position, true, budget, c.order);
    EXPECT_NE(result.verdict, Verdict::Lost);
    if (full.verdict == Verdict::Lost) {
      EXPECT_EQ(result.verdict, Verdict::Unknown);
    }
    if (result.verdict == Verdict::Won) {
      EXPECT_TRUE(replaysToAWin(position, result.moves));
    }
  }
}

namespace {

// Deals each game's own plan wins soon, where a plain depth first search
// wanders among tableau shuffles long before it finds the line: the win is
// found within the positions given and replays.
TEST(SearchOrder, AGamesOwnPlanFindsItsWinSoon) {
  const struct {
    const char* game;
    std::uint32_t deal;
    std::int64_t positions;
  } cases[] = {
      // Won by working the reserve down first.
      {"Demon", 65, 5000},
      {"Demon", 47, 50000},
      // Won best first, where depth first goes down a poor line at length.
      {"Klondike", 72, 5000},
      {"Klondike", 91, 50000},
      // Won down the first promising line, where best first alone wanders
      // among tableau shuffles past any short budget.
      {"Beleaguered Castle", 37, 5000},
      {"Beleaguered Castle", 77, 20000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " deal " << c.deal);
    const std::string position = dealtPosition(findGame(c.game), c.deal);
    SolveBudget budget;
    budget.time = 600s;
    budget.positions = c.positions;
    const SolveResult result = solvePosition(position, true, budget);
    ASSERT_EQ(result.verdict, Verdict::Won);
    EXPECT_TRUE(replaysToAWin(position, result.moves));
  }
}

}  // namespace

// Best first short of memory goes on depth first from its most promising
// open positions, so a deal it wins with room enough it still wins with too
// little for its open positions, and the moves, the way to the open position
// first, replay to a win.
TEST(SearchOrder, BestFirstShortOfMemoryGoesOnDepthFirstToAWin) {
  const struct {
    const char* game;
    std::uint32_t deal;
    std::size_t bytes;
  } cases[] = {{"Gaps", 3, 1 << 16}, {"Gaps", 3, 1 << 17}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " deal " << c.deal << " bytes " << c.bytes);
    const std::string position = dealtPosition(findGame(c.game), c.deal);
    SolveBudget budget;
    budget.time = 60s;
    const SolveResult roomy = solvePositionInOrder(position, true, budget, SearchOrder::BestFirst);
    ASSERT_EQ(roomy.verdict, Verdict::Won);
    ASSERT_GT(roomy.memoryBytes, c.bytes);
    budget.memoryBytes = c.bytes;
    const SolveResult tight = solvePositionInOrder(position, true, budget, SearchOrder::BestFirst);
    ASSERT_EQ(tight.verdict, Verdict::Won);
    EXPECT_TRUE(replaysToAWin(position, tight.moves));
  }
}
