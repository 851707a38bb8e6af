/*
 * Checks cannotBeWon, the judgement that a position is lost, for Pyramid and for Strategy. Each
 * game has a fixture that empties the table, lays cards by hand and captures the result for the
 * judgement. One test per game compares the answers with those written beside hand-made positions;
 * the other lays small random end games and passes each verdict to JudgedPositions. A test reuses
 * its one table throughout, so each position is cleared before it is laid and judged only after
 * its last card.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <utility>
#include <unordered_set>
#include <vector>

#include "engine/solver/dead_ends.h"
#include "engine/solver/position_moves.h"
#include "games/game_def.h"
#include "games/pyramid_selection.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"

namespace {

using namespace hand;

constexpr int Stock = 0, Reserve = 1, Waste = 2;
// Rows and columns count from 0: cell(0, 0) is pile 3, right after the waste, and cell(6, 6) is 3
// + 21 + 6 = 30, the last of the 28.
constexpr int cell(int row, int column) { return 3 + row * (row + 1) / 2 + column; }

class PyramidDeadEnds : public PlayedTable {
 protected:
  void SetUp() override {
    // clear() works on the table, so the base fixture is set up before it.
    PlayedTable::SetUp();
    clear();
  }
  // An empty Pyramid table that draws nothing, as a search's own table.
  void clear() {
    selectEmpty(PyramidGame);
    // Reset with each emptying, so that no value carries over from the position before.
    pyramidSelection = 0;
    muteDrawing();
  }
  bool dead() const { return cannotBeWon(PyramidGame, SearchState::capture(*table)); }

};

TEST_F(PyramidDeadEnds, ACardWhosePartnersLieUnderItInTheWasteIsDead) {
  // Piles are listed bottom card first, so the last card named lies on top. With two aces under
  // one queen, the Queen of Hearts needs an ace but lies on both; the free Queen of Spades cannot
  // reach them either until the Queen of Hearts has gone.
  const struct {
    const char* what;
    std::vector<PileCards> piles;
    bool dead;
  } cases[] = {
      {"queen on the ace in the waste", {{Waste, {{Ace, Clubs}, {Queen, Hearts}}}}, true},
      {"ace on the queen in the waste", {{Waste, {{Queen, Hearts}, {Ace, Clubs}}}}, true},
      {"ace turned, queen on the waste", {{Waste, {{Queen, Hearts}}}, {Reserve, {{Ace, Clubs}}}}, false},
      {"ace still in the stock", {{Waste, {{Queen, Hearts}}}, {Stock, {{Ace, Clubs}}}}, false},
      // The queen picked frees the king beneath, and then the ace.
      {"queen and king over the ace",
       {{cell(6, 0), {{Queen, Hearts}}}, {cell(5, 0), {{King, Hearts}}}, {cell(4, 0), {{Ace, Clubs}}}},
       false},
      {"two aces under one queen, the other queen free",
       {{Waste, {{Ace, Clubs}, {Ace, Spades}, {Queen, Hearts}}}, {Stock, {{Queen, Spades}}}},
       true},
      {"each ace with a queen it can meet",
       {{Waste, {{Ace, Clubs}, {Queen, Hearts}}}, {Stock, {{Queen, Spades}, {Ace, Spades}}}},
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
  // The seed gives the same numbers on every run, but std::shuffle may use them differently in
  // another standard library, so the positions can differ between toolchains.
  std::mt19937 random(7);
  JudgedPositions judged;
  for (int round = 0; round < 200; ++round) {
    clear();
    std::vector<CardSpec> hand;
    // Partners add up to 11 with the Ace as 0: a low of 0 gives Ace and Queen, 5 gives Six and
    // Seven. Every card so has a partner by rank. Suits are drawn freely, so the same card can
    // turn up twice.
    for (int pair = 0; pair < 4; ++pair) {
      const int low = static_cast<int>(random() % 6);
      hand.push_back({low, static_cast<int>(random() % 4)});
      hand.push_back({11 - low, static_cast<int>(random() % 4)});
    }
    // A King goes without a partner, so adding one leaves the pairs complete.
    if (random() % 2) hand.push_back({King, static_cast<int>(random() % 4)});
    std::shuffle(hand.begin(), hand.end(), random);
    for (CardSpec c : hand) {
      const int where = static_cast<int>(random() % 4);
      // The reserve gets one card at most: a second one sent there falls through to the last
      // branch and lands in the pyramid.
      if (where == 0) {
        lay(Stock, {c});
      } else if (where == 1 && pile(Reserve)->count == 0) {
        lay(Reserve, {c});
      } else if (where == 2) {
        lay(Waste, {c});
      } else {
        int at;
        // Draws again until the cell is empty. At most nine cards are spread over 28 cells, so the
        // loop finds one.
        do at = cell(0, 0) + static_cast<int>(random() % 28);
        while (pile(at)->count > 0);
        lay(at, {c});
      }
    }
    // The generator runs on from round to round, so a failing round is reached again only by
    // drawing the rounds before it.
    SCOPED_TRACE(round);
    judged.check(*table, dead());
  }
  // A judgement that answered false every time would pass each round, and without a won position a
  // wrong "dead" would have nothing to show it up.
  EXPECT_GT(judged.dead, 0);
  EXPECT_GT(judged.won, 0);
}

// Strategy: tableau piles that only wait for a foundation.
class WaitingDeadEnds : public PlayedTable {
 protected:
  // The helpers below read the game back from the table, so this comes before any of them.
  void clear(int game) {
    selectEmpty(game);
    muteDrawing();
  }
  bool dead() const { return cannotBeWon(table->gameIndex, SearchState::capture(*table)); }
  int tableau(int k) const { return gameDef(table->gameIndex).tableau.first + k; }
  // Foundation k holds suit k's cards from the Ace up to below `heights[k]`.
  void layFoundations(const std::array<int, 4>& heights) {
    // Ranks go up from the Ace, so rank heights[k] - 1 ends on top. A height of 0 leaves the
    // foundation empty and 13 fills it to the King.
    for (int k = 0; k < 4; ++k)
      for (int rank = 0; rank < heights[static_cast<size_t>(k)]; ++rank)
        lay(gameDef(table->gameIndex).foundations.first + k, {{rank, k}});
  }
};

TEST_F(WaitingDeadEnds, CardsThatCanNeverGoUpAreSeen) {
  const int strategy = findGame("Strategy");
  // A card to come must find a pile without a lower card of its suit, or it buries one that has to
  // go home first. If the King comes before the Queen, both fit on the pile of Spades: the Queen
  // lies on the King and leaves before it.
  const struct {
    const char* what;
    int game;
    // The number counts from 0 within the tableau; tableau() turns it into a pile of the table.
    std::vector<std::pair<int, std::vector<CardSpec>>> tableau;  // by tableau pile
    std::vector<CardSpec> stock;  // bottom first
    bool dead;
  } cases[] = {
      {"a Two under a Three of its suit", strategy, {{0, {{Two, Hearts}, {Three, Hearts}}}}, {}, true},
      {"a Three under a Two of its suit", strategy, {{0, {{Three, Hearts}, {Two, Hearts}}}}, {}, false},
      {"a King to come, a lower Heart on every pile", strategy,
       {{0, {{Queen, Hearts}, {Two, Hearts}}}, {1, {{Jack, Hearts}, {Three, Hearts}}},
        {2, {{Ten, Hearts}, {Four, Hearts}}}, {3, {{Five, Hearts}}}, {4, {{Six, Hearts}}},
        {5, {{Seven, Hearts}}}, {6, {{Eight, Hearts}}}, {7, {{Nine, Hearts}}}},
       {{King, Hearts}},
       true},
      {"a King to come, one pile free of Hearts", strategy,
       {{0, {{Queen, Hearts}, {Two, Hearts}}}, {1, {{Jack, Hearts}, {Three, Hearts}}},
        {2, {{Ten, Hearts}, {Four, Hearts}}}, {3, {{Nine, Hearts}, {Five, Hearts}}}, {4, {{Six, Hearts}}},
        {5, {{Seven, Hearts}}}, {6, {{Eight, Hearts}}},
        {7, {{King, Spades}, {Queen, Spades}, {Jack, Spades}, {Ten, Spades}, {Nine, Spades}}}},
       {{King, Hearts}},
       false},
      // The Queen comes first and takes the one pile free of Hearts.
      {"a Queen then a King to come, one pile free of Hearts", strategy,
       {{0, {{Jack, Hearts}, {Two, Hearts}}}, {1, {{Ten, Hearts}, {Three, Hearts}}},
        {2, {{Nine, Hearts}, {Four, Hearts}}}, {3, {{Five, Hearts}}}, {4, {{Six, Hearts}}},
        {5, {{Seven, Hearts}}}, {6, {{Eight, Hearts}}},
        {7, {{King, Spades}, {Queen, Spades}, {Jack, Spades}, {Ten, Spades}, {Nine, Spades}}}},
       {{King, Hearts}, {Queen, Hearts}},
       true},
      {"a King then a Queen to come, one pile free of Hearts", strategy,
       {{0, {{Jack, Hearts}, {Two, Hearts}}}, {1, {{Ten, Hearts}, {Three, Hearts}}},
        {2, {{Nine, Hearts}, {Four, Hearts}}}, {3, {{Five, Hearts}}}, {4, {{Six, Hearts}}},
        {5, {{Seven, Hearts}}}, {6, {{Eight, Hearts}}},
        {7, {{King, Spades}, {Queen, Spades}, {Jack, Spades}, {Ten, Spades}, {Nine, Spades}}}},
       {{Queen, Hearts}, {King, Hearts}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear(c.game);
    // Every card not laid out is home already, so only these are left.
    std::array<bool, 52> laid{};
    // Each card has its own index, rank * 4 + suit, from 0 to 51.
    for (const auto& [k, cards] : c.tableau)
      for (const CardSpec& card : cards) laid[static_cast<size_t>(card.rank * 4 + card.suit)] = true;
    for (const CardSpec& card : c.stock) laid[static_cast<size_t>(card.rank * 4 + card.suit)] = true;
    std::array<int, 4> heights{};
    // Counts up to the first rank laid out: with the Two and Three of Hearts on a pile, Hearts
    // stops at 1, its Ace, while a suit with no card laid out reaches 13. The bound is tested
    // first because rank 13 would index past the 52 entries.
    for (int suit = 0; suit < 4; ++suit)
      while (heights[static_cast<size_t>(suit)] < 13 && !laid[static_cast<size_t>(heights[static_cast<size_t>(suit)] * 4 + suit)])
        ++heights[static_cast<size_t>(suit)];
    layFoundations(heights);
    for (const auto& [k, cards] : c.tableau) lay(tableau(k), cards);
    lay(gameDef(c.game).stockPile, c.stock);
    EXPECT_EQ(dead(), c.dead);
  }
}

// Small end games laid at random: none judged dead can be won, and the
// judgement is not idle.
TEST_F(WaitingDeadEnds, NoEndGameJudgedDeadCanBeWon) {
  for (const char* game : {"Strategy"}) {
    SCOPED_TRACE(game);
    // Made anew for each game, so the counts checked at the end belong to that game alone.
    std::mt19937 random(11);
    JudgedPositions judged;
    for (int round = 0; round < 150; ++round) {
      clear(findGame(game));
      const GameDef& def = gameDef(table->gameIndex);
      std::array<int, 4> heights{};
      std::vector<CardSpec> left;
      for (int suit = 0; suit < 4; ++suit) {
        // Heights run from 10 to 13, so at most the Jack, Queen and King of a suit are left,
        // twelve cards in all. Four draws of 13 leave nothing to lay.
        heights[static_cast<size_t>(suit)] = 10 + static_cast<int>(random() % 4);
        for (int rank = heights[static_cast<size_t>(suit)]; rank < 13; ++rank) left.push_back({rank, suit});
      }
      layFoundations(heights);
      std::shuffle(left.begin(), left.end(), random);
      for (const CardSpec& c : left) {
        // The waste takes one card at most; a further one drawn for it goes to a random tableau
        // pile instead.
        const int where = static_cast<int>(random() % 3);
        if (where == 0) lay(def.stockPile, {c});
        else if (where == 1 && pile(def.waste.first)->count == 0) lay(def.waste.first, {c});
        else lay(tableau(static_cast<int>(random() % (def.tableau.last - def.tableau.first + 1))), {c});
      }
      SCOPED_TRACE(round);
      judged.check(*table, dead());
    }
    EXPECT_GT(judged.dead, 0);
    EXPECT_GT(judged.won, 0);
  }
}

}  // namespace
