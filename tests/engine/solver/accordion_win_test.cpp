#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/position_snapshot.h"
#include "engine/solver/accordion_line.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/settled_at_once.h"
#include "engine/solver/solver.h"
#include "engine/solver/accordion_rows.h"
#include "support/solved_deals.h"

namespace {

using namespace hand;

constexpr std::int64_t Plenty = std::int64_t{1} << 24;

class AccordionWin : public AccordionRows {
 protected:
  Settled settleHere() {
    CardPool pool(*table);
    const SettleLimits limits{std::chrono::steady_clock::now() + std::chrono::seconds(60), Plenty, nullptr};
    return settleAtOnce(*table, pool, limits);
  }
};

// One play-out kept through lines played at random from many small rows:
// what it reuses from earlier positions (of the same row, or of another
// whose stock differs) never changes an answer, which every line of play
// through the rules confirms.
TEST_F(AccordionWin, AKeptPlayOutAgreesWithEveryLineOfPlayAlongPlayedLines) {
  std::mt19937 random(41);
  AccordionPlayOut kept;
  int won = 0, lost = 0;
  for (int round = 0; round < 60; ++round) {
    std::vector<CardSpec> pool;
    for (int rank = Ace; rank <= Five; ++rank)
      for (int suit = Clubs; suit <= Spades; ++suit) pool.push_back({rank * 2 + static_cast<int>(random() % 2), suit});
    std::shuffle(pool.begin(), pool.end(), random);
    const std::size_t lineCards = 2 + random() % 5, stockCards = 3 + random() % 6;
    layOut({pool.begin(), pool.begin() + static_cast<long>(lineCards)},
           {pool.begin() + static_cast<long>(lineCards), pool.begin() + static_cast<long>(lineCards + stockCards)});
    CardPool cards(*table);
    for (int step = 0;; ++step) {
      SCOPED_TRACE(testing::Message() << "round " << round << " step " << step);
      const LineOutcome judged = kept.outcome(SearchState::capture(*table), Plenty);
      ASSERT_NE(judged, LineOutcome::Unknown);
      EXPECT_EQ(judged == LineOutcome::Won, winnable());
      (judged == LineOutcome::Won ? won : lost) += 1;
      std::vector<PositionMove> moves = listAllMoves(*table, cards);
      std::erase_if(moves, [](const PositionMove& m) { return m.outcome != 0; });
      if (moves.empty()) break;
      moves[random() % moves.size()].after.restore(*table, cards);
    }
  }
  EXPECT_GT(won, 0);
  EXPECT_GT(lost, 0);
}

// Rows settled at once, before any search could step in: lost ones, and
// won ones whose actions win on a table of their own, one of them only by
// covering the card three back where the neighbour matches too (a click
// would take the neighbour). The table is left as it was.
TEST_F(AccordionWin, RowsAreSettledAtOnceAndTheirWinsReplay) {
  const struct {
    const char* what;
    std::vector<CardSpec> line, stock;
    Verdict verdict;
  } cases[] = {
      {"the only match for the first card is used up first",
       {{Three, Clubs}, {Four, Hearts}, {Four, Spades}}, {}, Verdict::Lost},
      {"the first card's match comes last", {{Three, Clubs}, {Four, Hearts}}, {{Four, Clubs}}, Verdict::Won},
      {"only the jump three back wins",
       {{Nine, Clubs}, {Four, Spades}, {Four, Hearts}, {Nine, Hearts}}, {}, Verdict::Won},
      {"a line reaching into the left pile, with the stock still to come",
       {{Two, Clubs}, {Seven, Clubs}, {Seven, Hearts}, {King, Hearts}, {King, Spades}, {Three, Spades}},
       {{Three, Diamonds}, {Jack, Diamonds}, {Jack, Clubs}}, Verdict::Lost},
      {"a line reaching into the left pile, won with the stock",
       {{Two, Clubs}, {Three, Clubs}, {Four, Clubs}, {Five, Clubs}, {Six, Clubs}, {Seven, Clubs}},
       {{Nine, Hearts}, {Nine, Clubs}}, Verdict::Won},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    layOut(c.line, c.stock);
    const std::string start = writeSnapshot(*table);
    const Settled result = settleHere();
    EXPECT_EQ(result.verdict, c.verdict);
    EXPECT_EQ(writeSnapshot(*table), start);
    EXPECT_EQ(winnable(), c.verdict == Verdict::Won);
    if (c.verdict == Verdict::Won) {
      EXPECT_TRUE(replaysToAWin(start, result.moves));
    }
  }
}

// The settling counts what it looks at as positions: a small positions
// budget gives up on a deal, the same on any machine, as does a cancel.
TEST_F(AccordionWin, SettlingKeepsToThePositionsBudgetAndACancel) {
  const std::string start = dealtPosition(AccordionGame, 66);
  SolveBudget small;
  small.positions = 1000;
  const SolveResult spent = solvePosition(start, true, small);
  EXPECT_EQ(spent.verdict, Verdict::Unknown);
  EXPECT_LE(spent.positions, small.positions + 1);
  const std::atomic<bool> cancel{true};
  const SolveResult cancelled = solvePosition(start, true, SolveBudget{}, &cancel);
  EXPECT_EQ(cancelled.verdict, Verdict::Unknown);
  EXPECT_TRUE(cancelled.cancelled);
}

}  // namespace
