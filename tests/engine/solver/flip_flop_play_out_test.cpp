#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/card_table.h"
#include "engine/solver/flip_flop_play_out.h"
#include "engine/solver/own_table.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/search_state.h"
#include "engine/solver/solver.h"
#include "engine/solver/waste_play_out.h"
#include "games/game_def.h"
#include "support/play_out_lines.h"
#include "support/played_table.h"
#include "support/solved_deals.h"

namespace {

using namespace hand;

// 0 the stock, 1 the turned card, 2..7 the columns, 8..15 the foundations.
constexpr int Stock = 0, Turned = 1, FirstColumn = 2, FirstFoundation = 8;

class FlipFlopPlayOut : public PlayedTable {
 protected:
  int game() const { return findGame("Flip-Flop"); }
  // Every foundation holding its Ace, as the deal leaves them, then the
  // cards given.
  void layOut(const std::vector<PileCards>& piles, int stockPasses = 0) {
    selectEmpty(game());
    table->relayout(640, 521);
    for (int f = 0; f < 8; ++f) lay(FirstFoundation + f, {{Ace, f % 4}});
    for (const PileCards& p : piles) lay(p.pile, p.cards);
    pile(Stock)->passes = stockPasses;
  }
  int home() const { return flipFlopPlayOutHome(game(), SearchState::capture(*table)); }
};

// With the stock spent, the columns are turned under while nothing else
// goes home: a card under a higher one of its suit comes up that way, until
// a face-down card tops a column or one was turned face up already.
TEST_F(FlipFlopPlayOut, ColumnsTurnUnderOnlyWhileTheyMay) {
  const std::vector<CardSpec> twoUnderThree{{Two, Clubs}, {Three, Clubs}};
  const struct {
    const char* what;
    std::vector<PileCards> piles;
    int stockPasses;
    int home;
  } cases[] = {
      {"in order, all home at once", {{FirstColumn, {{Three, Clubs}, {Two, Clubs}}}}, 0, 10},
      {"turned under once, the Two comes up", {{FirstColumn, twoUnderThree}}, 0, 10},
      {"a card turned up bars turning under", {{FirstColumn, twoUnderThree}}, 1, 8},
      {"a face-down top bars turning under",
       {{FirstColumn, twoUnderThree}, {FirstColumn + 1, {{King, Hearts, true}}}}, 0, 8},
      {"another column turns under alongside", {{FirstColumn, twoUnderThree}, {FirstColumn + 1, {{King, Hearts}}}},
       0, 10},
      // Under a Four and a Three the Two needs two rounds; a single card on
      // another column lies face down on top after the first.
      {"two rounds needed and taken", {{FirstColumn, {{Two, Clubs}, {Four, Clubs}, {Three, Clubs}}}}, 0, 11},
      {"a single card stops the second round",
       {{FirstColumn, {{Two, Clubs}, {Four, Clubs}, {Three, Clubs}}}, {FirstColumn + 1, {{King, Hearts}}}}, 0, 8},
      // Turned from the top: the Three parks, the Two goes home and the
      // Three follows it.
      {"a turned card that fits goes home", {{Stock, {{Three, Spades}, {Two, Spades}}}}, 0, 10},
      {"a parked card follows", {{Stock, {{Two, Spades}, {Three, Spades}}}}, 0, 10},
      {"the turned card waiting first", {{Turned, {{Three, Hearts}}}, {Stock, {{Two, Hearts}}}}, 0, 10},
      {"only its own suit takes a card", {{Stock, {{Two, Spades}, {Three, Hearts}}}}, 0, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    layOut(c.piles, c.stockPasses);
    EXPECT_EQ(home(), c.home);
  }
}

// One memo kept over several lines of play through a deal, as a search
// keeps it: every position plays out to what it plays out to with no memo.
// A key that left out part of a position (the cards to come, a column's
// cards turned under, how far the play-out looks) would answer for another.
// The lines start from the deal, where the play-out looks one level ahead,
// and from a position with few cards left in the stock, where it looks two
// levels ahead and plays on in full from a few columns only.
TEST(FlipFlopPlayOutMemo, AnswersAsAPlayOutWithoutOne) {
  const int game = findGame("Flip-Flop");
  const struct {
    const char* what;
    int stockAtMost;
    int steps;
  } cases[] = {
      {"from the deal", 96, 12},
      {"with few cards to come", 40, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OwnTable own(game);
    CardTable& table = own.table();
    table.numberDecks(3);
    table.newDeal();
    CardPool pool(table);
    std::mt19937 random(3);
    const int stockPile = gameDef(game).stockPile;
    while (SearchState::capture(table).cardCount(stockPile) > c.stockAtMost)
      ASSERT_TRUE(playAnyMove(table, pool, random));
    expectMemoAnswersAsNone(table, pool, flipFlopPlayOutHome, random, 3, c.steps);
  }
}

// A deal the search decided nothing in while weighing positions by the
// cards home alone: the play-out leads it down a line that wins, and the
// moves found win.
TEST(FlipFlopDeals, PlayOutLeadsToAWin) {
  const std::string position = dealtPosition(findGame("Flip-Flop"), 7);
  SolveBudget budget;
  // The positions bound the search, not a clock a loaded machine slows.
  budget.time = std::chrono::minutes(5);
  budget.positions = 2000;
  const SolveResult result = solvePosition(position, true, budget);
  ASSERT_EQ(result.verdict, Verdict::Won);
  EXPECT_TRUE(replaysToAWin(position, result.moves));
}

}  // namespace
