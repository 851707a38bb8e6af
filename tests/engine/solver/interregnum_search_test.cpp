#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/position_snapshot.h"
#include "engine/solver/dead_ends.h"
#include "engine/solver/own_table.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/solver.h"
#include "games/game_def.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"
#include "support/solved_deals.h"

namespace {

using namespace hand;

constexpr int Indicator1 = 1, Foundation1 = 9, Tableau1 = 17, Pairs = 8;

class InterregnumTable : public PlayedTable {
 protected:
  void clear() {
    selectEmpty(findGame("Interregnum"));
    muteDrawing();
  }
  // Pair k: its indicator of that rank and `height` cards on its foundation
  // from the rank above it up; at 13 the indicator lies on top, face down.
  void layPair(int k, int indicatorRank, int height, int suit = Clubs) {
    for (int d = 1; d <= height && d <= 12; ++d) lay(Foundation1 + k, {{(indicatorRank + d) % 13, suit}});
    lay(height == 13 ? Foundation1 + k : Indicator1 + k, {{indicatorRank, suit, height == 13}});
  }
  bool dead() const { return cannotBeWon(table->gameIndex, SearchState::capture(*table)); }
  std::uint64_t key() const { return SearchState::capture(*table).key(table->gameIndex); }
};

// Suits never play in Interregnum, so two positions alike but for them are
// one; in a game built by suit they stay two.
TEST_F(InterregnumTable, PositionsAlikeButForSuitsAreOne) {
  clear();
  for (int k = 0; k < Pairs; ++k) layPair(k, King, 2);
  lay(Tableau1, {{Five, Hearts}, {Three, Spades}});
  const std::uint64_t before = key();
  pile(Tableau1)->cards[0]->suit = Clubs;
  EXPECT_EQ(key(), before);
  pile(Tableau1)->cards[0]->rank = Six;
  EXPECT_NE(key(), before);

  select(findGame("Klondike"));
  dealSeeded(4);
  const std::uint64_t klondike = key();
  Card* c = top(2);
  c->suit = (c->suit + 1) % 4;
  EXPECT_NE(key(), klondike);
}

// Whole pairs of indicator and foundation swapped are one position; the
// foundations swapped without their indicators are another.
TEST_F(InterregnumTable, IndicatorAndFoundationPairsSwapAsOne) {
  enum Swap { None, BothPairs, FoundationsOnly };
  const auto position = [&](Swap swap) {
    clear();
    layPair(swap == BothPairs ? 1 : 0, Two, 3);
    layPair(swap == BothPairs ? 0 : 1, Seven, 5);
    for (int k = 2; k < Pairs; ++k) layPair(k, Jack, 1);
    if (swap == FoundationsOnly) {
      std::vector<Card*> first(pile(Foundation1)->cards, pile(Foundation1)->cards + pile(Foundation1)->count);
      std::vector<Card*> second(pile(Foundation1 + 1)->cards,
                                pile(Foundation1 + 1)->cards + pile(Foundation1 + 1)->count);
      while (pile(Foundation1)->count > 0) pile(Foundation1)->pop();
      while (pile(Foundation1 + 1)->count > 0) pile(Foundation1 + 1)->pop();
      for (Card* c : second) pile(Foundation1)->push(c);
      for (Card* c : first) pile(Foundation1 + 1)->push(c);
    }
    lay(Tableau1, {{Nine, Hearts}});
    return key();
  };
  const std::uint64_t plain = position(None);
  EXPECT_EQ(position(BothPairs), plain);
  EXPECT_NE(position(FoundationsOnly), plain);
}

// Cards that wait on one another: a Five over each Four left, none home to
// take a Five. Other Fives free, a Four to come or a foundation on a Four
// lets them go.
TEST_F(InterregnumTable, CardsWaitingOnOneAnotherAreSeen) {
  const std::vector<PileCards> highs = {{Tableau1 + 2, {{Queen, Clubs}, {Jack, Clubs}, {Ten, Clubs}, {Nine, Clubs},
                                                        {Eight, Clubs}, {Seven, Clubs}, {Six, Clubs}}},
                                        {Tableau1 + 3, {{Queen, Spades}, {Jack, Spades}, {Ten, Spades}, {Nine, Spades},
                                                        {Eight, Spades}, {Seven, Spades}, {Six, Spades}}}};
  const struct {
    const char* what;
    std::vector<PileCards> piles;
    int thirdHeight;  // the foundation of pair 6: 3 ends on a Three, 4 on a Four
    bool dead;
  } cases[] = {
      {"each Five over a Four", {{Tableau1, {{Four, Hearts}, {Five, Hearts}}}, {Tableau1 + 1, {{Four, Spades}, {Five, Spades}}}}, 3, true},
      {"a Four on top", {{Tableau1, {{Four, Hearts}, {Five, Hearts}}}, {Tableau1 + 1, {{Five, Spades}, {Four, Spades}}}}, 3, false},
      {"a Four to come", {{Tableau1, {{Four, Hearts}, {Five, Hearts}}}, {Tableau1 + 1, {{Five, Spades}}}, {0, {{Four, Spades}}}}, 3, false},
      {"a Five over the other Five's Four",
       {{Tableau1, {{Four, Hearts}, {Five, Spades}}}, {Tableau1 + 1, {{Five, Hearts}}}, {Tableau1 + 4, {{Four, Spades}, {Six, Hearts}}}},
       3, true},
      {"a foundation takes a Five", {{Tableau1, {{Four, Hearts}, {Five, Hearts}}}, {Tableau1 + 1, {{Four, Spades}, {Five, Spades}}}}, 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    for (int k = 0; k < 6; ++k) layPair(k, King, 13);
    layPair(6, King, c.thirdHeight);
    layPair(7, King, 3);
    for (const PileCards& p : c.piles) lay(p.pile, p.cards);
    for (const PileCards& p : highs) lay(p.pile, p.cards);
    EXPECT_EQ(dead(), c.dead);
  }
}

// Small end games laid at random: none judged dead can be won, and the
// judgement is not idle.
TEST_F(InterregnumTable, NoEndGameJudgedDeadCanBeWon) {
  std::mt19937 random(7);
  JudgedPositions judged;
  for (int round = 0; round < 300; ++round) {
    clear();
    std::vector<int> left;
    for (int k = 0; k < Pairs; ++k) {
      const int indicator = static_cast<int>(random() % 13);
      const int height = std::array{10, 11, 13, 13}[random() % 4];
      layPair(k, indicator, height);
      for (int d = height + 1; d <= 12; ++d) left.push_back((indicator + d) % 13);
    }
    std::shuffle(left.begin(), left.end(), random);
    // At most two cards of one rank and suit, as in the two packs.
    std::array<int, 13> ofRank{};
    for (const int rank : left) {
      const CardSpec c{rank, ofRank[static_cast<size_t>(rank)]++ % 4};
      lay(random() % 5 == 0 ? table->stockPile : Tableau1 + static_cast<int>(random() % 4), {c});
    }
    SCOPED_TRACE(round);
    judged.check(*table, dead());
  }
  EXPECT_GT(judged.dead, 0);
  EXPECT_GT(judged.won, 0);
}

// Deals won through positions met with other suits: the wins found replay on
// the real cards.
TEST(InterregnumSearch, WinsFoundReplayOnTheRealCards) {
  for (const std::uint32_t deal : {3u, 9u, 10u}) {
    SCOPED_TRACE(deal);
    const std::string position = dealtPosition(findGame("Interregnum"), deal);
    SolveBudget budget;
    budget.time = std::chrono::seconds(60);
    const SolveResult result = solvePositionInOrder(position, true, budget, SearchOrder::DepthFirst);
    ASSERT_EQ(result.verdict, Verdict::Won);
    EXPECT_TRUE(replaysToAWin(position, result.moves));
  }
}

}  // namespace
