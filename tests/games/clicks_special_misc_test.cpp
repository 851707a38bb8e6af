/*
 * Checks the click rules of three games whose cards build on foundations: Interregnum, Polyandry
 * and Terrace. A test starts a fresh game, lays just the cards its rule looks at, clicks one of
 * them and inspects the chain, newest move first. Accepted clicks are mostly followed by an undo
 * and redo through the table, while refused ones go through expectRefused. The passes counter of
 * pile 0 does different work in these games: in Polyandry it picks the pile to spread next, and in
 * Terrace it is the phase of play, so some tests set it by hand to reach a later stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "games/clicks_special.h"
#include "games/special_click_table.h"

namespace {

using namespace click_test;

class SpecialFoundationClicks : public SpecialClickTable {};

// Interregnum: stock 0, indicators 1..8, foundation i + 8 keyed by indicator
// i, tableau 17..24.

TEST_F(SpecialFoundationClicks, InterregnumStockDealsOneCardOntoEachTableauPileWhileItLasts) {
  // Three cards run out before the eight piles are served, and ten leave two behind. With three,
  // piles 17, 18 and 19 get a card and the rest stay empty.
  for (int stockCards : {3, 10}) {
    SCOPED_TRACE(stockCards);
    fresh(InterregnumGame);
    for (int k = 0; k < stockCards; ++k) lay(0, {{k % 13, Clubs}});
    const int dealt = std::min(stockCards, 8);
    const TableState before = state();
    ChainPtr chain(clickInterregnum(top(0)));
    EXPECT_EQ(kinds(chain.get()), std::vector<MoveKind>(static_cast<size_t>(dealt), MoveCards));
    for (int i = 17; i <= 24; ++i) EXPECT_EQ(pile(i)->count, i - 17 < dealt ? 1 : 0) << "pile " << i;
    EXPECT_EQ(pile(0)->count, stockCards - dealt);
    expectTableUndoRedo(std::move(chain), before);
  }
}

TEST_F(SpecialFoundationClicks, InterregnumTableauCardGoesToItsKeyedOrLeastAdvancedFoundation) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, CardSpec>> indicators;  // others show a Jack
    std::vector<std::pair<int, std::vector<CardSpec>>> foundations;
    CardSpec clicked;
    int expected;  // -1: refused
  };
  // Suits play no part in these choices. An empty foundation wants the rank after its indicator,
  // with Ace following King, and is preferred to a started one. In the third case piles 12, 14 and
  // 15 would all take the Eight; 14 and 15 hold one card against two, and the lower pile number
  // breaks the tie.
  const Case cases[] = {
      {"the first empty foundation whose indicator is one below", {{2, {Four, Clubs}}, {3, {Four, Diamonds}}}, {},
       {Five, Hearts}, 10},
      {"a King indicator keys an Ace", {{6, {King, Spades}}}, {}, {Ace, Diamonds}, 14},
      {"the started foundation with the fewest cards",
       {},
       {{12, {{Six, Hearts}, {Seven, Clubs}}}, {14, {{Seven, Diamonds}}}, {15, {{Seven, Spades}}}},
       {Eight, Spades},
       14},
      {"an empty keyed foundation first", {{5, {Seven, Hearts}}}, {{9, {{Seven, Clubs}}}}, {Eight, Spades}, 13},
      {"no foundation takes it", {}, {{9, {{Three, Clubs}}}}, {Eight, Spades}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(InterregnumGame);
    for (int i = 1; i <= 8; ++i) {
      // A Jack indicator keys a Queen, which no case clicks, so the filler indicators cannot
      // attract the clicked card.
      CardSpec want{Jack, Hearts};
      for (const auto& [index, s] : c.indicators)
        if (index == i) want = s;
      lay(i, {want});
    }
    for (const auto& [index, wanted] : c.foundations)
      for (const CardSpec& s : wanted) lay(index, {s});
    Card* clicked = lay(20, {c.clicked});
    if (c.expected == -1) {
      expectRefused(clickInterregnum, clicked);
      continue;
    }
    const TableState before = state();
    ChainPtr chain(clickInterregnum(clicked));
    // The score step is the newest, so the card has moved before the score rises.
    EXPECT_EQ(kinds(chain.get()), (std::vector<MoveKind>{ScoreUp, MoveCards}));
    EXPECT_EQ(top(c.expected), clicked);
    EXPECT_EQ(table->score, 1);
    expectTableUndoRedo(std::move(chain), before);
  }
}

TEST_F(SpecialFoundationClicks, InterregnumTwelfthCardBringsTheIndicatorOnFaceDown) {
  fresh(InterregnumGame);
  block(1, 8, {Jack, Hearts});
  // Takes the filler Jack off again, so that the Four laid next is alone on pile 1 and the pile
  // can end up empty.
  pile(1)->pop();
  Card* indicator = lay(1, {{Four, Clubs}});
  // Eleven ranks from Five wrap past the King and end at Two, so the Three is the twelfth card and
  // the Four on the indicator pile completes the thirteen.
  layRun(9, Diamonds, Five, 11);  // Five .. Two
  Card* twelfth = lay(17, {{Three, Spades}});
  const TableState before = state();

  ChainPtr chain(clickInterregnum(twelfth));
  // From the oldest end: the Three moves and scores, the indicator follows and scores, and only
  // then is it flipped. The flip therefore happens on the foundation, which is why its source is
  // pile 9 and not pile 1.
  EXPECT_EQ(kinds(chain.get()), (std::vector<MoveKind>{FlipCard, ScoreUp, MoveCards, ScoreUp, MoveCards}));
  EXPECT_EQ(chain->source, pile(9)) << "the flip names the foundation";
  EXPECT_EQ(pile(9)->count, 13);
  EXPECT_EQ(top(9), indicator);
  EXPECT_TRUE(indicator->faceDown);
  EXPECT_EQ(pile(1)->count, 0);
  EXPECT_EQ(table->score, 2);
  expectTableUndoRedo(std::move(chain), before);
}

TEST_F(SpecialFoundationClicks, InterregnumIndicatorClickClosesOnlyAFoundationOfTwelve) {
  for (int held : {12, 11}) {
    SCOPED_TRACE(held);
    fresh(InterregnumGame);
    Card* indicator = lay(3, {{Nine, Hearts}});
    // Indicator 3 belongs to foundation 11. Twelve cards from Ten end at Eight, so the Nine fits;
    // eleven end at Seven and the Nine must be refused.
    layRun(11, Clubs, Ten, held);
    if (held != 12) {
      expectRefused(clickInterregnum, indicator);
      expectRefused(clickInterregnum, top(11));  // a foundation card
      continue;
    }
    const TableState before = state();
    ChainPtr chain(clickInterregnum(indicator));
    EXPECT_EQ(kinds(chain.get()), (std::vector<MoveKind>{FlipCard, ScoreUp, MoveCards}));
    EXPECT_EQ(top(11), indicator);
    EXPECT_TRUE(indicator->faceDown);
    expectTableUndoRedo(std::move(chain), before);
  }
}

// Polyandry: stock 0, foundations 1..8 (4 the Queen of hearts up, 5 the Jack
// of hearts down, the others from a Ten down), tableau 9..24.

TEST_F(SpecialFoundationClicks, PolyandryStockDealsAcrossTheSixteenTableauPiles) {
  fresh(PolyandryGame);
  for (int k = 0; k < 20; ++k) lay(0, {{k % 13, Spades}});
  const TableState before = state();
  ChainPtr chain(clickPolyandry(top(0)));
  EXPECT_EQ(kinds(chain.get()), std::vector<MoveKind>(16, MoveCards));
  for (int i = 9; i <= 24; ++i) EXPECT_EQ(pile(i)->count, 1);
  // Dealing leaves the counter alone; it moves only when the empty stock is clicked to spread a
  // pile.
  EXPECT_EQ(pile(0)->passes, 0);
  expectTableUndoRedo(std::move(chain), before);
}

TEST_F(SpecialFoundationClicks, PolyandryEmptyStockSpreadsTheNextPileEachClick) {
  fresh(PolyandryGame);
  Card* a = lay(9, {{Two, Clubs}});
  Card* b = lay(9, {{Three, Clubs}});
  Card* c = lay(9, {{Four, Clubs}});
  Card* d = lay(10, {{Five, Clubs}});
  const TableState before = state();

  // With passes at 0 the click spreads pile 9, and each further pass moves one pile on. The top
  // card stays, and the cards below it go one by one to the following piles, the higher one first:
  // Three to pile 10, Two to pile 11.
  ChainPtr first(clickPolyandry(emptyOf(0)));
  EXPECT_EQ(kinds(first.get()), (std::vector<MoveKind>{PileCountUp, MoveCards, MoveCards, MoveCards, MoveCards}));
  EXPECT_EQ(pile(9)->count, 1);
  EXPECT_EQ(top(9), c) << "the top card stays, alone";
  EXPECT_EQ(top(10), b);
  EXPECT_EQ(top(11), a);
  EXPECT_EQ(pile(0)->count, 0);
  EXPECT_EQ(pile(0)->passes, 1);
  expectTableUndoRedo(std::move(first), before);

  ChainPtr second(clickPolyandry(emptyOf(0)));  // pile 10: Five under Three
  EXPECT_EQ(top(10), b);
  EXPECT_EQ(pile(10)->count, 1);
  EXPECT_EQ(top(11), d);

  ChainPtr third(clickPolyandry(emptyOf(0)));  // pile 11: Five over Two
  EXPECT_EQ(top(11), d);
  EXPECT_EQ(pile(11)->count, 1);
  EXPECT_EQ(top(12), a);

  // A pile of one card has nothing to spread, yet the click is accepted and counted. Without that
  // count the next click would meet the same pile again and the spreading would be stuck.
  ChainPtr lone(clickPolyandry(emptyOf(0)));  // pile 12 holds one card: only counted
  EXPECT_EQ(kinds(lone.get()), std::vector<MoveKind>{PileCountUp});
  EXPECT_EQ(pile(0)->passes, 4);
}

TEST_F(SpecialFoundationClicks, PolyandrySpreadWrapsFromTheLastPileAndStopsAfterSixteen) {
  fresh(PolyandryGame);
  // Fifteen passes used means pile 9 + 15 = 24 is next. Its lower cards have no pile to the right
  // and carry on at piles 9 and 10.
  pile(0)->passes = 15;
  Card* x = lay(24, {{Two, Hearts}});
  Card* y = lay(24, {{Three, Hearts}});
  Card* z = lay(24, {{Four, Hearts}});
  ChainPtr chain(clickPolyandry(emptyOf(0)));
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(top(24), z);
  EXPECT_EQ(top(9), y);
  EXPECT_EQ(top(10), x);
  EXPECT_EQ(pile(0)->passes, 16);
  // Pile 24 was the sixteenth and last pile, so the count of 16 ends the spreading for good.
  expectRefused(clickPolyandry, emptyOf(0));
}

TEST_F(SpecialFoundationClicks, PolyandryTensOpenFoundationsAndCardsBuildInSuit) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::vector<CardSpec>>> foundations;
    CardSpec clicked;
    int expected;  // -1: refused
  };
  // Only a Ten may open an empty foundation, which is why the Nine of clubs is refused although
  // several are free. The Ten of spades finds its own slot held by one of the cards laid at 4 and
  // 5, and falls back to pile 1. The Ten of hearts belongs on the Jack alone: once that place is
  // covered, a second one is refused rather than given a free slot.
  const Case cases[] = {
      {"the Ten of hearts onto the Jack of hearts", {}, {Ten, Hearts}, 5},
      {"another Ten on its suit's slot", {}, {Ten, Diamonds}, 2},
      {"a Ten whose suit slot is taken on the first free one", {}, {Ten, Spades}, 1},
      {"a second Ten of hearts opens nothing", {{5, {{Ten, Hearts}}}}, {Ten, Hearts}, -1},
      {"down in suit on a Ten", {{2, {{Ten, Diamonds}}}}, {Nine, Diamonds}, 2},
      {"up in suit on the Queen of hearts", {}, {King, Hearts}, 4},
      {"no foundation for it", {}, {Nine, Clubs}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(PolyandryGame);
    // The two heart foundations start with a card in every case, as the rule expects them to hold
    // their Queen and Jack before play.
    lay(4, {{Queen, Hearts}});
    lay(5, {{Jack, Hearts}});
    for (const auto& [index, wanted] : c.foundations)
      for (const CardSpec& s : wanted) lay(index, {s});
    Card* clicked = lay(13, {c.clicked});
    if (c.expected == -1) {
      expectRefused(clickPolyandry, clicked);
      continue;
    }
    const TableState before = state();
    ChainPtr chain(clickPolyandry(clicked));
    EXPECT_EQ(kinds(chain.get()), (std::vector<MoveKind>{ScoreUp, MoveCards}));
    EXPECT_EQ(top(c.expected), clicked);
    expectTableUndoRedo(std::move(chain), before);
  }
  fresh(PolyandryGame);
  expectRefused(clickPolyandry, lay(5, {{Jack, Hearts}}));  // a foundation card
}

// Terrace: stock 0 (passes is the phase), waste 1, tableau 2..10,
// foundations 11..18, reserve 19.

TEST_F(SpecialFoundationClicks, TerraceFirstClickChoosesTheBaseAndDealsTheTableau) {
  fresh(TerraceGame);
  lay(19, {{Two, Clubs}, {Three, Diamonds}});
  Card* choices[4];
  for (int i = 2; i <= 5; ++i) choices[i - 2] = lay(i, {{Four + i, i % 4}});
  for (int k = 0; k < 10; ++k) lay(0, {{k, Hearts}});
  // While passes is 0 a base must be chosen from piles 2 to 5, so neither the reserve nor the
  // stock answers yet.
  for (Card* other : {top(19), top(0)}) expectRefused(clickTerrace, other);

  const TableState before = state();
  ChainPtr chain(clickTerrace(choices[1]));
  // From the oldest end: the chosen card moves and scores, six cards are dealt, and the phase goes
  // up last. Six are needed because piles 6 to 10 are empty and pile 3 has just lost its card,
  // which leaves 10 - 6 = 4 in the stock.
  EXPECT_EQ(kinds(chain.get()), (std::vector<MoveKind>{PileCountUp, MoveCards, MoveCards, MoveCards, MoveCards,
                                                       MoveCards, MoveCards, ScoreUp, MoveCards}));
  // The base opens the first foundation whatever its suit; this one has suit 3.
  EXPECT_EQ(top(11), choices[1]);
  for (int i = 2; i <= 10; ++i) EXPECT_EQ(pile(i)->count, 1) << "pile " << i;
  EXPECT_EQ(pile(0)->count, 4);
  EXPECT_EQ(pile(0)->passes, 1);
  expectTableUndoRedo(std::move(chain), before);
}

TEST_F(SpecialFoundationClicks, TerraceStockRedealsOnceAndThenTurnsOnlyOntoAnEmptyWaste) {
  fresh(TerraceGame);
  lay(11, {{Seven, Clubs}});
  // Phase 1 means the base is chosen and the redeal is still to come.
  pile(0)->passes = 1;
  Card* second = lay(0, {{Two, Spades}});
  Card* first = lay(0, {{Three, Spades}});
  lay(1, {{Nine, Hearts}});
  // The waste already holds the Nine, and turning onto it is allowed in this phase. After the
  // redeal the same click needs an empty waste.
  ChainPtr turn(clickTerrace(first));
  EXPECT_EQ(kinds(turn.get()), std::vector<MoveKind>{MoveCards});
  ChainPtr turnAgain(clickTerrace(second));
  EXPECT_EQ(top(1), second);

  const TableState before = state();
  ChainPtr redealt(clickTerrace(emptyOf(0)));
  // One count for the whole redeal, made after the three cards have moved. It takes the phase from
  // 1 to 2, which both uses up the redeal and brings in the stricter turning rule.
  EXPECT_EQ(kinds(redealt.get()), (std::vector<MoveKind>{PileCountUp, MoveCards, MoveCards, MoveCards}));
  EXPECT_EQ(pile(0)->passes, 2);
  EXPECT_EQ(top(0)->rank, Nine) << "the stock is back in its old order";
  expectTableUndoRedo(std::move(redealt), before);

  ChainPtr secondPass(clickTerrace(top(0)));
  EXPECT_EQ(top(1)->rank, Nine);
  expectRefused(clickTerrace, top(0));  // the waste holds a card
  pile(1)->pop();
  while (pile(0)->count > 0) pile(0)->pop();
  expectRefused(clickTerrace, emptyOf(0));  // the one redeal is used
}

TEST_F(SpecialFoundationClicks, TerraceCardsContinueFromTheBaseRankOrGoToTheTableau) {
  struct Case {
    const char* name;
    CardSpec clicked;
    int from;
    int expected;  // -1: refused
    bool scores;
  };
  // The Seven on pile 11 sets the base rank. A second Seven of clubs goes four piles further on,
  // to 11 + 4 = 15, and the Seven of diamonds opens pile 12. The last two cases click the same
  // Five of hearts, which fits on the Six of spades at pile 7: from the tableau it goes there, but
  // from the reserve it is refused, as reserve cards can leave only for a foundation.
  const Case cases[] = {
      {"a second base card of a suit beside its partner", {Seven, Clubs}, 3, 15, true},
      {"a base card of a new suit on its slot", {Seven, Diamonds}, 3, 12, true},
      {"the next rank in suit", {Eight, Clubs}, 3, 11, true},
      {"a reserve card onto a foundation", {Eight, Clubs}, 19, 11, true},
      {"a card fitting no foundation onto the tableau", {Five, Hearts}, 3, 7, false},
      {"a reserve card fitting no foundation stays", {Five, Hearts}, 19, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(TerraceGame);
    pile(0)->passes = 1;
    lay(11, {{Seven, Clubs}});
    lay(7, {{Six, Spades}});
    Card* clicked = lay(c.from, {c.clicked});
    if (c.expected == -1) {
      expectRefused(clickTerrace, clicked);
      continue;
    }
    const TableState before = state();
    ChainPtr chain(clickTerrace(clicked));
    // Moving within the tableau earns nothing, so the score step is present only when a foundation
    // took the card.
    EXPECT_EQ(kinds(chain.get()), c.scores ? (std::vector<MoveKind>{ScoreUp, MoveCards}) : std::vector<MoveKind>{MoveCards});
    EXPECT_EQ(top(c.expected), clicked);
    expectTableUndoRedo(std::move(chain), before);
  }
  fresh(TerraceGame);
  pile(0)->passes = 1;
  layRun(11, Clubs, Seven, 7);  // Seven .. King
  Card* ace = lay(4, {{Ace, Clubs}});
  ChainPtr wrapped(clickTerrace(ace));
  EXPECT_EQ(top(11), ace) << "a foundation goes on from King to Ace";
  expectRefused(clickTerrace, top(11));  // a foundation card
}

}  // namespace
