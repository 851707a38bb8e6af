#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/solver/position_moves.h"
#include "engine/solver/solver.h"
#include "engine/solver/search_state.h"
#include "games/game_def.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"
#include "support/solved_deals.h"

namespace {

using namespace hand;

constexpr int Stock = 0, Waste = 1, Tableau = 2, TableauPiles = 5, FirstFoundation = 7;

// Whether some line of play wins, every position told apart by where each
// of its cards lies, no pile taken for another.
bool winnableKeptApart(CardTable& table, CardPool& pool, std::unordered_set<std::uint64_t>& seen) {
  for (PositionMove& m : listMoves(table, pool)) {
    if (m.outcome == 1) return true;
    if (m.outcome != 0 || !seen.insert(m.after.key(-1)).second) continue;
    const SearchState here = SearchState::capture(table);
    m.after.restore(table, pool);
    const bool won = winnableKeptApart(table, pool, seen);
    here.restore(table, pool);
    if (won) return true;
  }
  return false;
}

class CornersSearch : public PlayedTable {
 protected:
  void clear() {
    selectEmpty(findGame("Corners"));
    for (Bitmap* b : {&table->backBuffer, &table->rowStrip, &table->columnStrip, &table->columnScratch,
                      &table->rowScratch})
      b->canvas().muted = true;
  }
  std::uint64_t key() const { return SearchState::capture(*table).key(table->gameIndex); }
  // A small end game at random, the base rank and the foundations' suits
  // too: the first foundation keeps its base card, the others may lie
  // empty; a card on every tableau pile first, then any order, so that
  // cards bury what they wait for with no empty pile to dig them out.
  void layRandomEndGame(std::mt19937& random) {
    clear();
    const int base = static_cast<int>(random() % 13);
    std::array<int, 4> suits{0, 1, 2, 3}, heights{};
    std::shuffle(suits.begin(), suits.end(), random);
    std::vector<CardSpec> left;
    do {
      left.clear();
      for (int f = 0; f < 4; ++f) {
        heights[static_cast<size_t>(f)] = (f == 0 ? 8 : 7) + static_cast<int>(random() % 6);
        for (int h = heights[static_cast<size_t>(f)]; h < 13; ++h)
          left.push_back({(base + h) % 13, suits[static_cast<size_t>(f)]});
      }
    } while (left.size() < TableauPiles || left.size() > 12);
    for (int f = 0; f < 4; ++f)
      for (int h = 0; h < heights[static_cast<size_t>(f)]; ++h)
        lay(FirstFoundation + f, {{(base + h) % 13, suits[static_cast<size_t>(f)]}});
    std::shuffle(left.begin(), left.end(), random);
    for (int k = 0; k < TableauPiles; ++k) lay(Tableau + k, {left[static_cast<size_t>(k)]});
    for (std::size_t k = TableauPiles; k < left.size(); ++k) {
      const CardSpec c = left[k];
      const int where = static_cast<int>(random() % 6);
      lay(where == 0 ? Stock : where < 3 ? Waste : Tableau + static_cast<int>(random() % TableauPiles), {c});
    }
  }
};

// Small end games laid at random: a search that takes the tableau piles,
// and the foundations but the first, in any order for one another wins
// exactly where one keeping every pile apart does. Joining positions wrongly can only hide a win, and with
// five piles to dig with nearly every such end game is won, so those are
// the ones that count.
TEST_F(CornersSearch, SearchWinsWhereKeepingEveryPileApartDoes) {
  std::mt19937 random(9);
  int won = 0;
  for (int round = 0; round < 200; ++round) {
    layRandomEndGame(random);
    SCOPED_TRACE(round);
    CardPool pool(*table);
    std::unordered_set<std::uint64_t> alike, apart;
    const bool wins = winnable(*table, pool, alike);
    EXPECT_EQ(wins, winnableKeptApart(*table, pool, apart));
    won += wins;
  }
  EXPECT_GT(won, 0);
}

// The first foundation's bottom card gives the rank an empty one takes, so
// only the other three change places freely; the five tableau piles do too.
TEST_F(CornersSearch, KeyTakesTheFirstFoundationApart) {
  const struct {
    const char* what;
    int base, other;  // foundations holding the Tens of Hearts and of Clubs
    std::vector<PileCards> tableau;
    bool sameAsFirst;
  } cases[] = {
      {"as laid", FirstFoundation, 8, {{Tableau, {{Two, Spades}}}, {Tableau + 4, {{Five, Clubs}}}}, true},
      {"the second base on another foundation", FirstFoundation, 10,
       {{Tableau, {{Two, Spades}}}, {Tableau + 4, {{Five, Clubs}}}}, true},
      {"the tableau piles swapped", FirstFoundation, 8, {{Tableau + 4, {{Two, Spades}}}, {Tableau, {{Five, Clubs}}}},
       true},
      {"the first foundation's base swapped", 8, FirstFoundation,
       {{Tableau, {{Two, Spades}}}, {Tableau + 4, {{Five, Clubs}}}}, false},
  };
  std::uint64_t first = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    lay(c.base, {{Ten, Hearts}});
    lay(c.other, {{Ten, Clubs}});
    for (const PileCards& p : c.tableau) lay(p.pile, p.cards);
    lay(Stock, {{Nine, Diamonds}});
    if (&c == &cases[0]) first = key();
    EXPECT_EQ(key() == first, c.sameAsFirst);
  }
}

// A tableau card sent home onto a started foundation alone, though a
// foundation gives its top card back: the search wins wherever trying every
// move does, and the move is taken in some of the end games.
TEST_F(CornersSearch, TableauCardHomeAloneWinsWhereEveryMoveDoes) {
  std::mt19937 random(19);
  int alone = 0;
  for (int round = 0; round < 200; ++round) {
    layRandomEndGame(random);
    SCOPED_TRACE(round);
    CardPool pool(*table);
    alone += listMoves(*table, pool).size() == 1 && listAllMoves(*table, pool).size() > 1;
    std::unordered_set<std::uint64_t> seenAlone, seenAll;
    EXPECT_EQ(winnable(*table, pool, seenAlone), winnable(*table, pool, seenAll, listAllMoves));
  }
  EXPECT_GT(alone, 0);
}

}  // namespace

namespace {

// Dealt games the search wins within a count of positions, with the cards
// sent home alone and the piles keyed alike: the line it gives replays to a
// win on a table of its own.
TEST(CornersSearchDeals, WonDealsReplayToAWin) {
  for (const std::uint32_t deal : {6u, 7u}) {
    SCOPED_TRACE(deal);
    const std::string position = dealtPosition(findGame("Corners"), deal);
    SolveBudget budget;
    budget.time = std::chrono::seconds(600);
    budget.positions = 200000;
    const SolveResult result = solvePosition(position, true, budget);
    ASSERT_EQ(result.verdict, Verdict::Won);
    EXPECT_TRUE(replaysToAWin(position, result.moves));
  }
}

}  // namespace
