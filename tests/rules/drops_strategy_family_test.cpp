/*
 * Offers drops and turn-overs to the drop functions of three related games and checks the chain
 * that comes back. Most positions are rows for runCases: layout, source pile, lifted cards,
 * target, verdict and, for cards going home, the points gained. Positions a row can't express are
 * laid by hand after select. A null chain means refusal; an accepted chain is released to be
 * carried out, and then undone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/drops_special_b.h"
#include "drops_b_table.h"

namespace {

using namespace drops_b_test;

constexpr int FlipFlopGame = 37;  // stock 0, waste 1, tableau 2..7, foundations 8..15
constexpr int SirTommyGame = 38;  // stock 0, waste 1, tableau 2..5, foundations 6..9
constexpr int StrategyGame = 39;  // stock 0, waste 1, tableau 2..9, foundations 10..13

using FlipFlopTest = DropTable;
using SirTommyTest = DropTable;
using StrategyTest = DropTable;

// The source decides whether a column takes a card: the King of clubs is accepted from pile 1,
// even over a Three, and refused from column 3 although column 2 is then empty.
TEST_F(FlipFlopTest, TableauTakesWasteCardsAndFoundationsBuildInSuit) {
  const std::vector<PileCards> aceHome = {{8, {{Ace, Hearts}}}};
  const std::vector<DropCase> cases = {
      {"any waste card onto a column", {{2, {{Three, Clubs}}}}, 1, {{King, Clubs}}, 2, true},
      {"a column card onto a column", {}, 3, {{King, Clubs}}, 2, false},
      {"a waste card back onto the stock", {}, 1, {{King, Clubs}}, 0, false},
      {"one higher in suit from the waste", aceHome, 1, {{Two, Hearts}}, 8, true, 1},
      {"one higher in suit from a column", aceHome, 3, {{Two, Hearts}}, 8, true, 1},
      {"two higher", aceHome, 1, {{Three, Hearts}}, 8, false},
      {"two cards", aceHome, 3, {{Three, Hearts}, {Two, Hearts}}, 8, false},
  };
  runCases(FlipFlopGame, dropFlipFlop, cases);

  select(FlipFlopGame);
  lay(8, {{Ace, Hearts}});
  // The rows above accept this same Two on the Ace, so the busy mark alone causes the refusal.
  pile(8)->busy = 1;
  EXPECT_FALSE(offer(dropFlipFlop, drag(1, {{Two, Hearts}}, 8))) << "a busy foundation";
}

TEST_F(FlipFlopTest, TurningACardOverBarsTheTurnUnderOnceAndUndoesExactly) {
  select(FlipFlopGame);
  Card* first = lay(2, {{Four, Clubs, true}});
  Card* second = lay(3, {{Nine, Hearts, true}});
  Card* covered = lay(4, {{Two, Spades, true}});
  // Covers the face-down Two, so the first request below fails just for not naming the top card.
  lay(4, {{Six, Hearts}});
  Pile* stock = pile(0);

  EXPECT_FALSE(offer(dropFlipFlop, turnOverRequest(4, covered))) << "not the top card";

  const TableState start = state();
  Move* request = turnOverRequest(2, first);
  ChainPtr chain = offer(dropFlipFlop, request);
  ASSERT_TRUE(chain);
  EXPECT_EQ(kinds(chain.get()), (std::vector<MoveKind>{PileCountUp, FlipCard}));
  // The request comes second, behind the record that sets the bar; passes has gone up before the
  // chain is carried out.
  EXPECT_EQ(chain->next, request);
  EXPECT_EQ(stock->passes, 1);
  carryOutTurnOver(chain.release(), first);

  // A second turn-over finds the bar set: nothing to record, so undoing it
  // leaves the bar standing.
  const TableState barred = state();
  request = turnOverRequest(3, second);
  chain = offer(dropFlipFlop, request);
  ASSERT_EQ(chain.get(), request);
  EXPECT_EQ(stock->passes, 1);
  carryOutTurnOver(chain.release(), second);
  expectOneUndo(barred);

  table->undo();
  table->undo();
  EXPECT_EQ(state(), start);
}

// Suit plays no part here, so the Two of spades goes on the Ace of hearts. A King ends the
// foundation: no Ace follows it.
TEST_F(SirTommyTest, ColumnsTakeWasteCardsAndFoundationsBuildUpInAnySuit) {
  const std::vector<DropCase> cases = {
      {"any waste card onto a column", {{2, {{Three, Clubs}}}}, 1, {{Nine, Hearts}}, 2, true},
      {"a column card onto a column", {}, 3, {{Nine, Hearts}}, 2, false},
      {"onto the waste", {}, 3, {{Nine, Hearts}}, 1, false},
      {"onto the stock", {}, 1, {{Nine, Hearts}}, 0, false},
      {"an Ace home", {}, 3, {{Ace, Hearts}}, 6, true, 1},
      {"a Two onto an empty foundation", {}, 3, {{Two, Hearts}}, 6, false},
      {"one higher of another suit", {{6, {{Ace, Hearts}}}}, 1, {{Two, Spades}}, 6, true, 1},
      {"two higher", {{6, {{Ace, Hearts}}}}, 1, {{Three, Spades}}, 6, false},
      {"an Ace on a King does not wrap", {{6, {{King, Hearts}}}}, 1, {{Ace, Spades}}, 6, false},
  };
  runCases(SirTommyGame, dropSirTommy, cases);
}

// Aces don't wait for the layout to finish, but a Two needs both stock and waste empty. The
// refused Twos come from column 2 with a Five on just one of those piles, which shows that either
// pile bars the drop by itself.
TEST_F(StrategyTest, OnlyAcesGoHomeUntilEveryCardIsLaidOut) {
  const std::vector<PileCards> aceHome = {{10, {{Ace, Hearts}}}};
  const std::vector<PileCards> aceHomeStockLeft = {{10, {{Ace, Hearts}}}, {0, {{Five, Clubs}}}};
  const std::vector<PileCards> aceHomeWasteLeft = {{10, {{Ace, Hearts}}}, {1, {{Five, Clubs}}}};
  const std::vector<DropCase> cases = {
      {"a waste card onto a column", {{2, {{Three, Clubs}}}}, 1, {{Nine, Hearts}}, 2, true},
      {"a column card onto a column", {}, 3, {{Nine, Hearts}}, 2, false},
      {"a column card onto the waste", {}, 3, {{Nine, Hearts}}, 1, false},
      {"an Ace home while the stock holds cards", {{0, {{Five, Clubs}}}}, 1, {{Ace, Hearts}}, 10, true, 1},
      {"a Two home while the stock holds cards", aceHomeStockLeft, 2, {{Two, Hearts}}, 10, false},
      {"a Two home while the waste holds cards", aceHomeWasteLeft, 2, {{Two, Hearts}}, 10, false},
      {"a Two home once all is laid out", aceHome, 2, {{Two, Hearts}}, 10, true, 1},
      {"one higher of another suit", aceHome, 2, {{Two, Spades}}, 10, false},
      {"a Two onto an empty foundation", {}, 2, {{Two, Spades}}, 11, false},
  };
  runCases(StrategyGame, dropStrategy, cases);
}

}  // namespace
