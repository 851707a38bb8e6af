/*
 * Checks the click rules of Accordion, Cat's Cradle, Gaps and Pyramid on small hand-made layouts.
 * The usual path is to start a fresh game, lay cards, click one, compare the chain (newest move
 * first) and the piles, then undo and redo. Two games need more care. Gaps recounts its score on
 * every click and its redeal cannot be taken back, so its tests compare the table with the score
 * blanked out. Pyramid remembers a picked pile in pyramidSelection, outside the moves and their
 * undo, so a click can be refused as a move and still change what the next click does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "cards/deck.h"
#include "cards/random.h"
#include "games/clicks_special.h"
#include "games/pyramid_selection.h"
#include "games/special_click_table.h"

namespace {

using namespace click_test;

using Placed = std::vector<std::pair<int, CardSpec>>;

// Shared by all the fixtures below, so the Gaps and Pyramid tests can use the same helpers.
class SpecialClicks : public SpecialClickTable {
 protected:
  // Lays the cards in list order, so two entries for one pile stack with the later one on top.
  void place(const Placed& placed) {
    for (const auto& [index, want] : placed) lay(index, {want});
  }
  static const Move* lastStep(const Move* chain) {
    while (chain && chain->next) chain = chain->next;
    // The last link is the oldest move, the one the rule made first. A null chain comes back as
    // null.
    return chain;
  }
};

// Accordion: stock 0, trail 1, row 2..6, discard 7.

TEST_F(SpecialClicks, AccordionStockFillsTheRowAndShiftsAFullRowLeft) {
  struct Case {
    const char* name;
    int rowCards;
    std::vector<MoveKind> kinds;
  };
  // A full row takes six moves: one card to the trail, four one place to the left, and the new
  // card onto the freed pile 6.
  const Case cases[] = {
      {"into the first free place", 3, {MoveCards}},
      {"a full row moves up, its first card joining the trail", 5, std::vector<MoveKind>(6, MoveCards)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(AccordionGame);
    lay(1, {{Nine, Clubs}});
    std::vector<Card*> row;
    for (int k = 0; k < c.rowCards; ++k) row.push_back(lay(2 + k, {{Two + k, Hearts}}));
    // A second card under the dealt one keeps the stock from running out, so the click is an
    // ordinary deal.
    lay(0, {{King, Spades}});
    Card* dealt = lay(0, {{Queen, Spades}});
    const TableState before = state();

    ChainPtr chain(clickAccordion(dealt));
    EXPECT_EQ(kinds(chain.get()), c.kinds);
    if (c.rowCards < 5) {
      EXPECT_EQ(top(2 + c.rowCards), dealt);
    } else {
      EXPECT_EQ(top(1), row[0]);
      // The card from pile 2 + k now lies on pile 1 + k; row[1], for example, went from pile 3 to
      // pile 2.
      for (int k = 1; k < 5; ++k) EXPECT_EQ(top(1 + k), row[static_cast<size_t>(k)]);
      EXPECT_EQ(top(6), dealt);
    }
    expectTableUndoRedo(std::move(chain), before);
  }
}

TEST_F(SpecialClicks, AccordionLastCardCoversItsLeftNeighbourOrTheCardThreeBack) {
  struct Case {
    const char* name;
    std::vector<CardSpec> row;  // positions 2, 3, ...
    int clicked;
    int covered;  // -1: refused
  };
  // A card may cover one that shares its rank or suit, and only the last card of the row can act.
  // Position 5 can reach back to 2 and position 6 to 3, but three back from 4 is pile 1, the
  // trail. The third case guards that: the trail's Nine matches the clicked Nine and must still be
  // ignored. Where the neighbour and the card three back both match, the neighbour wins.
  const Case cases[] = {
      {"position 3 on its neighbour by suit", {{Five, Clubs}, {Nine, Clubs}}, 3, 2},
      {"position 4 on its neighbour by rank", {{King, Diamonds}, {Five, Clubs}, {Five, Hearts}}, 4, 3},
      {"position 4 only ever reaches its neighbour", {{Nine, Hearts}, {Five, Clubs}, {Nine, Spades}}, 4, -1},
      {"position 5 three back", {{Seven, Diamonds}, {Jack, Clubs}, {Two, Spades}, {Seven, Hearts}}, 5, 2},
      {"position 5 prefers its neighbour", {{Seven, Diamonds}, {Jack, Clubs}, {Seven, Spades}, {Seven, Hearts}}, 5, 4},
      {"position 5 while position 6 holds a card",
       {{Seven, Diamonds}, {Jack, Clubs}, {Two, Spades}, {Seven, Hearts}, {Queen, Clubs}}, 5, -1},
      {"position 6 three back",
       {{Queen, Clubs}, {Four, Hearts}, {Eight, Spades}, {Three, Diamonds}, {Four, Spades}}, 6, 3},
      {"position 2 never acts", {{Five, Clubs}}, 2, -1},
      {"nothing matches", {{Five, Clubs}, {Nine, Diamonds}}, 3, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(AccordionGame);
    lay(1, {{Nine, Diamonds}});  // the trail never takes part
    for (size_t k = 0; k < c.row.size(); ++k) lay(2 + static_cast<int>(k), {c.row[k]});
    // Taken as the top of its pile after the whole row is laid, because a case may click a card
    // that is not the last one.
    Card* clicked = top(c.clicked);
    if (c.covered == -1) {
      expectRefused(clickAccordion, clicked);
      continue;
    }
    Card* covered = top(c.covered);
    const TableState before = state();
    ChainPtr chain(clickAccordion(clicked));
    EXPECT_EQ(kinds(chain.get()), (std::vector<MoveKind>{ScoreUp, MoveCards, MoveCards}));
    ASSERT_NE(lastStep(chain.get()), nullptr);
    // The covered card must go to the discard before the clicked card arrives, or the wrong card
    // would be on top of the pile.
    EXPECT_EQ(lastStep(chain.get())->source, pile(c.covered));  // the covered card leaves first
    EXPECT_EQ(top(c.covered), clicked);
    EXPECT_EQ(top(7), covered);
    EXPECT_EQ(pile(c.clicked)->count, 0);
    EXPECT_EQ(table->score, 1);
    expectTableUndoRedo(std::move(chain), before);
  }
}

// Cat's Cradle: stock 0, waste 1, grid 2..17.

TEST_F(SpecialClicks, CatsCradleStockTurnsOntoAnEmptyWasteWhileTheGridHasAGap) {
  struct Case {
    const char* name;
    bool wasteHolds, gridFull;
    int passes;
    std::vector<MoveKind> kinds;  // empty: refused
  };
  // Passes works as a switch: the first turn sets it to 1 to mark the filling phase, and later
  // turns leave it there. That is why the check below expects 1 after both accepted cases.
  const Case cases[] = {
      {"the first turn starts the filling phase", false, false, 0, {PileCountUp, MoveCards}},
      {"later turns of the phase", false, false, 1, {MoveCards}},
      {"the waste holds a card", true, false, 0, {}},
      {"no gap to fill", false, true, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(CatsCradleGame);
    // The grid is piles 2 to 17, so filling up to 16 leaves exactly one gap, at pile 17.
    block(2, c.gridFull ? 17 : 16, {Queen, Clubs});
    if (c.wasteHolds) lay(1, {{Two, Hearts}});
    pile(0)->passes = c.passes;
    Card* turned = lay(0, {{Four, Diamonds}});
    if (c.kinds.empty()) {
      expectRefused(clickCatsCradle, turned);
      continue;
    }
    const TableState before = state();
    ChainPtr chain(clickCatsCradle(turned));
    EXPECT_EQ(kinds(chain.get()), c.kinds);
    EXPECT_EQ(top(1), turned);
    EXPECT_EQ(pile(0)->passes, 1);
    expectTableUndoRedo(std::move(chain), before);
  }
}

TEST_F(SpecialClicks, CatsCradleGridCardTriesItsRowThenColumnThenDiagonals) {
  struct Case {
    const char* name;
    std::vector<int> fitting;  // piles showing a black Six
    int passes;
    int expected;  // -1: refused
  };
  // The Five of hearts lies on pile 7: row 6..9, column 3, 7, 11, 15,
  // diagonals 2, 4, 10, 12, 17.
  const Case cases[] = {
      {"a row cell beats a diagonal one", {12, 9}, 0, 9},
      {"the row from left to right", {8, 6}, 0, 6},
      {"a column cell beats a diagonal one", {2, 15}, 0, 15},
      {"the diagonals in their listed order", {17, 4}, 0, 4},
      {"cells off its lines never", {5, 13, 14, 16}, 0, -1},
      {"nothing moves while the grid is being filled", {6}, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(CatsCradleGame);
    // The Five fits on a Six of the other colour; even piles get spades and odd ones clubs, so
    // both black suits are tried.
    for (int p : c.fitting) lay(p, {{Six, p % 2 == 0 ? Spades : Clubs}});
    // The Six of hearts stays behind, so the move does not open a gap in the grid.
    Card* five = lay(7, {{Six, Hearts}, {Five, Hearts}});
    // A count of 1 is the filling phase, in which grid cards must stay put; the last case has a
    // fitting row cell and is still refused.
    pile(0)->passes = c.passes;
    if (c.expected == -1) {
      expectRefused(clickCatsCradle, five);
      continue;
    }
    const TableState before = state();
    ChainPtr chain(clickCatsCradle(five));
    EXPECT_EQ(kinds(chain.get()), std::vector<MoveKind>{MoveCards});
    EXPECT_EQ(top(c.expected), five);
    EXPECT_EQ(table->score, 0);
    expectTableUndoRedo(std::move(chain), before);
  }
  fresh(CatsCradleGame);
  lay(2, {{Six, Spades}});
  // The Six on pile 2 would take this Five, so it is refused for lying on the waste and not for
  // lack of a place.
  expectRefused(clickCatsCradle, lay(1, {{Five, Hearts}}));  // the waste card
}

// Gaps: stock 0 holding the redeals, cells 1..52 in rows of 13.

class GapsClicks : public SpecialClicks {
 protected:
  // Every cell filled with the Queen of clubs except the gaps, then the
  // given cards in their cells.
  void layCells(const std::vector<int>& gaps, const Placed& placed) {
    for (int i = 1; i <= 52; ++i) {
      const bool gap = std::find(gaps.begin(), gaps.end(), i) != gaps.end();
      // A placed card is looked up before the gap test, so a cell named in both lists gets its
      // card.
      const auto it = std::find_if(placed.begin(), placed.end(), [i](const auto& p) { return p.first == i; });
      if (it != placed.end())
        lay(i, {it->second});
      else if (!gap)
        lay(i, {{Queen, Clubs}});
    }
  }
  std::vector<Card*> cardsOnCells() {
    std::vector<Card*> all;
    for (int i = 1; i <= 52; ++i)
      for (int k = 0; k < pile(i)->count; ++k) all.push_back(pile(i)->cards[k]);
    // Sorting by address drops the positions, so two results are equal when the same cards are on
    // the cells in any arrangement.
    std::sort(all.begin(), all.end());
    return all;
  }
  // Length of the run at the left end of a row: a Two followed by the next ranks of its suit. Two,
  // Three, Four, then a gap gives 3; a row that does not start with a Two gives 0.
  int runOf(int row) {
    const Card* two = top(13 * row + 1);
    if (!two || two->rank != Two) return 0;
    int n = 1;
    // Twelve is the longest run, Two to King, and the limit also keeps the lookup inside the row.
    // The empty-cell test must come first, since the suit and rank are read through the same
    // pointer.
    while (n < 12 && top(13 * row + 1 + n) && top(13 * row + 1 + n)->suit == two->suit &&
           top(13 * row + 1 + n)->rank == Two + n)
      ++n;
    return n;
  }
  // Undo leaves the Gaps score until the next click, so only the cards and
  // counters are compared.
  TableState cells() const {
    TableState s = state();
    s.score = 0;
    return s;
  }
  // Takes over the chain and gives it to the table's history, so the caller must not use it
  // afterwards. The table is left in the redone state.
  void expectCellsUndoRedo(ChainPtr chain, const TableState& before) {
    const TableState after = cells();
    ASSERT_TRUE(table->history->push(chain.release()));
    table->undo();
    EXPECT_EQ(cells(), before);
    table->redo();
    EXPECT_EQ(cells(), after);
  }
  // After a redeal: each run where it was, the cell behind it empty, every
  // other cell holding one card.
  void expectRedealtAround(const std::vector<std::vector<Card*>>& runs) {
    for (int row = 0; row < 4; ++row) {
      SCOPED_TRACE(testing::Message() << "row " << row);
      const int n = static_cast<int>(runs[static_cast<size_t>(row)].size());
      for (int k = 0; k < n; ++k) EXPECT_EQ(top(13 * row + 1 + k), runs[static_cast<size_t>(row)][static_cast<size_t>(k)]);
      // With a run of n cards, position n is the gap, which leaves 12 cards in the row and 4 * 12
      // = 48 on the cells. A run has at most 12 cards, so the gap still falls inside the row.
      for (int k = n; k < 13; ++k) EXPECT_EQ(pile(13 * row + 1 + k)->count, k == n ? 0 : 1) << "position " << k;
    }
  }
};

TEST_F(GapsClicks, ACardMovesIntoTheFirstGapThatTakesIt) {
  struct Case {
    const char* name;
    std::vector<int> gaps;
    Placed placed;
    int clicked;
    int expected;  // -1: refused
  };
  // Cells 1, 14, 27 and 40 start a row, and a gap there takes a Two of any suit. Elsewhere the
  // cell to the left decides, so in the fourth case gap 22 has only the empty cell 21 beside it
  // and takes nothing, while gap 21 follows the filler Queen of clubs and wants a King. The last
  // case shows that ranks do not wrap: a Two does not follow a King.
  const Case cases[] = {
      {"a gap at a row's start takes any Two", {14}, {{30, {Two, Hearts}}}, 30, 14},
      {"a gap takes the next card of its left card's suit", {20}, {{19, {Five, Diamonds}}, {45, {Six, Diamonds}}}, 45, 20},
      {"not a card of another suit", {20}, {{19, {Five, Diamonds}}, {45, {Six, Hearts}}}, 45, -1},
      {"a gap behind another gap takes nothing, not even a Two", {21, 22}, {{45, {Two, Spades}}}, 45, -1},
      {"the first gap in pile order", {1, 27}, {{45, {Two, Clubs}}}, 45, 1},
      {"behind a King nothing", {20}, {{19, {King, Diamonds}}, {45, {Two, Diamonds}}}, 45, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(GapsTable);
    layCells(c.gaps, c.placed);
    Card* clicked = top(c.clicked);
    if (c.expected == -1) {
      expectRefused(clickGaps, clicked);
      continue;
    }
    const TableState before = cells();
    ChainPtr chain(clickGaps(clicked));
    EXPECT_EQ(kinds(chain.get()), std::vector<MoveKind>{MoveCards});
    EXPECT_EQ(top(c.expected), clicked);
    // The cell the card came from becomes the new gap, so the number of gaps stays the same.
    EXPECT_EQ(pile(c.clicked)->count, 0);
    EXPECT_EQ(table->score, gapsRunTotal());
    expectCellsUndoRedo(std::move(chain), before);
  }
}

TEST_F(GapsClicks, TheScoreCountsTheRunsAfterEveryClick) {
  fresh(GapsTable);
  // The first row starts with a run of 3. The second has its Two, but a Four follows, so it counts
  // 1, for a total of 4. The Five of clubs then fits gap 4 and makes the total 5.
  layCells({4, 17},
           {{1, {Two, Clubs}}, {2, {Three, Clubs}}, {3, {Four, Clubs}}, {14, {Two, Diamonds}}, {15, {Four, Diamonds}},
            {40, {Five, Clubs}}, {41, {Nine, Hearts}}});
  table->score = 0;  // as an undo may leave it
  ChainPtr refused(clickGaps(top(41)));
  EXPECT_EQ(refused, nullptr);
  EXPECT_EQ(table->score, 4) << "recounted although nothing moved";
  ChainPtr moved(clickGaps(top(40)));
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(top(4)->rank, Five);
  EXPECT_EQ(table->score, 5);
  EXPECT_EQ(gapsRunTotal(), 5);
}

// Pressed on the stock of a real deal through the table, each redeal counts
// one pass; undoing it gives back the count it found, redoing counts it again.
TEST_F(GapsClicks, RedealAndItsUndoAgreeOnThePassCount) {
  fresh(GapsTable);
  dealSeeded(5);
  Pile* stock = pile(0);
  for (int redeal = 0; redeal < 3; ++redeal) {
    SCOPED_TRACE(testing::Message() << "redeal " << redeal + 1);
    const int before = stock->passes;
    // Pressing the middle of the stock goes through the table, which stores the chain itself, so
    // the undo below needs no push.
    table->leftPress(stock->x + table->cardWidth / 2, stock->y + table->cardHeight / 2);
    // The stock is down by one card per round even though the previous redeal was undone and
    // redone: undo gives back the pass, not the spent card.
    ASSERT_EQ(stock->count, 2 - redeal);
    EXPECT_EQ(stock->passes, before + 1);
    table->undo();
    EXPECT_EQ(stock->passes, before);
    table->redo();
    EXPECT_EQ(stock->passes, before + 1);
  }
}

TEST_F(GapsClicks, RedealReshufflesTheCardsOutOfPlaceBehindOneGapPerRunAndCannotBeUndone) {
  fresh(GapsTable);
  // The same marker card is pushed three times; its copies are told apart only by how many the
  // stock holds, one for each redeal left.
  for (int k = 0; k < 3; ++k) pile(0)->push(gapCard);
  // Runs of 3, 1, 0 and 0 cards; every other non-Ace card somewhere else.
  Placed placed = {{1, {Two, Clubs}}, {2, {Three, Clubs}}, {3, {Four, Clubs}}, {14, {Two, Diamonds}}, {40, {Five, Spades}}};
  // Gathers the 43 cards that remain when the five placed ones are taken from the 48 that are not
  // Aces.
  std::vector<CardSpec> rest;
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = Two; rank <= King; ++rank) {
      const bool used = std::any_of(placed.begin(), placed.end(), [&](const auto& p) {
        return p.second.rank == rank && p.second.suit == suit;
      });
      if (!used) rest.push_back({rank, suit});
    }
  std::reverse(rest.begin(), rest.end());  // high cards first, so no further run forms
  // One gap per row: behind the run of three, inside the second row, at the start of the third and
  // at the end of the fourth. With the Five of spades on cell 40, the last two rows have no run.
  const std::vector<int> gaps = {4, 20, 27, 52};
  size_t next = 0;
  for (int i = 1; i <= 52; ++i) {
    const bool taken = std::any_of(placed.begin(), placed.end(), [i](const auto& p) { return p.first == i; });
    if (!taken && std::find(gaps.begin(), gaps.end(), i) == gaps.end()) placed.push_back({i, rest[next++]});
  }
  // Four gaps, five placed cards and 43 others must fill the 52 cells exactly; a mismatch would
  // mean a card was left out.
  ASSERT_EQ(next, rest.size());
  layCells(gaps, placed);
  const std::vector<std::vector<Card*>> runs = {{top(1), top(2), top(3)}, {top(14)}, {}, {}};
  const std::vector<Card*> all = cardsOnCells();
  ASSERT_EQ(all.size(), 48u);
  // Gives the history an entry to lose, so that the zero count after the redeal proves it was
  // cleared.
  ASSERT_TRUE(table->history->push(newMove(ScoreUp, nullptr, nullptr, 0)));

  seedRandom(11);
  ChainPtr chain(clickGaps(top(0)));
  // The chain records the pass count and none of the shuffled cards. Since the old moves refer to
  // a layout that no longer exists, the history has to be emptied as well.
  EXPECT_EQ(kinds(chain.get()), std::vector<MoveKind>{PileCountUp});
  EXPECT_EQ(table->history->undoCount, 0) << "what came before the redeal stays undoable";
  EXPECT_EQ(pile(0)->count, 2);
  // The runs of 3 and 1 keep their cells, and the empty cell behind them stops a shuffled card
  // from making them longer.
  EXPECT_EQ(table->score, 4);
  EXPECT_EQ(cardsOnCells(), all);
  expectRedealtAround(runs);

  // The card table keeps the redeal as the only entry; undoing it moves nothing.
  const std::vector<Card*> layout = [&] {
    std::vector<Card*> v;
    for (int i = 1; i <= 52; ++i) v.push_back(top(i));
    return v;
  }();
  ASSERT_TRUE(table->history->push(chain.release()));
  table->undo();
  for (int i = 1; i <= 52; ++i) EXPECT_EQ(top(i), layout[static_cast<size_t>(i - 1)]);
  EXPECT_EQ(pile(0)->count, 2);

  // The same runs are expected after two more redeals, because a gap follows each of them and the
  // shuffle cannot extend it.
  ChainPtr second(clickGaps(top(0)));
  ChainPtr third(clickGaps(top(0)));
  EXPECT_NE(second, nullptr);
  EXPECT_NE(third, nullptr);
  EXPECT_EQ(pile(0)->count, 0);
  expectRedealtAround(runs);
  // The stock no longer holds the marker, so it is passed directly to stand for a click on the
  // used-up stock.
  expectRefused(clickGaps, gapCard);  // no redeal left
}

TEST_F(GapsClicks, RedealRightAfterARealDealKeepsEachRunAndOneGapBehindIt) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    fresh(GapsTable);
    seedRandom(seed);
    table->deck->shuffle();
    table->newDeal();
    std::vector<std::vector<Card*>> runs(4);
    // The runs are read off the deal before the click, as a shuffled deal may start a row with a
    // Two by chance. Rows without one keep an empty list and must then begin with the gap.
    for (int row = 0; row < 4; ++row)
      for (int k = 0; k < runOf(row); ++k) runs[static_cast<size_t>(row)].push_back(top(13 * row + 1 + k));
    const std::vector<Card*> all = cardsOnCells();
    ChainPtr chain(clickGaps(top(0)));
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(cardsOnCells(), all);
    expectRedealtAround(runs);
    EXPECT_EQ(table->score, gapsRunTotal());
  }
}

// Pyramid: stock 0, reserve 1, waste 2, cells 3..30 (bottom row 24..30),
// discard 31.

class PyramidClicks : public SpecialClicks {
 protected:
  // The pick lives outside the table, so a fresh game alone does not drop one left behind by an
  // earlier test.
  void SetUp() override {
    SpecialClicks::SetUp();
    fresh(PyramidTable);
    resetPyramidSelection();
  }
};

TEST_F(PyramidClicks, FreeCardsAddingUpToThirteenLeaveTogether) {
  struct Case {
    const char* name;
    Placed placed;
    int first, second;
    bool paired;
    int selectedAfter;  // when not paired
  };
  // Cell 18 is covered by cells 24 and 25. In the third case only the picked Eight lies on the
  // Five, and as it leaves too, 8 + 5 = 13 is accepted. In the last case the Jack on 25 covers the
  // Five as well, so the pair is refused and the pick dropped. Six and Eight make 14, so there the
  // second card simply takes over as the pick.
  const Case cases[] = {
      {"two cards of the bottom row", {{24, {Six, Clubs}}, {25, {Seven, Diamonds}}}, 24, 25, true, 0},
      {"the waste card with a bottom card", {{2, {Queen, Hearts}}, {30, {Ace, Spades}}}, 2, 30, true, 0},
      {"the picked card covers the card beneath it", {{18, {Five, Spades}}, {24, {Eight, Hearts}}}, 24, 18, true, 0},
      {"not adding up: the second card becomes the pick", {{24, {Six, Clubs}}, {25, {Eight, Diamonds}}}, 24, 25, false,
       25},
      {"a covered card clears the pick",
       {{18, {Five, Spades}}, {24, {Eight, Hearts}}, {25, {Jack, Clubs}}}, 24, 18, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(PyramidTable);
    resetPyramidSelection();
    place(c.placed);
    Card* first = top(c.first);
    Card* second = top(c.second);
    // The first click moves nothing and counts as refused, but it stores the pile number that the
    // second click will pair with.
    expectRefused(clickPyramid, first);
    EXPECT_EQ(pyramidSelection, c.first);
    if (!c.paired) {
      expectRefused(clickPyramid, second);
      EXPECT_EQ(pyramidSelection, c.selectedAfter);
      continue;
    }
    const TableState before = state();
    ChainPtr chain(clickPyramid(second));
    // Both cards leave before the two score steps. In this order the third link is the picked card
    // and the last link the clicked one.
    EXPECT_EQ(kinds(chain.get()), (std::vector<MoveKind>{ScoreUp, ScoreUp, MoveCards, MoveCards}));
    ASSERT_NE(lastStep(chain.get()), nullptr);
    EXPECT_EQ(lastStep(chain.get())->source, pile(c.second)) << "the clicked card goes first";
    EXPECT_EQ(chain->next->next->source, pile(c.first));
    EXPECT_EQ(pile(31)->count, 2);
    EXPECT_EQ(table->score, 2);
    EXPECT_EQ(pyramidSelection, 0);
    expectTableUndoRedo(std::move(chain), before);
    EXPECT_EQ(pyramidSelection, 0) << "undo and redo leave the pick alone";
  }
}

TEST_F(PyramidClicks, AKingLeavesAloneWhateverIsPicked) {
  // A King is worth 13 by itself, so it needs no partner; the picked Six stays on its cell and
  // only loses its mark.
  place({{24, {Six, Clubs}}, {25, {King, Diamonds}}});
  expectRefused(clickPyramid, top(24));
  expectRefused(clickPyramid, top(24));
  EXPECT_EQ(pyramidSelection, 24) << "clicking the pick again keeps it";
  Card* king = top(25);
  const TableState before = state();
  ChainPtr chain(clickPyramid(king));
  EXPECT_EQ(kinds(chain.get()), (std::vector<MoveKind>{ScoreUp, MoveCards}));
  EXPECT_EQ(top(31), king);
  EXPECT_EQ(pyramidSelection, 0);
  EXPECT_EQ(pile(24)->count, 1);
  expectTableUndoRedo(std::move(chain), before);
}

TEST_F(PyramidClicks, StockTurnMovesTheReserveCardToTheWasteAndClearsThePick) {
  struct Case {
    const char* name;
    bool reserveHolds;
    std::vector<MoveKind> kinds;
  };
  const Case cases[] = {{"with a reserve card", true, {MoveCards, MoveCards}},
                        {"onto an empty reserve", false, {MoveCards}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(PyramidTable);
    Card* reserve = c.reserveHolds ? lay(1, {{Three, Hearts}}) : nullptr;
    lay(24, {{Six, Clubs}});
    // Sets a pick first, so that the zero checked after the stock turn shows it was cleared by the
    // turn.
    expectRefused(clickPyramid, top(24));
    Card* turned = lay(0, {{Two, Clubs}, {Nine, Spades}});
    const TableState before = state();
    ChainPtr chain(clickPyramid(turned));
    // The reserve card has to go to the waste before the stock card takes its place. With an empty
    // reserve that step drops out and the waste stays empty, which matches the null reserve
    // pointer.
    EXPECT_EQ(kinds(chain.get()), c.kinds);
    EXPECT_EQ(top(1), turned);
    EXPECT_EQ(top(2), reserve);
    EXPECT_EQ(pyramidSelection, 0);
    expectTableUndoRedo(std::move(chain), before);
  }
  // Plants a pick by hand to show that a new deal clears it without a click.
  pyramidSelection = 24;
  table->newDeal();
  EXPECT_EQ(pyramidSelection, 0) << "every deal starts without a pick";
}

TEST_F(PyramidClicks, APickThatUndoEmptiedOrCoveredAgainCountsAsNone) {
  lay(18, {{Five, Spades}});
  expectRefused(clickPyramid, top(18));
  ASSERT_EQ(pyramidSelection, 18);
  // An undo lays the covering cards back.
  Card* eight = lay(24, {{Eight, Hearts}});
  lay(25, {{Jack, Clubs}});
  // Eight and Five add up to 13, but the Jack on cell 25 also covers the Five. The stored pick is
  // therefore checked again at the second click, and the Eight becomes the new pick.
  expectRefused(clickPyramid, eight);
  EXPECT_EQ(pyramidSelection, 24) << "a covered card cannot be half of a pair";

  // The pick still names pile 24, which is now empty. The next click must treat it as no pick at
  // all and not read a card from it.
  pile(24)->pop();  // an undo takes the picked card away
  Card* six = lay(26, {{Six, Diamonds}});
  lay(27, {{Seven, Diamonds}});
  expectRefused(clickPyramid, six);
  EXPECT_EQ(pyramidSelection, 26);
}

}  // namespace
