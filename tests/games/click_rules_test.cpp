/*
 * Hand-built positions are given to the click rule of one game at a time, and the resulting piles,
 * score and kinds of step are checked. A rule plays the move at once and returns its chain with
 * the newest step at the head, so expected lists of kinds read backwards in time. Tests that go on
 * to undo take a snapshot before the click and hand the chain to expectTableUndoRedo along with
 * it. Refused clicks are collected in the last test, where null and an unchanged table are
 * expected.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "games/click_table.h"
#include "games/clicks.h"

namespace {

using namespace click_test;

constexpr int Calculation = 6, Club = 8, Corners = 9, Demon = 10, Reno = 11, FortyGrace = 13, Indian = 14,
              HeadsAndTails = 17, Idiot = 18, Klondike = 20, AgnesI = 21, Scrooge = 26, SevenDevils = 29,
              CurdsAndWhey = 31, Scorpion = 34, FlipFlop = 37, Strategy = 39, Sultan = 40;

// Adds a quick restart and a way of filling piles to the shared click fixture, so that one test
// can run many unrelated positions.
class ClickRules : public ClickTable {
 protected:
  // Replaces the table, so cards, busy marks and score from an earlier case are gone. cardTable
  // has to be redirected before select, and Card pointers from the old table must not be used
  // afterwards.
  void fresh(int game) {
    table = std::make_unique<CardTable>(2, 64);
    cardTable = table.get();
    select(game);
  }
  // The same card onto each pile first..last, to fill the piles a test
  // wants out of the way.
  void block(int first, int last, CardSpec want) {
    for (int i = first; i <= last; ++i) lay(i, {want});
  }
};

// Demon: a base card leaves tableau pile 3 empty; the pile is refilled and the
// reserve shows its next card, all in the one chain.
TEST_F(ClickRules, DemonRefillsAnEmptiedTableauPileInTheSameStep) {
  struct Case {
    const char* name;
    // Bottom card first in each list; the last one is the card that can be taken.
    std::vector<CardSpec> reserve, waste, stock;
    // Newest step first. The first case reads from its end: base card moved, score raised, Nine
    // moved into the gap, Two turned up.
    std::vector<MoveKind> kinds;
    int refillFrom;  // -1: nothing to refill with
  };
  const Case cases[] = {
      {"from the reserve, turning its next card",
       {{Two, Diamonds, true}, {Nine, Spades}}, {}, {}, {FlipCard, MoveCards, ScoreUp, MoveCards}, 2},
      {"from the reserve's last card", {{Nine, Spades}}, {{Jack, Diamonds}}, {}, {MoveCards, ScoreUp, MoveCards}, 2},
      {"from the waste once the reserve is empty", {}, {{Jack, Diamonds}}, {{Queen, Clubs}},
       {MoveCards, ScoreUp, MoveCards}, 1},
      {"from the stock last", {}, {}, {{Queen, Clubs}}, {MoveCards, ScoreUp, MoveCards}, 0},
      {"nothing left to refill with", {}, {}, {}, {ScoreUp, MoveCards}, -1},
      {"a face-down reserve top is turned up with a record",
       {{Two, Diamonds, true}, {Nine, Spades, true}}, {}, {}, {FlipCard, MoveCards, FlipCard, ScoreUp, MoveCards}, 2},
  };
  // The sources are tried in the order reserve, waste, stock. The second case has a Jack waiting
  // on the waste and still takes the reserve's Nine, and the third has a Queen in the stock and
  // takes the Jack.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(Demon);
    // The first foundation card sets the base rank to Five, which is why the five of hearts on
    // pile 3 may go to a foundation.
    lay(7, {{Five, Clubs}});
    for (const CardSpec& s : c.reserve) lay(2, {s});
    for (const CardSpec& s : c.waste) lay(1, {s});
    for (const CardSpec& s : c.stock) lay(0, {s});
    Card* base = lay(3, {{Five, Hearts}});
    // Remembered before the click, because afterwards the card is no longer on top of the pile it
    // came from.
    Card* refill = c.refillFrom == -1 ? nullptr : top(c.refillFrom);
    const TableState before = state();

    ChainPtr chain(clickDemon(base));
    EXPECT_EQ(kinds(chain.get()), c.kinds);
    EXPECT_EQ(top(9), base);
    EXPECT_EQ(table->score, 1);
    EXPECT_EQ(top(3), refill);
    if (refill) {
      EXPECT_FALSE(refill->faceDown);
    }
    // Whatever remains of the reserve must show its top card, also when the refill card itself had
    // to be turned first.
    if (pile(2)->count > 0) {
      EXPECT_FALSE(top(2)->faceDown);
    }
    expectTableUndoRedo(std::move(chain), before);
  }
}

// The waste is emptied by this move while the reserve still has a card to give, so a refill of the
// wrong kind of pile would show up as a second MoveCards step.
TEST_F(ClickRules, DemonSendsToTheTableauWithoutScoreAndRefillsOnlyTableauPiles) {
  fresh(Demon);
  lay(7, {{Five, Clubs}});
  lay(2, {{Nine, Spades}});
  lay(4, {{Nine, Clubs}});
  Card* eight = lay(1, {{Eight, Hearts}});
  ChainPtr chain(clickDemon(eight));
  EXPECT_EQ(kinds(chain.get()), std::vector<MoveKind>{MoveCards});  // the waste is not refilled
  EXPECT_EQ(top(4), eight);
  EXPECT_EQ(table->score, 0);
}

// The stock is dealt from its top: the Five goes first and is turned down, two more cards follow
// face up, and 4 - 3 = 1 card is left. Read from its end, the chain is Ace moved, score, Five
// moved, Five flipped, then the two other cards.
TEST_F(ClickRules, IndianRefillsAnEmptiedPileWithOneFaceDownAndTwoFaceUpStockCards) {
  fresh(Indian);
  lay(0, {{Two, Clubs}, {Three, Clubs}, {Four, Clubs}, {Five, Clubs}});
  Card* ace = lay(4, {{Ace, Hearts}});
  const TableState before = state();
  ChainPtr chain(clickIndian(ace));
  EXPECT_EQ(kinds(chain.get()), (std::vector<MoveKind>{MoveCards, MoveCards, FlipCard, MoveCards, ScoreUp, MoveCards}));
  EXPECT_EQ(top(14), ace);
  ASSERT_EQ(pile(4)->count, 3);
  EXPECT_EQ(pile(4)->cards[0]->rank, Five);
  EXPECT_TRUE(pile(4)->cards[0]->faceDown);
  EXPECT_FALSE(pile(4)->cards[1]->faceDown || pile(4)->cards[2]->faceDown);
  EXPECT_EQ(pile(0)->count, 1);
  expectTableUndoRedo(std::move(chain), before);
}

// The first Ace of hearts opens pile 26. The second one cannot start the suit again and goes to
// pile 30, where it ends a run laid from King down to Two.
TEST_F(ClickRules, HeadsAndTailsStartsEachSuitOnceAscendingThenBuildsDownOnItsTwo) {
  fresh(HeadsAndTails);
  lay(0, {{King, Spades}});
  Card* first = lay(8, {{Ace, Hearts}});
  const TableState before = state();
  ChainPtr start(clickHeadsAndTails(first));
  EXPECT_EQ(kinds(start.get()), (std::vector<MoveKind>{MoveCards, ScoreUp, MoveCards}));
  EXPECT_EQ(top(26), first);
  EXPECT_EQ(top(8)->rank, King);  // refilled from its reserve column
  expectTableUndoRedo(std::move(start), before);

  for (int rank = King; rank >= Two; --rank) lay(30, {{rank, Hearts}});
  // The Five under the Ace keeps pile 9 from becoming empty, so the second chain has no refill
  // step.
  lay(9, {{Five, Clubs}});
  Card* second = lay(9, {{Ace, Hearts}});
  ChainPtr down(clickHeadsAndTails(second));
  EXPECT_EQ(kinds(down.get()), (std::vector<MoveKind>{ScoreUp, MoveCards}));
  EXPECT_EQ(top(30), second);
}

TEST_F(ClickRules, HeadsAndTailsRefillsFromTheNearestReserveColumnLeftwardsWrapping) {
  struct Case {
    int emptied;
    std::vector<int> reserves;
    int expected;
  };
  // Piles 8 to 15 and 16 to 23 each stand over reserve columns 0 to 7. Pile 10 starts at column 2
  // and steps left to 1 if 2 is empty; pile 16 starts at column 0 and wraps to 7. Pile 13 starts
  // at 5 and finds column 6 last, after going all the way round.
  const Case cases[] = {{10, {1, 5}, 1}, {10, {2, 1}, 2}, {16, {3, 7}, 7}, {23, {6, 7}, 7}, {13, {6}, 6}, {12, {}, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.emptied);
    fresh(HeadsAndTails);
    for (int r : c.reserves) lay(r, {{Queen, r % 4}});
    Card* expected = c.expected == -1 ? nullptr : top(c.expected);
    // The Ace of clubs can open pile 24 on each new table, so the click always succeeds and
    // empties the pile under test.
    Card* ace = lay(c.emptied, {{Ace, Clubs}});
    ChainPtr chain(clickHeadsAndTails(ace));
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(top(24), ace);
    EXPECT_EQ(top(c.emptied), expected);
  }
}

// The Ace counts as the highest card here: it lets the Seven of its suit go, while a King of its
// suit does not let the Ace go. The clicked card lies on pile 2, the card it is compared with on
// pile 4, and discards land on pile 1 for one point.
TEST_F(ClickRules, IdiotDiscardsACardOnlyWhileAHigherCardOfItsSuitShows) {
  struct Case {
    const char* name;
    CardSpec clicked;
    CardSpec other;
    bool discarded;
  };
  const Case cases[] = {
      {"an Ace of its suit shows", {Seven, Hearts}, {Ace, Hearts}, true},
      {"a higher card of its suit shows", {Seven, Hearts}, {Nine, Hearts}, true},
      {"a lower card of its suit", {Seven, Hearts}, {Five, Hearts}, false},
      {"a higher card of another suit", {Seven, Hearts}, {King, Spades}, false},
      {"an Ace is never discarded", {Ace, Hearts}, {King, Hearts}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(Idiot);
    Card* clicked = lay(2, {c.clicked});
    lay(4, {c.other});
    const TableState before = state();
    ChainPtr chain(clickIdiot(clicked));
    if (c.discarded) {
      EXPECT_EQ(kinds(chain.get()), (std::vector<MoveKind>{ScoreUp, MoveCards}));
      EXPECT_EQ(top(1), clicked);
      expectTableUndoRedo(std::move(chain), before);
    } else {
      EXPECT_EQ(chain, nullptr);
      EXPECT_EQ(state(), before);
    }
  }
}

// Two foundations want an Eight: pile 6 after its Seven, and pile 8, where 5 + 3 = 8. Pile 8 wins
// with six cards against seven. Pile 9 is the shortest with four, but 3 + 4 = 7, so it wants a
// Seven and does not count.
TEST_F(ClickRules, CalculationSendsACardToTheLeastAdvancedFoundationItFits) {
  fresh(Calculation);
  for (int rank : {Ace, Two, Three, Four, Five, Six, Seven}) lay(6, {{rank, Clubs}});        // step 1, top 7
  for (int rank : {Three, Six, Nine, Queen, Two, Five}) lay(8, {{rank, Diamonds}});        // step 3, top 5
  for (int rank : {Four, Eight, Queen, Three}) lay(9, {{rank, Spades}});                    // step 4, top 3
  Card* eight = lay(1, {{Eight, Hearts}});
  ChainPtr chain(clickCalculation(eight));
  EXPECT_EQ(kinds(chain.get()), (std::vector<MoveKind>{ScoreUp, MoveCards}));
  EXPECT_EQ(top(8), eight);
}

// The five of clubs on pile 8 fixes the base rank. The five of hearts therefore opens pile 10,
// while the six of clubs continues its suit on pile 8; each scores one point.
TEST_F(ClickRules, AgnesLaysACardOfTheBaseRankOnAFreeFoundation) {
  fresh(AgnesI);
  lay(8, {{Five, Clubs}});
  Card* base = lay(3, {{Five, Hearts}});
  Card* six = lay(4, {{Six, Clubs}});
  ChainPtr placed(clickAgnes(base));
  EXPECT_EQ(kinds(placed.get()), (std::vector<MoveKind>{ScoreUp, MoveCards}));
  EXPECT_EQ(top(10), base);
  ChainPtr built(clickAgnes(six));
  EXPECT_EQ(top(8), six);
  EXPECT_EQ(table->score, 2);
}

// The Nine on pile 3 would take the Eight both times. The first Eight lies on a King, so moving it
// would not empty pile 4 and the click is refused.
TEST_F(ClickRules, RenoSendsATableauCardToTheTableauOnlyWhenItEmptiesItsPile) {
  fresh(Reno);
  lay(3, {{Nine, Clubs}});
  lay(4, {{King, Clubs}});
  Card* covered = lay(4, {{Eight, Hearts}});
  EXPECT_EQ(clickReno(covered), nullptr);
  // Removes the Eight and then the King. The second Eight is still expected on the Nine, not on
  // this empty pile.
  pile(4)->pop();
  pile(4)->pop();
  Card* alone = lay(5, {{Eight, Hearts}});
  ChainPtr chain(clickReno(alone));
  EXPECT_EQ(top(3), alone);
  EXPECT_EQ(table->score, 0);
}

// The tableau is filled with nines, which refuse a Five, and then pile 4 gets a Six instead. That
// leaves one possible target, so the landing place is certain.
TEST_F(ClickRules, CornersSendsALoneBaseCardOffItsFoundationToTheTableauWithoutScore) {
  fresh(Corners);
  lay(7, {{Five, Clubs}});
  Card* base = lay(9, {{Five, Hearts}});
  block(2, 6, {Nine, Clubs});
  pile(4)->pop();
  lay(4, {{Six, Spades}});
  ChainPtr chain(clickCorners(base));
  EXPECT_EQ(kinds(chain.get()), std::vector<MoveKind>{MoveCards});
  EXPECT_EQ(top(4), base);
  EXPECT_EQ(table->score, 0);
}

// The Five comes from pile 1 and scores as it lands on the Four. The Six then moves from pile 6 to
// pile 5, both of them building piles, and its chain has no ScoreUp step.
TEST_F(ClickRules, ScroogeScoresOnlyCardsArrivingFromOutsideTheBuildingPiles) {
  fresh(Scrooge);
  lay(5, {{Four, Spades}});
  Card* fromCell = lay(1, {{Five, Hearts}});
  ChainPtr scored(clickScrooge(fromCell));
  EXPECT_EQ(kinds(scored.get()), (std::vector<MoveKind>{ScoreUp, MoveCards}));
  Card* between = lay(6, {{Six, Clubs}});
  ChainPtr unscored(clickScrooge(between));
  EXPECT_EQ(kinds(unscored.get()), std::vector<MoveKind>{MoveCards});
  EXPECT_EQ(top(5), between);
}

// Every refusal returns null and leaves every pile, face, counter and the score as they were.
TEST_F(ClickRules, RefusedClicksChangeNothing) {
  struct Case {
    const char* name;
    int game;
    // Builds the position and returns the card to click. It has to run after fresh, since it lays
    // its cards on the table that is current at the time of the call.
    std::function<Card*()> arrange;
    Move* (*rule)(Card*);
  };
  const Case cases[] = {
      {"Klondike: a covered card", Klondike,
       [&] {
         // An Ace could open a foundation if it were free; the King laid on it is what makes the
         // click fail.
         Card* c = lay(2, {{Ace, Hearts}});
         lay(2, {{King, Clubs}});
         return c;
       },
       clickGeneric},
      {"Klondike: a foundation card", Klondike, [&] { return lay(9, {{Ace, Hearts}}); }, clickGeneric},
      {"Klondike: the stock while the waste is busy", Klondike,
       [&] {
         // The busy mark is on the receiving pile, not on the one clicked: the stock cannot deal
         // while its waste is in use.
         pile(1)->busy = 1;
         return lay(0, {{Ace, Hearts}});
       },
       clickGeneric},
      {"Klondike: the empty stock with an empty waste", Klondike, [&] { return emptyOf(0); }, clickGeneric},
      {"Klondike: a card on a busy pile", Klondike,
       [&] {
         pile(3)->busy = 1;
         return lay(3, {{Ace, Hearts}});
       },
       clickGeneric},
      {"Calculation: the stock while the waste holds a card", Calculation,
       [&] {
         lay(1, {{Nine, Hearts}});
         return lay(0, {{Two, Hearts}});
       },
       clickCalculation},
      {"Forty Thieves (w/ grace): the empty stock after the redeal", FortyGrace,
       [&] {
         // The waste has a card that could be turned back, so the refusal has to come from the
         // pass count set here.
         pile(0)->passes = 5;
         lay(1, {{Nine, Hearts}});
         return emptyOf(0);
       },
       clickFortyGrace},
      {"Reno: the empty stock", Reno,
       [&] {
         // A card is waiting on the waste, yet a click on the empty stock does not bring it back
         // in this game.
         lay(1, {{Nine, Hearts}});
         return emptyOf(0);
       },
       clickReno},
      {"Demon: the empty stock with an empty waste", Demon, [&] { return emptyOf(0); }, clickDemon},
      {"Sultan: a foundation card", Sultan, [&] { return lay(2, {{King, Spades}}); }, clickSultan},
      {"Flip-Flop: a foundation card that fits another foundation", FlipFlop,
       [&] {
         // Both foundations are built up to the Two, so the Three would also fit on pile 12. It
         // must not wander from one foundation to the other.
         lay(12, {{Ace, Clubs}, {Two, Clubs}});
         lay(8, {{Ace, Clubs}, {Two, Clubs}});
         return lay(8, {{Three, Clubs}});
       },
       clickFlipFlop},
      {"Flip-Flop: a lone Ace on its foundation", FlipFlop, [&] { return lay(8, {{Ace, Clubs}}); }, clickFlipFlop},
      {"Corners: a lone base card on its foundation with no tableau room", Corners,
       [&] {
         lay(7, {{Five, Clubs}});
         block(2, 6, {Nine, Clubs});
         return lay(9, {{Five, Hearts}});
       },
       clickCorners},
      {"Strategy: a non-Ace while the stock holds cards", Strategy,
       [&] {
         // The Two of hearts would fit on the Ace on pile 10; the King in the stock is what holds
         // it back.
         lay(10, {{Ace, Hearts}});
         lay(0, {{King, Clubs}});
         return lay(2, {{Two, Hearts}});
       },
       clickStrategy},
      {"Seven Devils: a reserve card fitting only the tableau", SevenDevils,
       [&] {
         // The Nine of clubs would take this Eight, but the rule does not send a reserve card to
         // the tableau.
         lay(2, {{Nine, Clubs}});
         return lay(9, {{Eight, Hearts}});
       },
       clickSevenDevils},
      {"Indian Solvane: a foundation card", Indian, [&] { return lay(12, {{Ace, Hearts}}); }, clickIndian},
      {"Club: a foundation is busy", Club,
       [&] {
         // The Eight fits on the Nine and neither of their piles is busy. One busy foundation is
         // enough to refuse the click.
         pile(13)->busy = 1;
         lay(3, {{Nine, Clubs}});
         return lay(2, {{Eight, Hearts}});
       },
       clickClub},
      {"Heads and Tails: a reserve card", HeadsAndTails, [&] { return lay(0, {{Ace, Hearts}}); }, clickHeadsAndTails},
      {"Curds and Whey: nothing of its suit or rank", CurdsAndWhey,
       [&] {
         // Fills the other piles with a card that shares neither suit nor rank with the Four of
         // hearts, and leaves no empty pile among them.
         block(0, 11, {Nine, Clubs});
         return lay(12, {{Four, Hearts}});
       },
       clickCurdsAndWhey},
      {"Scrooge: nothing fits the building piles", Scrooge,
       [&] {
         block(5, 8, {Nine, Clubs});
         return lay(1, {{Four, Hearts}});
       },
       clickScrooge},
      {"Scorpion: a covered card", Scorpion,
       [&] {
         Card* c = lay(1, {{Ace, Hearts}});
         lay(1, {{King, Clubs}});
         return c;
       },
       clickScorpion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(c.game);
    Card* clicked = c.arrange();
    // Taken after arrange, so busy marks and pass counts set by the case belong to the state that
    // must be kept.
    const TableState before = state();
    EXPECT_EQ(c.rule(clicked), nullptr);
    EXPECT_EQ(state(), before);
  }
}

}  // namespace
