/*
 * Tests the drop rules of games that build long descending runs, mostly with a full run of
 * thirteen cards leaving for a discard pile or foundation. A case lists the piles already laid,
 * the source pile, the lifted cards from the bottom up, the target, whether the drop is legal and,
 * where points are due, the score. Most tests hand such lists to runCases; those that need free
 * piles counted, cards turned or an undo checked drive the table directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/drops_special_b.h"
#include "drops_b_table.h"

namespace {

using namespace drops_b_test;

constexpr int CurdsAndWheyGame = 31;  // tableau 0..12
constexpr int MicrobeGame = 32;       // stock 0, tableau 1..11, foundation 12
constexpr int MrsMopGame = 33;        // tableau 0..12, discard 13
constexpr int ScorpionGame = 34;      // stock 0, tableau 1..7
constexpr int SpiderGame = 35;        // stock 0, discard 1, tableau 2..11
constexpr int WillOWispGame = 36;     // stock 0, discard 1, tableau 2..8

using CurdsAndWheyTest = DropTable;
using MicrobeTest = DropTable;
using MrsMopTest = DropTable;
using ScorpionTest = DropTable;
using SpiderTest = DropTable;

// Two kinds of group may move: a run in one suit or cards of equal rank. Either may land on its
// own rank in any suit, but going one lower needs the same suit. A mixed Seven and Six is neither
// kind, so it fails even on a Seven. An empty pile wants a King at the bottom of the group.
TEST_F(CurdsAndWheyTest, EqualRanksPileUpInAnySuits) {
  const std::vector<PileCards> sevenOfHearts = {{0, {{Seven, Hearts}}}};
  const std::vector<DropCase> cases = {
      {"one lower in suit", sevenOfHearts, 1, {{Six, Hearts}}, 0, true},
      {"one lower of another suit", sevenOfHearts, 1, {{Six, Spades}}, 0, false},
      {"a Seven on a Seven of another suit", sevenOfHearts, 1, {{Seven, Spades}}, 0, true},
      {"a group of Sevens", sevenOfHearts, 1, {{Seven, Spades}, {Seven, Diamonds}}, 0, true},
      {"a suit run onto its own rank", {{0, {{Six, Spades}}}}, 1, {{Six, Hearts}, {Five, Hearts}}, 0, true},
      {"a mixed run onto its own rank", sevenOfHearts, 1, {{Seven, Diamonds}, {Six, Spades}}, 0, false},
      {"a King onto an empty pile", {}, 1, {{King, Clubs}}, 0, true},
      {"a group of Kings onto an empty pile", {}, 1, {{King, Clubs}, {King, Hearts}}, 0, true},
      {"a King-led suit run onto an empty pile", {}, 1, {{King, Clubs}, {Queen, Clubs}}, 0, true},
      {"a Queen onto an empty pile", {}, 1, {{Queen, Clubs}}, 0, false},
  };
  runCases(CurdsAndWheyGame, dropCurdsAndWhey, cases);
}

TEST_F(MicrobeTest, AWholeAlternatingRunGoesHomeForThirteenPoints) {
  std::vector<CardSpec> alternating = kingToAce(Spades, Hearts);
  // Counting from the King at index 0, the Seven is at index 6 and the red Eight at index 5, so
  // changing one suit breaks the run there and leaves the ranks intact.
  std::vector<CardSpec> broken = alternating;
  broken[6].suit = Diamonds;  // a red Seven on a red Eight
  // Leaves off the Ace, so the run is still in order and fails on its length alone.
  std::vector<CardSpec> twelve(alternating.begin(), alternating.end() - 1);
  const std::vector<DropCase> cases = {
      {"King to Ace in alternating colours", {}, 1, alternating, 12, true, 13},
      {"a colour break", {}, 1, broken, 12, false},
      {"twelve cards", {}, 1, twelve, 12, false},
      {"a single Ace", {}, 1, {{Ace, Hearts}}, 12, false},
      {"onto the stock", {}, 1, {{Ace, Hearts}}, 0, false},
      {"other colour one lower in the tableau", {{2, {{Six, Spades}}}}, 1, {{Five, Hearts}}, 2, true},
      {"same colour one lower in the tableau", {{2, {{Six, Spades}}}}, 1, {{Five, Clubs}}, 2, false},
  };
  runCases(MicrobeGame, dropMicrobe, cases);

  select(MicrobeGame);
  // Laid face down, since turning over is a request of its own with no target pile.
  Card* top = lay(3, {{Four, Clubs, true}});
  EXPECT_TRUE(offer(dropMicrobe, turnOverRequest(3, top))) << "the top card is turned over";
}

// A run may change suit as often as there are free piles. Nine of hearts and Eight of spades
// change once and need one; three suits change twice, so one free pile is too few. Free piles help
// neither a gap in rank nor a mixed run on its way to the discard pile, as the rows with four of
// them show.
TEST_F(MrsMopTest, RunsChangeSuitAsOftenAsTheFreePilesAllow) {
  struct Case {
    const char* what;
    int emptyPiles;  // left empty besides the source
    std::vector<CardSpec> lifted;
    int target;
    bool legal;
    int score = 0;
  };
  // The runs are laid on a Ten of clubs.
  const std::vector<CardSpec> oneSuit = {{Nine, Hearts}, {Eight, Hearts}, {Seven, Hearts}, {Six, Hearts}, {Five, Hearts}};
  const std::vector<CardSpec> twoSuits = {{Nine, Hearts}, {Eight, Spades}};
  const std::vector<Case> cases = {
      {"a one-suit run, no free pile", 0, oneSuit, 1, true},
      {"two suits, no free pile", 0, twoSuits, 1, false},
      {"two suits, one free pile", 1, twoSuits, 1, true},
      {"three suits, one free pile", 1, {{Nine, Clubs}, {Eight, Hearts}, {Seven, Spades}}, 1, false},
      {"a gap in the run", 4, {{Nine, Hearts}, {Seven, Hearts}}, 1, false},
      {"a whole suit to the discard pile", 0, kingToAce(Diamonds), 13, true, 13},
      {"a whole run of mixed suits to the discard pile", 4, kingToAce(Diamonds, Spades), 13, false},
      {"a single card to the discard pile", 0, {{Ace, Diamonds}}, 13, false},
  };
  for (const Case& c : cases) {
    select(MrsMopGame);
    lay(1, {{Ten, Clubs}});
    // Piles 2..12 hold a card except the first emptyPiles of them.
    fillEmpty(2 + c.emptyPiles, 12);
    ChainPtr chain = offer(dropMrsMop, drag(0, c.lifted, c.target));
    EXPECT_EQ(chain != nullptr, c.legal) << c.what;
    // A refused drop gives no chain, and the score is compared just for legal ones.
    if (chain) {
      EXPECT_EQ(table->score, c.score) << c.what;
    }
  }
}

// The grabbed card alone decides: it must be face up and one lower in suit than the target's top
// card, or a King for an empty pile. Whatever lies on it comes along, such as a Nine of clubs on a
// Five of hearts.
TEST_F(ScorpionTest, AnyGroupMovesWithTheGrabbedCard) {
  const std::vector<PileCards> sixOfHearts = {{2, {{Six, Hearts}}}};
  const std::vector<DropCase> cases = {
      {"one lower in suit, with unrelated cards above", sixOfHearts, 1,
       {{Five, Hearts}, {Nine, Clubs}, {Two, Diamonds}}, 2, true},
      {"one lower of another suit", sixOfHearts, 1, {{Five, Diamonds}}, 2, false},
      {"a King on an Ace does not wrap", {{2, {{Ace, Hearts}}}}, 1, {{King, Hearts}}, 2, false},
      {"a face-down grabbed card", sixOfHearts, 1, {{Five, Hearts, true}, {Nine, Clubs}}, 2, false},
      {"a King onto an empty pile", {}, 1, {{King, Spades}, {Three, Hearts}}, 2, true},
      {"a Queen onto an empty pile", {}, 1, {{Queen, Spades}}, 2, false},
      {"onto the stock", {}, 1, {{Queen, Spades}}, 0, false},
  };
  runCases(ScorpionGame, dropScorpion, cases);
}

TEST_F(ScorpionTest, OnlyTheTopCardIsTurnedOver) {
  select(ScorpionGame);
  // Both cards are face down, so position is the one thing that sets the two requests apart.
  Card* lower = lay(1, {{Four, Clubs, true}});
  Card* top = lay(1, {{Nine, Hearts, true}});
  EXPECT_TRUE(offer(dropScorpion, turnOverRequest(1, top)));
  EXPECT_FALSE(offer(dropScorpion, turnOverRequest(1, lower)));
}

// Suits are ignored in the tableau, where a run needs face-up cards descending by one, and matter
// at the discard pile, which takes thirteen cards of one suit. The twelve-card row drops the King,
// so it runs from Queen to Ace.
TEST_F(SpiderTest, RunsBuildDownInAnySuitsInBothGames) {
  const std::vector<PileCards> sixOfHearts = {{3, {{Six, Hearts}}}};
  const std::vector<CardSpec> clubs = kingToAce(Clubs);
  const std::vector<DropCase> cases = {
      {"one lower of another suit", sixOfHearts, 2, {{Five, Spades}}, 3, true},
      {"two lower", sixOfHearts, 2, {{Four, Spades}}, 3, false},
      {"a King on an Ace does not wrap", {{3, {{Ace, Hearts}}}}, 2, {{King, Hearts}}, 3, false},
      {"onto a face-down card", {{3, {{Six, Hearts, true}}}}, 2, {{Five, Spades}}, 3, false},
      {"a mixed run", sixOfHearts, 2, {{Five, Spades}, {Four, Diamonds}}, 3, true},
      {"a run with a gap", sixOfHearts, 2, {{Five, Spades}, {Three, Diamonds}}, 3, false},
      {"a run with a face-down card", sixOfHearts, 2, {{Five, Spades, true}, {Four, Diamonds}}, 3, false},
      {"any run onto an empty pile", {}, 2, {{Nine, Spades}, {Eight, Diamonds}}, 3, true},
      {"onto the stock", {}, 2, {{Nine, Spades}}, 0, false},
      {"a whole suit to the discard pile", {}, 2, kingToAce(Clubs), 1, true, 13},
      {"a whole run of mixed suits to the discard pile", {}, 2, kingToAce(Clubs, Hearts), 1, false},
      {"twelve cards to the discard pile", {}, 2, {clubs.begin() + 1, clubs.end()}, 1,
       false},
  };
  // Both layouts have the stock at 0, the discard pile at 1 and tableau piles at 2 and 3, which is
  // what lets them share these rows.
  for (int game : {SpiderGame, WillOWispGame}) runCases(game, dropSpider, cases);
}

TEST_F(SpiderTest, DiscardingASuitScoresThirteenAndUndoesAsOne) {
  select(SpiderGame);
  // Stays behind under the suit, so the source pile is left with one card.
  lay(4, {{Five, Spades, true}});
  lay(4, kingToAce(Hearts));
  const TableState before = state();
  Move* move = lift(4, 13, 1);
  ChainPtr chain = offer(dropSpider, move);
  ASSERT_TRUE(chain);
  // Thirteen points are thirteen ScoreUp links, followed by a single MoveCards for the whole suit,
  // fourteen links in all.
  std::vector<MoveKind> expected(13, ScoreUp);
  expected.push_back(MoveCards);
  EXPECT_EQ(kinds(chain.get()), expected);
  // The points are already on the table once the rule has answered, before the chain is carried
  // out.
  EXPECT_EQ(table->score, 13);
  // The chain's ownership is given up here, so chain is empty afterwards.
  carryOut(chain.release());
  EXPECT_EQ(pile(1)->count, 13);
  EXPECT_EQ(pile(4)->count, 1);
  // Undoing has to bring back both the cards and the thirteen points in one step.
  expectOneUndo(before);
}

}  // namespace
