#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/position_snapshot.h"
#include "engine/solver/dead_ends.h"
#include "engine/solver/dead_ends_pyramid.h"
#include "engine/solver/own_table.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/solver.h"
#include "games/game_def.h"
#include "games/pyramid_selection.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"
#include "support/solved_deals.h"

namespace {

using namespace hand;

constexpr int Stock = 0, Reserve = 1, Waste = 2;
constexpr int cell(int row, int column) { return 3 + row * (row + 1) / 2 + column; }

class PyramidPlayOut : public PlayedTable {
 protected:
  void SetUp() override {
    PlayedTable::SetUp();
    clear();
  }
  void clear() {
    selectEmpty(PyramidGame);
    pyramidSelection = 0;
    muteDrawing();
  }
  bool dead(std::int64_t budget = PyramidPlayBudget) const {
    return pyramidCannotBeWon(SearchState::capture(*table), budget);
  }
  bool won() {
    CardPool pool(*table);
    std::unordered_set<std::uint64_t> seen;
    return winnable(*table, pool, seen);
  }
};

// Hand-made end games, each hanging on one way a card can or cannot leave;
// a full search through the table's rules agrees with every verdict.
TEST_F(PyramidPlayOut, SeesWhichCardsCanLeave) {
  const struct {
    const char* what;
    std::vector<PileCards> piles;
    bool dead;
  } cases[] = {
      {"a King picked out from under the free card that covers it",
       {{cell(4, 1), {{Five, Clubs}}}, {cell(5, 1), {{King, Clubs}}}, {cell(6, 1), {{Eight, Clubs}}}},
       false},
      {"a card paired with the one card still on it",
       {{cell(5, 0), {{Ace, Clubs}}}, {cell(6, 0), {{Queen, Hearts}}}},
       false},
      {"a card and a partner two rows under it",
       {{cell(4, 0), {{Ace, Clubs}}}, {cell(5, 0), {{Two, Clubs}}}, {cell(6, 0), {{Queen, Hearts}}},
        {cell(6, 1), {{Jack, Hearts}}}},
       true},
      {"partners on the waste, the reserve empty over them",
       {{Waste, {{Ace, Clubs}, {Queen, Hearts}}}, {Stock, {{Five, Clubs}, {Eight, Hearts}}}},
       true},
      {"the reserve and the waste's top make a pair",
       {{Waste, {{Five, Clubs}, {Queen, Hearts}}}, {Reserve, {{Ace, Clubs}}}, {Stock, {{Eight, Hearts}}}},
       false},
      {"a partner turned right after its pair", {{Stock, {{Queen, Hearts}, {Ace, Clubs}}}}, false},
      {"a card between stock partners, taken by a cell",
       {{Stock, {{Queen, Hearts}, {Five, Clubs}, {Ace, Clubs}}}, {cell(6, 0), {{Eight, Clubs}}}},
       false},
      {"a card between stock partners that nothing takes",
       {{Stock, {{Eight, Hearts}, {Queen, Hearts}, {Five, Clubs}, {Ace, Clubs}}}},
       true},
      {"two Aces on the waste round a Queen, one Queen to come",
       {{Waste, {{Ace, Clubs}, {Queen, Hearts}, {Ace, Hearts}}}, {Stock, {{Queen, Clubs}}}},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    for (const PileCards& p : c.piles) lay(p.pile, p.cards);
    EXPECT_EQ(dead(), c.dead);
    EXPECT_EQ(won(), !c.dead);
  }
}

// Small end games laid at random, the pyramid's part of them packed into
// the corner under cell (3, 0) so that cells cover each other: the play-out
// proves exactly those lost that a full search through the rules cannot win.
TEST_F(PyramidPlayOut, JudgesEndGamesAsAFullSearchDoes) {
  std::vector<int> corner;
  for (int row = 3; row < 7; ++row)
    for (int column = 0; column <= row - 3; ++column) corner.push_back(cell(row, column));
  std::mt19937 random(11);
  int deadOnes = 0, wonOnes = 0;
  for (int round = 0; round < 300; ++round) {
    clear();
    // Each card once, as in a deck: the table knows a card by its face.
    std::vector<CardSpec> hand;
    std::array<bool, 52> taken{};
    auto draw = [&](int rank) {
      int suit;
      do suit = static_cast<int>(random() % 4);
      while (taken[static_cast<std::size_t>(rank * 4 + suit)]);
      taken[static_cast<std::size_t>(rank * 4 + suit)] = true;
      hand.push_back({rank, suit});
    };
    for (int pair = 0; pair < 5; ++pair) {
      const int low = static_cast<int>(random() % 6);
      draw(low);
      draw(11 - low);
    }
    for (int k = static_cast<int>(random() % 3); k > 0; --k) draw(King);
    std::shuffle(hand.begin(), hand.end(), random);
    std::vector<int> cells = corner;
    std::shuffle(cells.begin(), cells.end(), random);
    for (CardSpec c : hand) {
      const int where = static_cast<int>(random() % 5);
      if (where == 0) {
        lay(Stock, {c});
      } else if (where == 1 && pile(Reserve)->count == 0) {
        lay(Reserve, {c});
      } else if (where == 2) {
        lay(Waste, {c});
      } else if (!cells.empty()) {
        lay(cells.back(), {c});
        cells.pop_back();
      } else {
        lay(Stock, {c});
      }
    }
    SCOPED_TRACE(round);
    const bool judgedDead = dead();
    const bool canWin = won();
    EXPECT_NE(judgedDead, canWin);
    deadOnes += judgedDead;
    wonOnes += canWin;
  }
  EXPECT_GT(deadOnes, 30);
  EXPECT_GT(wonOnes, 30);
}

// A play-out that runs out of budget proves nothing, however lost the deal.
TEST_F(PyramidPlayOut, ARunOutOfBudgetProvesNothing) {
  OwnTable own(PyramidGame);
  own.table().numberDecks(1);
  own.table().newDeal();
  const SearchState start = SearchState::capture(own.table());
  EXPECT_FALSE(pyramidCannotBeWon(start, 50));
  EXPECT_TRUE(pyramidCannotBeWon(start, PyramidPlayBudget));
}

// Whole deals: lost ones are proven so at the start, and won ones (65 needs
// a King taken from under a picked card) are found and play out to a win.
TEST(PyramidDeals, AreDecidedAndWinsReplay) {
  const struct {
    std::uint32_t deal;
    Verdict verdict;
  } cases[] = {{1, Verdict::Lost}, {3, Verdict::Lost}, {2, Verdict::Won}, {65, Verdict::Won}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deal);
    const std::string start = dealtPosition(PyramidGame, c.deal);
    SolveBudget budget;
    budget.time = std::chrono::seconds(60);
    const SolveResult result = solvePosition(start, true, budget);
    ASSERT_EQ(result.verdict, c.verdict);
    if (result.verdict != Verdict::Won) {
      EXPECT_EQ(result.positions, 0);
      continue;
    }
    OwnTable own(PyramidGame);
    std::string error;
    ASSERT_TRUE(readSnapshot(own.table(), start, error)) << error;
    for (const PlayerAction& a : result.moves) ASSERT_TRUE(playOnOwnTable(own.table(), a)) << describe(a, own.table());
    EXPECT_EQ(own.table().callIsWon(), 1);
  }
}

}  // namespace
