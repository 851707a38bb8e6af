/*
 * Offers drags and turn-overs to dropSeahaven, dropSevenDevils and dropPolyandry and compares the
 * answers with the rules. Most positions are rows for runCases, addressed by pile number.
 * Positions that need filled columns, a full foundation, face-down cards or a check of the single
 * records are laid by hand after select. offer answers null for a refusal; otherwise the chain can
 * be inspected, released to carryOut, and undone as one step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/drops_special_b.h"
#include "drops_b_table.h"

namespace {

using namespace drops_b_test;

constexpr int PolyandryGame = 24;
constexpr int SeahavenWideGame = 27, SeahavenNarrowGame = 28;
constexpr int SevenDevilsGame = 29;

using SeahavenTest = DropTable;
using SevenDevilsTest = DropTable;
using PolyandryTest = DropTable;

// Cells 0..3; two tableau piles and a foundation of the game.
struct Towers {
  int game, tableau, other, foundation;
};
// The foundation tried is pile 14 in one game and pile 12 in the other, so a rule tied to one
// fixed pile number would fail in one of them.
const Towers towers[] = {{SeahavenWideGame, 4, 5, 14}, {SeahavenNarrowGame, 4, 5, 12}};

TEST_F(SeahavenTest, SingleCardsAndRunsWithinTheFreeCells) {
  for (const Towers& g : towers) {
    const int t = g.tableau, o = g.other, f = g.foundation;
    // Cells 1 and 2 stay free. That lets a column take two cards by way of the cells plus one
    // moved directly: Eight to Six fits on the Nine, Eight to Five is one card too many.
    const std::vector<PileCards> twoCellsTaken = {{0, {{Two, Clubs}}}, {3, {{Two, Spades}}}, {t, {{Nine, Hearts}}}};
    // A run dropped on a cell needs a cell for every card, without the extra one a column allows:
    // with two cells free, Eight and Seven are taken but Eight to Six is refused. A run going home
    // scores per card, hence 3 for Two to Four.
    const std::vector<DropCase> cases = {
        {"a card onto an empty cell", {}, o, {{Five, Hearts}}, 1, true},
        {"a card onto a taken cell", {{1, {{Two, Clubs}}}}, o, {{Five, Hearts}}, 1, false},
        {"one lower in suit", {{t, {{Six, Hearts}}}}, o, {{Five, Hearts}}, t, true},
        {"one lower of another suit", {{t, {{Six, Hearts}}}}, o, {{Five, Diamonds}}, t, false},
        {"two lower", {{t, {{Seven, Hearts}}}}, o, {{Five, Hearts}}, t, false},
        {"a King on an Ace does not wrap", {{t, {{Ace, Hearts}}}}, o, {{King, Hearts}}, t, false},
        {"a King onto an empty column", {}, o, {{King, Hearts}}, t, true},
        {"a Queen onto an empty column", {}, o, {{Queen, Hearts}}, t, false},
        {"an Ace home", {}, o, {{Ace, Hearts}}, f, true, 1},
        {"a Two onto an empty foundation", {}, o, {{Two, Hearts}}, f, false},
        {"one higher home", {{f, {{Ace, Hearts}}}}, o, {{Two, Hearts}}, f, true, 1},
        {"one higher of another suit", {{f, {{Ace, Hearts}}}}, o, {{Two, Spades}}, f, false},
        {"three cards with two free cells", twoCellsTaken, o, {{Eight, Hearts}, {Seven, Hearts}, {Six, Hearts}}, t,
         true},
        {"four cards with two free cells", twoCellsTaken, o,
         {{Eight, Hearts}, {Seven, Hearts}, {Six, Hearts}, {Five, Hearts}}, t, false},
        {"a run out of suit", twoCellsTaken, o, {{Eight, Hearts}, {Seven, Spades}}, t, false},
        {"a King-led run onto an empty column", {}, o, {{King, Spades}, {Queen, Spades}}, t, true},
        {"a Queen-led run onto an empty column", {}, o, {{Queen, Spades}, {Jack, Spades}}, t, false},
        {"a run home card by card", {{f, {{Ace, Hearts}}}}, o, {{Four, Hearts}, {Three, Hearts}, {Two, Hearts}}, f,
         true, 3},
        {"a run home from an Ace", {}, o, {{Two, Hearts}, {Ace, Hearts}}, f, true, 2},
        {"two cards onto an empty cell, two cells free", twoCellsTaken, o, {{Eight, Clubs}, {Seven, Clubs}}, 1,
         true},
        {"three cards onto an empty cell, two cells free", twoCellsTaken, o,
         {{Eight, Clubs}, {Seven, Clubs}, {Six, Clubs}}, 1, false},
    };
    runCases(g.game, dropSeahaven, cases);
  }
}

TEST_F(SeahavenTest, RunDroppedOnACellSpreadsOverTheFreeCellsAndUndoesAsOne) {
  select(SeahavenWideGame);
  lay(0, {{Two, Clubs}});
  // The Jack lies under the run and has to stay behind, which is the count of 1 checked at the
  // end.
  lay(4, {{Jack, Diamonds}, {Nine, Spades}, {Eight, Spades}, {Seven, Spades}});
  const TableState before = state();
  // The pointers are saved now because carrying out the chain takes these cards off pile 4.
  Card* nine = pile(4)->cards[1];
  Card* eight = pile(4)->cards[2];
  Card* seven = pile(4)->cards[3];

  // Lifts three cards from pile 4 and drops them on cell 2. Cell 0 is taken, so the run needs all
  // three cells that are left.
  ChainPtr chain = offer(dropSeahaven, lift(4, 3, 2));
  ASSERT_TRUE(chain);
  // The grabbed Nine to the cell it was dropped on, the Eight and the Seven
  // to the lowest cells still free.
  EXPECT_EQ(kinds(chain.get()), (std::vector<MoveKind>{MoveCards, MoveCards, MoveCards}));
  EXPECT_EQ(targets(chain.get()), (std::vector<int>{2, 1, 3}));
  // Moving to the cells earns nothing, which is also why the chain has no ScoreUp record.
  EXPECT_EQ(table->score, 0);
  carryOut(chain.release());
  EXPECT_EQ(contents(1), std::vector<Card*>{eight});
  EXPECT_EQ(contents(2), std::vector<Card*>{nine});
  EXPECT_EQ(contents(3), std::vector<Card*>{seven});
  EXPECT_EQ(pile(4)->count, 1);
  // The drop made three records, yet one undo has to bring all three cards back.
  expectOneUndo(before);
}

TEST_F(SevenDevilsTest, DropsOntoColumnsFoundationsAndTheDevil) {
  constexpr int Devil = 9;
  // The devil's pile takes no card and gives its own to a foundation but not to a column: the Five
  // of hearts goes on the black Six from the waste and is refused from pile 9. Foundations take
  // single cards, so Three and Two together are refused although the Two alone would fit.
  const std::vector<DropCase> cases = {
      {"other colour one lower", {{2, {{Six, Spades}}}}, 1, {{Five, Hearts}}, 2, true},
      {"same colour one lower", {{2, {{Six, Spades}}}}, 1, {{Five, Clubs}}, 2, false},
      {"a King on an Ace does not wrap", {{2, {{Ace, Spades}}}}, 1, {{King, Hearts}}, 2, false},
      {"any card onto an empty column", {}, 1, {{Seven, Diamonds}}, 2, true},
      {"the devil's card onto a column", {{2, {{Six, Spades}}}}, Devil, {{Five, Hearts}}, 2, false},
      {"the devil's Ace home", {}, Devil, {{Ace, Hearts}}, 10, true, 1},
      {"onto the devil", {}, 2, {{Five, Hearts}}, Devil, false},
      {"onto the waste", {}, 2, {{Five, Hearts}}, 1, false},
      {"onto the stock", {}, 2, {{Five, Hearts}}, 0, false},
      {"a Two onto an empty foundation", {}, 1, {{Two, Hearts}}, 10, false},
      {"one higher home", {{10, {{Ace, Hearts}}}}, 1, {{Two, Hearts}}, 10, true, 1},
      {"one higher of another suit", {{10, {{Ace, Hearts}}}}, 1, {{Two, Diamonds}}, 10, false},
      {"two cards home", {{10, {{Ace, Hearts}}}}, 3, {{Three, Hearts}, {Two, Hearts}}, 10, false},
  };
  runCases(SevenDevilsGame, dropSevenDevils, cases);
}

TEST_F(SevenDevilsTest, AnEmptyDevilCountsAsAFreeSpace) {
  struct Case {
    const char* what;
    bool devilEmpty;
    int runLength;
    bool legal;
  };
  // Without a free space one card can move, and one free space raises that to two. The empty devil
  // therefore allows the pair but not three cards.
  const Case cases[] = {
      {"two cards, no free space", false, 2, false},
      {"two cards, the devil empty", true, 2, true},
      {"three cards, the devil empty", true, 3, false},
  };
  const CardSpec run[] = {{Five, Hearts}, {Four, Spades}, {Three, Hearts}};
  for (const Case& c : cases) {
    select(SevenDevilsGame);
    lay(2, {{Six, Spades}});
    if (!c.devilEmpty) lay(9, {{Ten, Clubs}});
    // Column 3 is left out because the drag starts there. Filling the other columns leaves the
    // devil as the only place that could count as free.
    fillEmpty(2, 8, {3});
    // Takes the run from its bottom end, so both lengths start with the Five that has to land on
    // the Six.
    ChainPtr chain = offer(dropSevenDevils, drag(3, std::vector<CardSpec>(run, run + c.runLength), 2));
    EXPECT_EQ(chain != nullptr, c.legal) << c.what;
  }
}

TEST_F(SevenDevilsTest, OnlyTheTopCardIsTurnedOver) {
  select(SevenDevilsGame);
  Card* lower = lay(2, {{Four, Clubs, true}});
  Card* top = lay(2, {{Nine, Hearts, true}});
  // This chain is not carried out, so the Nine still covers the Four when the next request is
  // made.
  EXPECT_TRUE(offer(dropSevenDevils, turnOverRequest(2, top)));
  EXPECT_FALSE(offer(dropSevenDevils, turnOverRequest(2, lower)));
}

TEST_F(PolyandryTest, FoundationsTakeTheirSuitFromTheTableauOnly) {
  // Piles 1..3 and 5..8 build down, pile 4 up; the tableau is 9..24.
  const std::vector<DropCase> cases = {
      {"a Ten of clubs onto an empty foundation", {}, 9, {{Ten, Clubs}}, 1, true, 1},
      {"a Ten of hearts onto an empty foundation", {}, 9, {{Ten, Hearts}}, 1, false},
      {"a Nine onto an empty foundation", {}, 9, {{Nine, Clubs}}, 1, false},
      {"one lower in suit", {{1, {{Ten, Clubs}}}}, 9, {{Nine, Clubs}}, 1, true, 1},
      {"one lower of another suit", {{1, {{Ten, Clubs}}}}, 9, {{Nine, Diamonds}}, 1, false},
      {"one higher on a falling foundation", {{1, {{Ten, Clubs}}}}, 9, {{Jack, Clubs}}, 1, false},
      {"a King on an Ace wraps", {{6, {{Ace, Spades}}}}, 9, {{King, Spades}}, 6, true, 1},
      {"one higher on the rising foundation", {{4, {{Queen, Hearts}}}}, 9, {{King, Hearts}}, 4, true, 1},
      {"one lower on the rising foundation", {{4, {{Queen, Hearts}}}}, 9, {{Jack, Hearts}}, 4, false},
      {"an Ace on a King wraps going up", {{4, {{King, Hearts}}}}, 9, {{Ace, Hearts}}, 4, true, 1},
      {"the Jack of hearts' foundation builds down", {{5, {{Jack, Hearts}}}}, 9, {{Ten, Hearts}}, 5, true, 1},
      {"from the stock", {{1, {{Ten, Clubs}}}}, 0, {{Nine, Clubs}}, 1, false},
      {"onto a tableau pile", {{10, {{Ten, Clubs}}}}, 9, {{Nine, Clubs}}, 10, false},
      {"two cards", {{1, {{Ten, Clubs}}}}, 9, {{Nine, Clubs}, {Eight, Clubs}}, 1, false},
  };
  runCases(PolyandryGame, dropPolyandry, cases);
}

TEST_F(PolyandryTest, AFullFoundationTakesNoFourteenthCard) {
  select(PolyandryGame);
  // Ten down to Jack with wrap: thirteen cards, topped by the Jack.
  std::vector<CardSpec> full;
  // Ten has rank 9. At k = 10 the sum is 9 - 10 + 13 = 12, the King after the Ace, and k = 12
  // gives 10, the Jack. Adding 13 keeps the left side of % from going negative.
  for (int k = 0; k < 13; ++k) full.push_back({(Ten - k + 13) % 13, Clubs});
  lay(1, full);
  // A Ten is next below the Jack and of the right suit, so only the count of thirteen can refuse
  // it.
  EXPECT_FALSE(offer(dropPolyandry, drag(9, {{Ten, Clubs}}, 1)));
  // Taking the Jack off leaves twelve cards topped by the Queen, so a Jack fits again as the
  // thirteenth.
  pile(1)->pop();
  EXPECT_TRUE(offer(dropPolyandry, drag(9, {{Jack, Clubs}}, 1)));
}

TEST_F(PolyandryTest, TurnOverIsAlwaysGranted) {
  select(PolyandryGame);
  Card* c = lay(9, {{Five, Clubs, true}});
  Move* request = turnOverRequest(9, c);
  ChainPtr chain = offer(dropPolyandry, request);
  // The chain starts with the request itself: no record is put in front of it.
  EXPECT_EQ(chain.get(), request);
}

}  // namespace
