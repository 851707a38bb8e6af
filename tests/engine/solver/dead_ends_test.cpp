#include <gtest/gtest.h>

#include <random>
#include <unordered_set>
#include <vector>

#include "engine/solver/dead_ends.h"
#include "engine/solver/position_moves.h"
#include "games/game_def.h"
#include "games/pyramid_selection.h"
#include "support/played_table.h"

namespace {

using namespace hand;

constexpr int Stock = 0, Reserve = 1, Waste = 2;
constexpr int cell(int row, int column) { return 3 + row * (row + 1) / 2 + column; }

class PyramidDeadEnds : public PlayedTable {
 protected:
  void SetUp() override {
    PlayedTable::SetUp();
    clear();
  }
  // An empty Pyramid table that draws nothing, as a search's own table.
  void clear() {
    selectEmpty(PyramidGame);
    pyramidSelection = 0;
    for (Bitmap* b : {&table->backBuffer, &table->rowStrip, &table->columnStrip, &table->columnScratch,
                      &table->rowScratch})
      b->canvas().muted = true;
  }
  bool dead() const { return cannotBeWon(PyramidGame, SearchState::capture(*table)); }

  // Whether some line of play clears the table, trying every position.
  bool winnable(CardPool& pool, std::unordered_set<std::uint64_t>& seen) {
    for (PositionMove& m : listMoves(*table, pool)) {
      if (m.outcome == 1) return true;
      if (m.outcome != 0 || !seen.insert(m.key).second) continue;
      const SearchState here = SearchState::capture(*table);
      m.after.restore(*table, pool);
      const bool won = winnable(pool, seen);
      here.restore(*table, pool);
      if (won) return true;
    }
    return false;
  }
};

TEST_F(PyramidDeadEnds, ACardWhosePartnersLieUnderItInTheWasteIsDead) {
  const struct {
    const char* what;
    std::vector<PileCards> piles;
    bool dead;
  } cases[] = {
      {"queen on the ace in the waste", {{Waste, {{Ace, Clubs}, {Queen, Hearts}}}}, true},
      {"ace on the queen in the waste", {{Waste, {{Queen, Hearts}, {Ace, Clubs}}}}, true},
      {"ace turned, queen on the waste", {{Waste, {{Queen, Hearts}}}, {Reserve, {{Ace, Clubs}}}}, false},
      {"ace still in the stock", {{Waste, {{Queen, Hearts}}}, {Stock, {{Ace, Clubs, true}}}}, false},
      // The queen picked frees the king beneath, and then the ace.
      {"queen and king over the ace",
       {{cell(6, 0), {{Queen, Hearts}}}, {cell(5, 0), {{King, Hearts}}}, {cell(4, 0), {{Ace, Clubs}}}},
       false},
      {"two aces under one queen, the other queen free",
       {{Waste, {{Ace, Clubs}, {Ace, Spades}, {Queen, Hearts}}}, {Stock, {{Queen, Spades, true}}}},
       true},
      {"each ace with a queen it can meet",
       {{Waste, {{Ace, Clubs}, {Queen, Hearts}}}, {Stock, {{Queen, Spades, true}, {Ace, Spades, true}}}},
       false},
      {"a king alone", {{Waste, {{King, Clubs}, {King, Hearts}}}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    for (const PileCards& p : c.piles) lay(p.pile, p.cards);
    EXPECT_EQ(dead(), c.dead);
  }
}

// Small end games laid at random: none judged dead can be won, and the
// judgement is not idle (some are dead, some are won).
TEST_F(PyramidDeadEnds, NoEndGameJudgedDeadCanBeWon) {
  std::mt19937 random(7);
  int deadOnes = 0, wonOnes = 0;
  for (int round = 0; round < 200; ++round) {
    clear();
    std::vector<CardSpec> hand;
    for (int pair = 0; pair < 4; ++pair) {
      const int low = static_cast<int>(random() % 6);
      hand.push_back({low, static_cast<int>(random() % 4)});
      hand.push_back({11 - low, static_cast<int>(random() % 4)});
    }
    if (random() % 2) hand.push_back({King, static_cast<int>(random() % 4)});
    std::shuffle(hand.begin(), hand.end(), random);
    for (CardSpec c : hand) {
      const int where = static_cast<int>(random() % 4);
      if (where == 0) {
        c.faceDown = true;
        lay(Stock, {c});
      } else if (where == 1 && pile(Reserve)->count == 0) {
        lay(Reserve, {c});
      } else if (where == 2) {
        lay(Waste, {c});
      } else {
        int at;
        do at = cell(0, 0) + static_cast<int>(random() % 28);
        while (pile(at)->count > 0);
        lay(at, {c});
      }
    }
    SCOPED_TRACE(round);
    const bool judgedDead = dead();
    CardPool pool(*table);
    std::unordered_set<std::uint64_t> seen;
    const bool won = winnable(pool, seen);
    EXPECT_FALSE(judgedDead && won);
    deadOnes += judgedDead;
    wonOnes += won;
  }
  EXPECT_GT(deadOnes, 0);
  EXPECT_GT(wonOnes, 0);
}

}  // namespace
