#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/solver/accordion_line.h"
#include "engine/solver/dead_ends_accordion.h"
#include "engine/solver/solver.h"
#include "support/solved_deals.h"
#include "engine/solver/accordion_rows.h"

namespace {

using namespace hand;

constexpr int AccordionGame = 0;
constexpr std::int64_t Plenty = std::int64_t{1} << 24;

class AccordionLine : public AccordionRows {
 protected:
  LineOutcome outcome() const { return accordionLineOutcome(SearchState::capture(*table), Plenty); }
};

// Rows every card of which some card after it can still reach, so that no
// card is stuck, yet whose play-out leaves more than one card, beside rows
// that look alike and can be won.
TEST_F(AccordionLine, RowsNoCardIsStuckInAreJudgedByTheirPlayOut) {
  const struct {
    const char* what;
    std::vector<CardSpec> line, stock;
    LineOutcome outcome;
  } cases[] = {
      // The three only meets the four's suit after the four has had to go.
      {"the only match for the first card is used up first",
       {{Three, Clubs}, {Four, Hearts}, {Four, Spades}}, {}, LineOutcome::Lost},
      {"the first card's match comes last", {{Three, Clubs}, {Four, Hearts}}, {{Four, Clubs}}, LineOutcome::Won},
      {"a jump three places back leaves two cards",
       {{Seven, Diamonds}, {Two, Clubs}, {Nine, Clubs}, {King, Diamonds}}, {}, LineOutcome::Lost},
      {"the stock brings what joins the two",
       {{Seven, Diamonds}, {Two, Clubs}, {Nine, Clubs}, {King, Diamonds}}, {{Nine, Diamonds}}, LineOutcome::Won},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    layOut(c.line, c.stock);
    EXPECT_FALSE(accordionCardStuck(SearchState::capture(*table)));
    EXPECT_EQ(outcome(), c.outcome);
    EXPECT_EQ(winnable(), c.outcome == LineOutcome::Won);
  }
}

// Small rows and stocks from twenty cards, so that cards match often: the
// play-out agrees with a search through every move the rules offer, both
// ways, and both answers come up.
TEST_F(AccordionLine, ThePlayOutAgreesWithEveryLineOfPlay) {
  std::mt19937 random(23);
  int won = 0, lost = 0;
  for (int round = 0; round < 300; ++round) {
    std::vector<CardSpec> pool;
    for (int rank = Ace; rank <= Five; ++rank)
      for (int suit = Clubs; suit <= Spades; ++suit) pool.push_back({rank * 2 + static_cast<int>(random() % 2), suit});
    std::shuffle(pool.begin(), pool.end(), random);
    // One card and nothing to come is won already: no move is left to search.
    const std::size_t lineCards = 1 + random() % 8, stockCards = random() % 6 + (lineCards == 1);
    const std::vector<CardSpec> line(pool.begin(), pool.begin() + static_cast<long>(lineCards));
    const std::vector<CardSpec> stock(pool.begin() + static_cast<long>(lineCards),
                                      pool.begin() + static_cast<long>(lineCards + stockCards));
    layOut(line, stock);
    SCOPED_TRACE(round);
    const LineOutcome judged = outcome();
    ASSERT_NE(judged, LineOutcome::Unknown);
    EXPECT_EQ(judged == LineOutcome::Won, winnable());
    (judged == LineOutcome::Won ? won : lost) += 1;
  }
  EXPECT_GT(won, 0);
  EXPECT_GT(lost, 0);
}

TEST_F(AccordionLine, ABudgetTooSmallAnswersUnknown) {
  layOut({{Three, Clubs}, {Four, Hearts}, {Four, Spades}, {Four, Clubs}, {Five, Clubs}}, {{Five, Hearts}, {Six, Clubs}});
  EXPECT_EQ(accordionLineOutcome(SearchState::capture(*table), 1), LineOutcome::Unknown);
}

// Whole deals: the search proves these lost at once, and wins the others
// (37 and 2 only once a winning line is followed out of the play-out), the
// wins replaying on a table of their own.
TEST(AccordionDeals, LostDealsAreProvenAndWonOnesStillReplay) {
  const struct {
    std::uint32_t deal;
    Verdict verdict;
  } cases[] = {{1, Verdict::Lost}, {3, Verdict::Lost}, {10, Verdict::Lost}, {37, Verdict::Lost},
               {4, Verdict::Won},  {66, Verdict::Won},  {2, Verdict::Won}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deal);
    const std::string start = dealtPosition(AccordionGame, c.deal);
    // Counted in positions, not seconds: the same search however slow the build or busy the machine.
    SolveBudget budget;
    budget.time = std::chrono::minutes(10);
    budget.positions = 200'000'000;
    const SolveResult result = solvePosition(start, true, budget);
    EXPECT_EQ(result.verdict, c.verdict);
    if (c.verdict == Verdict::Won) {
      EXPECT_TRUE(replaysToAWin(start, result.moves));
    }
  }
}

}  // namespace
