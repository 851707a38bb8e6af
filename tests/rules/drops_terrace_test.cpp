/*
 * Checks the drop rules of a game whose first move picks the base rank for the foundations. The
 * stock's passes field holds the phase: 0 before the choice, 1 after it, 2 after the redeal. deal
 * sets up phase 0, while play and afterChoice jump straight to a later phase by laying the base
 * card and setting passes. The tests then offer drags to dropTerrace and look at the verdict, or
 * carry the whole chain out and undo it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/drops_special_b.h"
#include "drops_b_table.h"

namespace {

using namespace drops_b_test;

// Stock 0, waste 1, tableau 2..10, foundations 11..18, terrace 19.
constexpr int TerraceGame = 41;
constexpr int Stock = 0, Waste = 1, FirstFoundation = 11, Terrace = 19;

class TerraceTest : public DropTable {
 protected:
  // As dealt: the terrace, a card on each of piles 2..5, the phase 0.
  void deal() {
    // select empties the piles, so deal can be called again for the next case.
    select(TerraceGame);
    lay(Terrace, {{Two, Clubs}, {Nine, Diamonds}, {Jack, Spades}});
    lay(2, {{Five, Clubs}});
    lay(3, {{Eight, Hearts}});
    lay(4, {{Queen, Spades}});
    lay(5, {{Three, Diamonds}});
    lay(Stock, {{Ace, Hearts}, {Four, Spades}, {Six, Clubs}, {Ten, Hearts}, {King, Diamonds}, {Seven, Spades},
                {Two, Hearts}, {Nine, Clubs}});
  }
  // After the base was chosen: foundation 11 holds the base card, phase 1
  // (2 after the redeal).
  void afterChoice(int baseRank, int phase = 1) {
    // The base card is a club, so rows that build on this foundation have to lift clubs.
    lay(FirstFoundation, {{baseRank, Clubs}});
    pile(Stock)->passes = phase;
  }
  void play(int baseRank, int phase = 1) {
    select(TerraceGame);
    afterChoice(baseRank, phase);
  }
};

TEST_F(TerraceTest, ChoosingTheBaseStartsTheFirstFoundationAndDealsTheColumns) {
  deal();
  const TableState before = state();
  // Saved before the drop because the chain takes six of these eight cards away; index 7 is the
  // top card.
  const std::vector<Card*> stock = contents(Stock);  // bottom first
  Card* chosen = pile(3)->cards[0];

  // Dropped on any foundation, the chosen card lands on the first one.
  ChainPtr chain = offer(dropTerrace, lift(3, 1, 15));
  ASSERT_TRUE(chain);
  // One record raises the phase, six deal from the stock, and the scored move takes the chosen
  // card home. The seven targets below belong to the MoveCards records, with the emptied column 3
  // next to last.
  EXPECT_EQ(kinds(chain.get()), (std::vector<MoveKind>{PileCountUp, MoveCards, MoveCards, MoveCards, MoveCards,
                                                       MoveCards, MoveCards, ScoreUp, MoveCards}));
  EXPECT_EQ(targets(chain.get()), (std::vector<int>{10, 9, 8, 7, 6, 3, FirstFoundation}));
  // Phase and score are already raised when offer returns; the cards themselves wait for carryOut.
  EXPECT_EQ(pile(Stock)->passes, 1);
  EXPECT_EQ(table->score, 1);

  carryOut(chain.release());
  EXPECT_EQ(contents(FirstFoundation), std::vector<Card*>{chosen});
  EXPECT_EQ(pile(15)->count, 0);
  // The stock's top card refills the emptied column, the next ones go to 6..10.
  EXPECT_EQ(contents(3), std::vector<Card*>{stock[7]});
  // The index 12 - i goes down through the stock: pile 6 gets index 6, the Two of hearts, and pile
  // 10 gets index 2, the Six of clubs.
  for (int i = 6; i <= 10; ++i) EXPECT_EQ(contents(i), std::vector<Card*>{stock[static_cast<size_t>(12 - i)]}) << i;
  EXPECT_EQ(pile(Stock)->count, 2);
  expectOneUndo(before);
}

TEST_F(TerraceTest, BeforeTheChoiceOnlyADealtColumnCardGoesHome) {
  struct Case {
    const char* what;
    int source, target;
  };
  const Case cases[] = {
      {"a column card onto another column", 2, 6},
      {"a terrace card onto a foundation", Terrace, 12},
      {"a waste card onto a foundation", Waste, 12},
  };
  for (const Case& c : cases) {
    deal();
    // deal leaves the waste empty, so this case needs a card to lift.
    if (c.source == Waste) lay(Waste, {{Four, Hearts}});
    EXPECT_FALSE(offer(dropTerrace, lift(c.source, 1, c.target))) << c.what;
  }
}

TEST_F(TerraceTest, AfterTheChoiceFoundationsContinueFromTheBaseRank) {
  const std::vector<DropCase> cases = {
      {"the base rank onto an empty foundation", {}, 2, {{Five, Hearts}}, 12, true, 1},
      {"another rank onto an empty foundation", {}, 2, {{Six, Hearts}}, 12, false},
      {"one higher in suit", {}, 2, {{Six, Clubs}}, FirstFoundation, true, 1},
      {"one higher of another suit", {}, 2, {{Six, Hearts}}, FirstFoundation, false},
      {"a terrace card home while the stock holds cards", {{Stock, {{Ten, Spades}}}}, Terrace, {{Six, Clubs}},
       FirstFoundation, true, 1},
      {"two cards home", {{3, {{Nine, Spades}}}}, 2, {{Seven, Clubs}, {Six, Clubs}}, FirstFoundation, false},
  };
  // afterChoice is used instead of play because runCases is already told which game to select.
  runCases(TerraceGame, dropTerrace, cases, [this] { afterChoice(Five); });

  // Building wraps from King to Ace, and stops at thirteen cards.
  play(Five);
  // Five has rank 4, so k = 9 gives 0, the Ace, and k = 12 gives 3, the Four. A Five would come
  // next in turn, which leaves the thirteen-card cap as the only reason to refuse it.
  for (int k = 1; k < 13; ++k) lay(FirstFoundation, {{(Five + k) % 13, Clubs}});
  ASSERT_EQ(pile(FirstFoundation)->count, 13);
  EXPECT_FALSE(offer(dropTerrace, drag(2, {{Five, Clubs}}, FirstFoundation))) << "a fourteenth card";
  pile(FirstFoundation)->pop();
  EXPECT_TRUE(offer(dropTerrace, drag(2, {{Four, Clubs}}, FirstFoundation))) << "the thirteenth card";
  play(Five);
  lay(12, {{King, Hearts}});
  EXPECT_TRUE(offer(dropTerrace, drag(2, {{Ace, Hearts}}, 12))) << "an Ace on a King";
}

TEST_F(TerraceTest, ColumnsBuildDownInAlternateColoursWithWrap) {
  struct Case {
    const char* what;
    int phase;
    std::vector<PileCards> layout;
    int source;
    std::vector<CardSpec> lifted;
    int target;
    bool legal;
  };
  // The two rows with a Ten on stock or waste show that either pile holds the terrace back from
  // the columns, even from an empty one. Going home is not held back that way, as the test above
  // shows.
  const std::vector<Case> cases = {
      {"other colour one lower", 1, {{3, {{Five, Spades}}}}, Waste, {{Four, Hearts}}, 3, true},
      {"same colour one lower", 1, {{3, {{Five, Spades}}}}, Waste, {{Four, Clubs}}, 3, false},
      {"a King on an Ace", 1, {{3, {{Ace, Spades}}}}, Waste, {{King, Hearts}}, 3, true},
      {"any card onto an empty column", 1, {}, Waste, {{Nine, Hearts}}, 3, true},
      {"the same after the redeal", 2, {{3, {{Five, Spades}}}}, Waste, {{Four, Hearts}}, 3, true},
      {"a terrace card while the stock holds cards", 1, {{Stock, {{Ten, Spades}}}}, Terrace, {{Nine, Hearts}}, 3,
       false},
      {"a terrace card while the waste holds cards", 1, {{Waste, {{Ten, Spades}}}}, Terrace, {{Nine, Hearts}}, 3,
       false},
      {"a terrace card once stock and waste are used up", 1, {}, Terrace, {{Nine, Hearts}}, 3, true},
      {"onto the terrace", 1, {}, 2, {{Nine, Hearts}}, Terrace, false},
      {"onto the waste", 1, {}, 2, {{Nine, Hearts}}, Waste, false},
      {"onto the stock", 1, {}, 2, {{Nine, Hearts}}, Stock, false},
  };
  for (const Case& c : cases) {
    // Starts each case from an empty table with the base chosen, so no layout leaks into the next
    // one.
    play(Jack, c.phase);
    for (const PileCards& p : c.layout) lay(p.pile, p.cards);
    ChainPtr chain = offer(dropTerrace, drag(c.source, c.lifted, c.target));
    EXPECT_EQ(chain != nullptr, c.legal) << c.what;
  }
}

TEST_F(TerraceTest, RunsNeedFreeColumns) {
  const std::vector<CardSpec> run = {{Four, Hearts}, {Three, Spades}};
  for (bool freeColumn : {false, true}) {
    play(Jack);
    lay(3, {{Five, Spades}});
    // Column 4 is left out as the source of the drag and column 5 as the one free column. With 5
    // filled as well, the two-card run has no free space and is refused, so the source must not
    // count as one.
    fillEmpty(2, 10, {4, 5});
    if (!freeColumn) lay(5, {{Queen, Hearts}});
    ChainPtr chain = offer(dropTerrace, drag(4, run, 3));
    EXPECT_EQ(chain != nullptr, freeColumn) << (freeColumn ? "one free column" : "no free column");
  }
}

}  // namespace
