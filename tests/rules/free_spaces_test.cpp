/*
 * Checks how many cards may move at once for a number of free spaces, and how countFreeSpaces
 * finds that number among the columns for a given move.
 */
#include <gtest/gtest.h>

#include "rules/rules.h"
#include "rule_table.h"

namespace {

using namespace rule_test;

constexpr int FortyThievesGame = 12;  // tableau 2..11

class FreeSpacesTest : public RuleTable {};

TEST_F(FreeSpacesTest, MaxRunDoublesPerFreeSpaceUpToFour) {
  // The limit is 2 to the power of the free spaces; below 0 it stays at 1, above 4 at 16.
  const int expected[][2] = {{-1, 1}, {0, 1}, {1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 16}, {40, 16}};
  for (const auto& [free, run] : expected) EXPECT_EQ(maxRunByFreeSpaces(free), run) << free;
}

TEST_F(FreeSpacesTest, CountsEmptyPilesButNotSourceOrTarget) {
  select(FortyThievesGame);
  for (int i = 2; i <= 11; ++i) lay(i, {{King, Clubs}});
  struct Case {
    const char* what;
    int emptyPiles[8];
    int emptyCount;
    int source, target;
    int free;
  };
  // Six columns are empty in the last row, yet the count stops at four.
  const Case cases[] = {
      {"none empty", {}, 0, 2, 3, 0},
      {"two empty, neither source nor target", {4, 5}, 2, 2, 3, 2},
      {"source empty", {2, 5}, 2, 2, 3, 1},
      {"target empty", {3, 5}, 2, 2, 3, 1},
      {"source and target empty", {2, 3}, 2, 2, 3, 0},
      {"source outside the range", {4, 5}, 2, 1, 3, 2},
      {"capped at four", {4, 5, 6, 7, 8, 9}, 6, 2, 3, 4},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < c.emptyCount; ++k) pile(c.emptyPiles[k])->pop();
    Move* move = newMove(MoveCards, pile(c.source), pile(c.target), 0);
    EXPECT_EQ(countFreeSpaces(2, 11, move), c.free) << c.what;
    EXPECT_EQ(countFreeSpaces(-1, -1, move), 0) << c.what;
    freeChain(move);
    // Refills the emptied columns, since the next case expects all ten to hold a card.
    for (int k = 0; k < c.emptyCount; ++k) lay(c.emptyPiles[k], {{King, Clubs}});
  }
}

}  // namespace
