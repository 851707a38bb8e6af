#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <unordered_set>
#include <vector>

#include "engine/solver/dead_ends_accordion.h"
#include "engine/solver/position_moves.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"

namespace {

using namespace hand;

constexpr int AccordionGame = 0, Stock = 0, LeftPile = 1, FirstPlace = 2, Discard = 7;

class AccordionDeadEnds : public PlayedTable {
 protected:
  // A row reading `line` oldest first (the newest five in the row places,
  // the rest on the left pile), `stock` to come from the top (its last card
  // first), and every other card of the deck discarded, so that play can
  // still win.
  void layOut(const std::vector<CardSpec>& line, const std::vector<CardSpec>& stock) {
    selectEmpty(AccordionGame);
    muteDrawing();
    const std::size_t left = line.size() > 5 ? line.size() - 5 : 0;
    for (std::size_t i = 0; i < line.size(); ++i)
      lay(i < left ? LeftPile : FirstPlace + static_cast<int>(i - left), {line[i]});
    std::vector<CardSpec> down;
    for (CardSpec c : stock) down.push_back({c.rank, c.suit, true});
    lay(Stock, down);
    for (int rank = Ace; rank <= King; ++rank)
      for (int suit = Clubs; suit <= Spades; ++suit) {
        const CardSpec c{rank, suit};
        if (std::find(line.begin(), line.end(), c) == line.end() &&
            std::find(stock.begin(), stock.end(), c) == stock.end())
          lay(Discard, {c});
      }
  }
  bool dead() const { return accordionCardStuck(SearchState::capture(*table)); }
};

TEST_F(AccordionDeadEnds, ACardNothingCanReachAfterTheFirstIsDead) {
  const struct {
    const char* what;
    std::vector<CardSpec> line, stock;
    bool dead;
  } cases[] = {
      {"two matches nothing before or after it", {{Ace, Clubs}, {Two, Diamonds}, {Three, Hearts}}, {}, true},
      {"a diamond still to come can take the two",
       {{Ace, Clubs}, {Two, Diamonds}, {Three, Hearts}},
       {{Nine, Diamonds}, {Three, Clubs}},
       false},
      {"the first card alone matching nothing", {{Ace, Clubs}, {King, Hearts}, {King, Spades}}, {}, false},
      {"the king can go three places back", {{Seven, Diamonds}, {Seven, Clubs}, {Seven, Hearts}, {King, Diamonds}},
       {}, false},
      {"the king matches nothing three places back",
       {{Seven, Spades}, {Seven, Clubs}, {Seven, Hearts}, {King, Diamonds}}, {}, true},
      {"a two on the left pile nothing can reach",
       {{Queen, Spades}, {Two, Diamonds}, {Queen, Hearts}, {Queen, Clubs}, {King, Hearts}, {King, Clubs},
        {King, Spades}},
       {}, true},
      {"the two on the left pile waits for a two in the stock",
       {{Queen, Spades}, {Two, Diamonds}, {Queen, Hearts}, {Queen, Clubs}, {King, Hearts}, {King, Clubs},
        {King, Spades}},
       {{Two, Spades}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    layOut(c.line, c.stock);
    EXPECT_EQ(dead(), c.dead);
  }
}

// Small rows and stocks from twenty cards (per suit, one rank of each pair
// of ranks), so that cards match often enough to win some: none judged dead
// can be won, and the judgement is not idle.
TEST_F(AccordionDeadEnds, NoRowJudgedDeadCanBeWon) {
  std::mt19937 random(11);
  JudgedPositions judged;
  for (int round = 0; round < 400; ++round) {
    std::vector<CardSpec> pool;
    for (int rank = Ace; rank <= Five; ++rank)
      for (int suit = Clubs; suit <= Spades; ++suit) pool.push_back({rank * 2 + static_cast<int>(random() % 2), suit});
    std::shuffle(pool.begin(), pool.end(), random);
    const std::size_t lineCards = 1 + random() % 7, stockCards = random() % 4;
    const std::vector<CardSpec> line(pool.begin(), pool.begin() + static_cast<long>(lineCards));
    const std::vector<CardSpec> stock(pool.begin() + static_cast<long>(lineCards),
                                      pool.begin() + static_cast<long>(lineCards + stockCards));
    layOut(line, stock);
    SCOPED_TRACE(round);
    judged.check(*table, dead());
  }
  EXPECT_GT(judged.dead, 0);
  EXPECT_GT(judged.won, 0);
}

}  // namespace
