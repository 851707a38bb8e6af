#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/solver/corners_buried.h"
#include "engine/solver/corners_play_out.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/solver.h"
#include "engine/solver/search_state.h"
#include "engine/solver/waste_play_out.h"
#include "engine/solver/own_table.h"
#include "games/game_def.h"
#include "support/exhaustive_search.h"
#include "support/play_out_lines.h"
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

// Hand-laid end games on a base of Two, every foundation up to its Jack:
// the Queens, Kings and Aces are out, an Ace going home last. The play-out
// takes every card home where the rule has a way: cards wait for the ranks
// wrapping past the King, and a card lying over the one its own suit waits
// for steps aside onto an empty pile, as nothing else would ever free either.
TEST_F(CornersSearch, PlayOutTakesHomeWhatTheRuleFrees) {
  const struct {
    const char* what;
    std::vector<PileCards> piles;  // stock bottom first, turned from the top
  } cases[] = {
      {"turned in turn",
       {{Tableau, {{Queen, Spades}}},
        {Tableau + 1, {{Queen, Hearts}}},
        {Tableau + 2, {{Queen, Clubs}}},
        {Tableau + 3, {{Queen, Diamonds}}},
        {Tableau + 4, {{King, Spades}}},
        {Stock,
         {{Ace, Diamonds}, {Ace, Clubs}, {Ace, Hearts}, {Ace, Spades}, {King, Diamonds}, {King, Clubs},
          {King, Hearts}}}}},
      {"an Ace over its suit's Queen",
       {{Tableau, {{Queen, Spades}, {Ace, Spades}}},
        {Tableau + 1, {{Queen, Hearts}}},
        {Tableau + 2, {{Queen, Clubs}}},
        {Tableau + 3, {{Queen, Diamonds}}},
        {Tableau + 4, {{King, Hearts}}},
        {Stock, {{Ace, Diamonds}, {Ace, Clubs}, {Ace, Hearts}, {King, Diamonds}, {King, Clubs}, {King, Spades}}}}},
      {"Kings on the waste over the Queens",
       {{Waste, {{Queen, Spades}, {King, Clubs}}},
        {Tableau, {{Queen, Clubs}, {King, Spades}}},
        {Tableau + 1, {{Queen, Hearts}}},
        {Tableau + 2, {{Queen, Diamonds}}},
        {Tableau + 3, {{Ace, Spades}}},
        {Tableau + 4, {{Ace, Hearts}}},
        {Stock, {{Ace, Diamonds}, {Ace, Clubs}, {King, Diamonds}, {King, Hearts}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    const int suits[] = {Spades, Hearts, Clubs, Diamonds};
    for (int f = 0; f < 4; ++f) layRun(FirstFoundation + f, suits[f], Two, 10);
    for (const PileCards& p : c.piles) lay(p.pile, p.cards);
    const SearchState s = SearchState::capture(*table);
    EXPECT_EQ(cornersPlayOutHome(table->gameIndex, s), 52);
    CardPool pool(*table);
    std::unordered_set<std::uint64_t> seen;
    EXPECT_TRUE(winnable(*table, pool, seen));
  }
}

// Small end games at random, on any base: the play-out makes only moves the
// rules allow, so one that takes every card home shows a won end game, and
// it never counts fewer cards than are home already. A rank not wrapped
// past the King, or a card laid where no rule lays it, shows up here.
TEST_F(CornersSearch, PlayOutHomeOnlyWhereAWinIs) {
  std::mt19937 random(29);
  int playedHome = 0;
  for (int round = 0; round < 200; ++round) {
    layRandomEndGame(random);
    SCOPED_TRACE(round);
    const SearchState s = SearchState::capture(*table);
    int home = 0;
    for (int f = FirstFoundation; f < FirstFoundation + 4; ++f) home += s.cardCount(f);
    const int played = cornersPlayOutHome(table->gameIndex, s);
    EXPECT_GE(played, home);
    EXPECT_LE(played, 52);
    if (played < 52) continue;
    ++playedHome;
    CardPool pool(*table);
    std::unordered_set<std::uint64_t> seen;
    EXPECT_TRUE(winnable(*table, pool, seen));
  }
  EXPECT_GT(playedHome, 0);
}

// Hand-laid positions: a card counts once for each card of its suit beneath
// it in the waste or a tableau pile that its foundation takes sooner, the
// ranks counted from the base card and wrapping past the King. Counting
// from the Ace, mixing the suits, or leaving the waste out shows here.
TEST_F(CornersSearch, BuriedCardsCountFromTheBaseRank) {
  const struct {
    const char* what;
    int base;  // the rank of the base card on the first foundation, or -1 for none yet
    std::vector<PileCards> piles;
    int buried;
  } cases[] = {
      {"an Ace over its King, on a base of Two", Two, {{Waste, {{King, Spades}, {Ace, Spades}}}}, 1},
      {"a King over its Ace, on a base of Two", Two, {{Tableau, {{Ace, Spades}, {King, Spades}}}}, 0},
      {"a Queen over its Ace, on a base of King", King, {{Tableau + 2, {{Ace, Clubs}, {Queen, Clubs}}}}, 1},
      {"a Four over its Five, on a base of Five", Five, {{Tableau + 1, {{Five, Hearts}, {Four, Hearts}}}}, 1},
      {"other suits beneath", Two, {{Tableau, {{Three, Hearts}, {Four, Clubs}, {Nine, Spades}}}}, 0},
      {"a card over two sooner ones counts twice", Two, {{Tableau + 4, {{Three, Spades}, {Four, Spades}, {Nine, Spades}}}}, 3},
      {"waste and tableau add up", Two,
       {{Waste, {{Three, Clubs}, {Eight, Clubs}}}, {Tableau + 3, {{Four, Diamonds}, {Jack, Diamonds}}}}, 2},
      {"the stock left out", Two, {{Stock, {{Three, Spades}, {Nine, Spades}}}}, 0},
      {"no base card yet", -1, {{Waste, {{King, Spades}, {Ace, Spades}}}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    if (c.base >= 0) lay(FirstFoundation, {{c.base, Diamonds}});
    for (const PileCards& p : c.piles) lay(p.pile, p.cards);
    const SearchState s = SearchState::capture(*table);
    EXPECT_EQ(cornersBuriedCards(table->gameIndex, s, 40), c.buried);
    EXPECT_EQ(cornersBuriedCards(table->gameIndex, s, 52), 0) << "where the play-out wins, its line digs them out";
  }
}

}  // namespace

namespace {

// One memo kept over several lines of play through a deal, as a search
// keeps it: every position plays out to what it plays out to with no memo.
// A key that left out part of a position (the cards still to come, what a
// suit has home, how far the play-out looks) would answer for another.
TEST(CornersPlayOutMemo, AnswersAsAPlayOutWithoutOne) {
  const int game = findGame("Corners");
  for (const std::uint32_t deal : {5u, 11u}) {
    SCOPED_TRACE(deal);
    OwnTable own(game);
    CardTable& table = own.table();
    table.numberDecks(deal);
    table.newDeal();
    CardPool pool(table);
    std::mt19937 random(deal);
    expectMemoAnswersAsNone(table, pool, cornersPlayOutHome, random, 12, 60);
  }
}

}  // namespace

namespace {

// Dealt games the search wins within a count of positions, with the cards
// sent home alone and the piles keyed alike: the line it gives replays to a
// win on a table of its own.
TEST(CornersSearchDeals, WonDealsReplayToAWin) {
  for (const std::uint32_t deal : {2u, 3u, 6u, 7u, 10u, 30u, 32u, 64u, 83u}) {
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
