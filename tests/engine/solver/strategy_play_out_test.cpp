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
#include "engine/solver/dead_ends_strategy.h"
#include "engine/solver/forced_moves.h"
#include "engine/solver/own_table.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/solver.h"
#include "games/game_def.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"
#include "support/solved_deals.h"

namespace {

using namespace hand;

class StrategyPlayOutTest : public PlayedTable {
 protected:
  void SetUp() override {
    PlayedTable::SetUp();
    clear();
  }
  void clear() {
    selectEmpty(findGame("Strategy"));
    muteDrawing();
  }
  const GameDef& def() const { return gameDef(table->gameIndex); }
  int tableau(int k) const { return def().tableau.first + k; }
  bool dead() const { return cannotBeWon(table->gameIndex, SearchState::capture(*table)); }
  // Every card of a suit below the lowest one laid goes home.
  void layOut(const std::vector<std::vector<CardSpec>>& piles, const std::vector<CardSpec>& waste,
              const std::vector<CardSpec>& stock) {
    std::array<int, 4> lowest{13, 13, 13, 13};
    for (const auto& cards : piles)
      for (const CardSpec& c : cards) lowest[static_cast<size_t>(c.suit)] = std::min(lowest[static_cast<size_t>(c.suit)], c.rank);
    for (const auto* cards : {&waste, &stock})
      for (const CardSpec& c : *cards) lowest[static_cast<size_t>(c.suit)] = std::min(lowest[static_cast<size_t>(c.suit)], c.rank);
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 0; rank < lowest[static_cast<size_t>(suit)]; ++rank) lay(def().foundations.first + suit, {{rank, suit}});
    for (std::size_t k = 0; k < piles.size(); ++k) lay(tableau(static_cast<int>(k)), piles[k]);
    lay(def().waste.first, waste);
    lay(def().stockPile, stock);
  }
};

// The Five of spades on the waste waits for the Four beneath the King of
// hearts, so for every Heart: on any pile holding one it would wait for
// itself. The cheaper checks see no card buried under a lower one of its
// suit and every card able to go up once the Five is laid anywhere.
TEST_F(StrategyPlayOutTest, ACardEveryPileWouldTrapIsSeenBeforeItIsLaid) {
  const std::vector<CardSpec> spadeUnderKing{{Four, Spades}, {King, Hearts}};
  const std::vector<CardSpec> spadesDown{{King, Spades}, {Queen, Spades}, {Jack, Spades}, {Ten, Spades},
                                         {Nine, Spades}, {Eight, Spades}, {Seven, Spades}, {Six, Spades}};
  std::vector<CardSpec> spadesDownUnderTwo = spadesDown;
  spadesDownUnderTwo.push_back({Two, Hearts});
  const struct {
    const char* what;
    std::vector<std::vector<CardSpec>> piles;
    bool dead;
    int pileTaken;  // for a live one: the only pile the Five may go onto
  } cases[] = {
      {"every pile holds a Heart",
       {spadeUnderKing, {{Queen, Hearts}, {Jack, Hearts}}, {{Ten, Hearts}, {Nine, Hearts}},
        {{Eight, Hearts}, {Seven, Hearts}}, {{Six, Hearts}, {Five, Hearts}}, {{Four, Hearts}}, {{Three, Hearts}},
        spadesDownUnderTwo},
       true, -1},
      {"one pile holds no Heart",
       {spadeUnderKing, {{Queen, Hearts}, {Jack, Hearts}}, {{Ten, Hearts}, {Nine, Hearts}},
        {{Eight, Hearts}, {Seven, Hearts}}, {{Six, Hearts}, {Five, Hearts}}, {{Four, Hearts}, {Three, Hearts}},
        {{Two, Hearts}}, spadesDown},
       false, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    layOut(c.piles, {{Five, Spades}}, {{King, Diamonds}});
    const SearchState state = SearchState::capture(*table);
    EXPECT_FALSE(strategyCardHasNoPile(table->gameIndex, state));
    EXPECT_FALSE(strategyPilesStick(table->gameIndex, state));
    EXPECT_EQ(dead(), c.dead);
    CardPool pool(*table);
    std::unordered_set<std::uint64_t> seen;
    EXPECT_EQ(winnable(*table, pool, seen), !c.dead);
    if (c.dead) continue;
    // The move taken alone is the one that wins.
    const std::vector<PositionMove> moves = listAllMoves(*table, pool);
    const int forced = forcedMove(*table, moves);
    ASSERT_GE(forced, 0);
    const SearchState& after = moves[static_cast<std::size_t>(forced)].after;
    EXPECT_EQ(after.cardCount(tableau(c.pileTaken)), state.cardCount(tableau(c.pileTaken)) + 1);
  }
}

// Small end games laid at random, a few cards still to come: the play-out judges each exactly as trying every position does.
TEST_F(StrategyPlayOutTest, JudgesEndGamesAsAFullSearchDoes) {
  std::mt19937 random(7);
  int deadOnes = 0, wonOnes = 0;
  for (int round = 0; round < 120; ++round) {
    SCOPED_TRACE(round);
    clear();
    std::vector<CardSpec> left;
    std::array<int, 4> heights{};
    for (int suit = 0; suit < 4; ++suit) {
      heights[static_cast<size_t>(suit)] = 10 + static_cast<int>(random() % 4);
      for (int rank = 0; rank < heights[static_cast<size_t>(suit)]; ++rank) lay(def().foundations.first + suit, {{rank, suit}});
      for (int rank = heights[static_cast<size_t>(suit)]; rank < 13; ++rank) left.push_back({rank, suit});
    }
    std::shuffle(left.begin(), left.end(), random);
    // Up to four cards to come, the rest on the first piles.
    const std::size_t onPiles = left.size() - std::min<std::size_t>(4, left.size() / 2);
    for (std::size_t i = 0; i < left.size(); ++i)
      lay(i < onPiles ? tableau(static_cast<int>(random() % 4)) : def().stockPile, {left[i]});
    const bool judgedDead = dead();
    CardPool pool(*table);
    std::unordered_set<std::uint64_t> seen;
    const bool won = winnable(*table, pool, seen);
    EXPECT_NE(judgedDead, won);
    deadOnes += judgedDead;
    wonOnes += won;
  }
  EXPECT_GT(deadOnes, 0);
  EXPECT_GT(wonOnes, 0);
}

// Whole deals the line taken alone wins play out to a win, among them some
// the play-out of placements alone could not settle.
TEST(StrategyDeals, WinsFoundReplayToAWin) {
  const int strategy = findGame("Strategy");
  for (const std::uint32_t deal : {2u, 3u, 20u, 91u}) {
    SCOPED_TRACE(deal);
    const std::string start = dealtPosition(strategy, deal);
    SolveBudget budget;
    budget.time = std::chrono::seconds(60);
    const SolveResult result = solvePosition(start, true, budget);
    ASSERT_EQ(result.verdict, Verdict::Won);
    OwnTable own(strategy);
    std::string error;
    ASSERT_TRUE(readSnapshot(own.table(), start, error)) << error;
    for (const PlayerAction& a : result.moves) ASSERT_TRUE(playOnOwnTable(own.table(), a)) << describe(a, own.table());
    EXPECT_EQ(own.table().callIsWon(), 1);
  }
}

}  // namespace
