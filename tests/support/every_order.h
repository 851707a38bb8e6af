#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/solver/solver.h"
#include "support/solved_deals.h"

// Every order of search reaches `want` from the position within a minute,
// and every win it finds replays to a win.
inline void expectInEveryOrder(const std::string& position, Verdict want) {
  for (SearchOrder order :
       {SearchOrder::DepthFirst, SearchOrder::BestFirst, SearchOrder::LineThenBest, SearchOrder::LineThenFresh}) {
    SCOPED_TRACE(testing::Message() << "order " << static_cast<int>(order));
    SolveBudget budget;
    budget.time = std::chrono::seconds(60);
    const SolveResult result = solvePositionInOrder(position, true, budget, order);
    EXPECT_EQ(result.verdict, want);
    if (result.verdict == Verdict::Won) {
      EXPECT_TRUE(replaysToAWin(position, result.moves));
    }
  }
}
