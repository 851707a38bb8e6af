/*
 * Checks the drop rules of two games in which single places in a row or a grid matter. Rows give
 * the piles, the source, the card count, the target and the expected move kinds, and some add the
 * pile contents expected afterwards. The grid game is tested in two phases, first filling gaps
 * from the waste, then moving cards along lines, and its table of diagonals is compared with one
 * worked out from coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "drop_cases.h"
#include "rules/drops_special.h"

namespace {

using namespace drop_cases;

constexpr int AccordionGame = 0;   // stock 0, left pile 1, row 2..6, discard 7
constexpr int CatsCradleGame = 7;  // stock 0, waste 1, grid 2..17

constexpr MoveKind M = MoveCards, S = ScoreUp, R = PileCountReset;

class GridDropTest : public DropCaseTable {};

// A match needs equal rank or suit, one or three places to the left, and no card to the right of
// the one played. Two moves are expected because the covered card goes to pile 7 and the played
// card takes its place. The row from pile 4 to pile 2 has equal ranks, so distance alone refuses
// it.
TEST_F(GridDropTest, AccordionMatchesTheNeighbourOrTheThirdToTheLeft) {
  run(AccordionGame, dropAccordion,
      {
          {"same suit onto the left neighbour: the covered card is discarded",
           {{2, {{Five, Clubs}}}, {3, {{Nine, Clubs}}}, {0, {{King, Hearts}}}}, 3, 1, 2, {S, M, M},
           {{2, {{Nine, Clubs}}}, {3, {}}, {7, {{Five, Clubs}}}}},
          {"same rank three places to the left",
           {{2, {{Five, Clubs}}}, {3, {{Seven, Diamonds}}}, {4, {{Eight, Hearts}}}, {5, {{Five, Hearts}}}}, 5, 1, 2,
           {S, M, M}, {{2, {{Five, Hearts}}}, {5, {}}, {7, {{Five, Clubs}}}}},
          {"the last place of a full row plays", {{2, {{Ace, Clubs}}}, {3, {{Two, Clubs}}}, {4, {{Three, Clubs}}},
            {5, {{Four, Spades}}}, {6, {{Nine, Spades}}}}, 6, 1, 5, {S, M, M}},
          {"neither rank nor suit", {{2, {{Five, Clubs}}}, {3, {{Nine, Diamonds}}}}, 3, 1, 2, {}},
          {"a card with a card to its right does not play",
           {{2, {{Five, Clubs}}}, {3, {{Five, Diamonds}}}, {4, {{King, Spades}}}}, 3, 1, 2, {}},
          {"two places to the left", {{2, {{Five, Clubs}}}, {3, {{Eight, Diamonds}}}, {4, {{Five, Hearts}}}}, 4, 1, 2,
           {}},
          {"onto the discard pile", {{2, {{Five, Clubs}}}, {3, {{Five, Diamonds}}}, {7, {{Five, Hearts}}}}, 3, 1, 7,
           {}},
      });
}

// Every cell but the listed ones holds a card; the waste holds a Seven.
std::vector<PileCards> gridWithGaps(std::initializer_list<int> gaps) {
  std::vector<PileCards> piles{{1, {{Seven, Clubs}}}, {0, {{King, Spades}}}};
  // The modulo keeps ranks within 0 to 12: cell 9 gets 12 and cell 10 starts again at 0.
  for (int cell = 2; cell <= 17; ++cell)
    if (std::find(gaps.begin(), gaps.end(), cell) == gaps.end()) piles.push_back({cell, {{(cell + 3) % 13, Hearts}}});
  return piles;
}

TEST_F(GridDropTest, CatsCradleFillsGapsFromTheWasteAndEndsThePhaseOnTheLast) {
  // The 1 after the expected contents marks the filling phase, and the last number is the mark
  // expected afterwards: 1 while pile 9 is still a gap, 0 once the last gap is filled. That final
  // fill alone adds PileCountReset.
  std::vector<DropCase> cases{
      {"a gap while another remains", gridWithGaps({5, 9}), 1, 1, 5, {S, M}, {{5, {{Seven, Clubs}}}}, 1, -1, 1},
      {"the last gap ends the filling phase", gridWithGaps({9}), 1, 1, 9, {S, M, R}, {{9, {{Seven, Clubs}}}}, 1, -1, 0},
      {"an occupied cell", gridWithGaps({9}), 1, 1, 4, {}, {}, 1},
      {"grid cards wait while the phase lasts", {{1, {{Seven, Clubs}}}, {2, {{Nine, Hearts}}}, {5, {{Eight, Spades}}}},
       5, 1, 2, {}, {}, 1},
  };
  run(CatsCradleGame, dropCatsCradle, cases);
}

// Pile p is cell p - 2 of a four by four grid. Pile 8 is cell 6, row 1 and column 2, so it shares
// no line with pile 2 at row 0 and column 0. The waste refuses the Nine although it would fit the
// black Ten.
TEST_F(GridDropTest, CatsCradleCardsTravelAlongRowsColumnsAndDiagonals) {
  run(CatsCradleGame, dropCatsCradle,
      {
          {"along the row", {{2, {{Nine, Hearts}}}, {5, {{Eight, Spades}}}}, 5, 1, 2, {M}},
          {"along the column", {{2, {{Nine, Hearts}}}, {14, {{Eight, Clubs}}}}, 14, 1, 2, {M}},
          {"the far end of the diagonal", {{2, {{Nine, Hearts}}}, {17, {{Eight, Spades}}}}, 17, 1, 2, {M}},
          {"the other diagonal", {{5, {{Nine, Hearts}}}, {14, {{Eight, Spades}}}}, 14, 1, 5, {M}},
          {"King on Ace", {{2, {{Ace, Hearts}}}, {5, {{King, Spades}}}}, 5, 1, 2, {M}},
          {"a run of two", {{2, {{Nine, Hearts}}}, {3, {{Eight, Spades}, {Seven, Hearts}}}}, 3, 2, 2, {M}},
          {"off every line", {{2, {{Nine, Hearts}}}, {8, {{Eight, Spades}}}}, 8, 1, 2, {}},
          {"same colour", {{2, {{Nine, Hearts}}}, {5, {{Eight, Diamonds}}}}, 5, 1, 2, {}},
          {"two ranks apart", {{2, {{Nine, Hearts}}}, {5, {{Seven, Spades}}}}, 5, 1, 2, {}},
          {"an empty cell", {{5, {{Eight, Spades}}}}, 5, 1, 2, {}},
          {"a broken run", {{2, {{Nine, Hearts}}}, {3, {{Eight, Spades}, {Seven, Spades}}}}, 3, 2, 2, {}},
          {"onto the waste", {{2, {{Nine, Hearts}}}, {1, {{Ten, Spades}}}}, 2, 1, 1, {}},
      });
}

TEST(CatsCradleDiagonals, ListEveryCellOnBothDiagonalsAndNothingElse) {
  for (int cell = 0; cell < 16; ++cell) {
    // The listed numbers are piles, hence the + 2: cell 0 expects piles 7, 12 and 17.
    std::set<int> expected, listed;
    for (int other = 0; other < 16; ++other)
      if (other != cell && std::abs(other / 4 - cell / 4) == std::abs(other % 4 - cell % 4)) expected.insert(other + 2);
    int n = 0;
    // Zero can end a row because the grid starts at pile 2. A cell has at most five diagonal
    // neighbours, as cell 5 does, so the end mark fits within six entries; testing n first keeps
    // the read inside the row.
    for (; n < 6 && catsCradleDiagonals[cell][n] != 0; ++n) listed.insert(catsCradleDiagonals[cell][n]);
    ASSERT_LT(n, 6) << "row " << cell << " has no end mark";
    EXPECT_EQ(listed, expected) << "cell " << cell;
  }
}

}  // namespace
