#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <unordered_set>
#include <vector>

#include "engine/solver/dead_ends.h"
#include "engine/solver/dead_ends_strategy.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/strategy_home_order.h"
#include "games/game_def.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"

namespace {

using namespace hand;

class StrategyHomeOrderTest : public PlayedTable {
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
  // Every card of a suit below the lowest one laid goes home first; `stock`
  // is bottom first, so its last card comes first.
  void layOut(const std::vector<std::vector<CardSpec>>& piles, const std::vector<CardSpec>& stock) {
    clear();
    std::array<int, 4> lowest{13, 13, 13, 13};
    for (const CardSpec& c : stock) lowest[static_cast<size_t>(c.suit)] = std::min(lowest[static_cast<size_t>(c.suit)], c.rank);
    for (const auto& cards : piles)
      for (const CardSpec& c : cards) lowest[static_cast<size_t>(c.suit)] = std::min(lowest[static_cast<size_t>(c.suit)], c.rank);
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 0; rank < lowest[static_cast<size_t>(suit)]; ++rank) lay(def().foundations.first + suit, {{rank, suit}});
    for (std::size_t k = 0; k < piles.size(); ++k) lay(def().tableau.first + static_cast<int>(k), piles[k]);
    lay(def().stockPile, stock);
  }
  StrategyHomeOrder order() const { return strategyHomeOrder(SearchState::capture(*table), std::int64_t{1} << 24); }
  // Whether laying the cards to come where `found` says leaves piles that
  // play out to the foundations.
  bool clearsWhenLaid(std::vector<std::vector<CardSpec>> piles, const std::vector<CardSpec>& stock,
                      const StrategyHomeOrder& found) {
    piles.resize(8);
    int next = 0;
    for (auto c = stock.rbegin(); c != stock.rend(); ++c) piles[static_cast<size_t>(found.piles[static_cast<size_t>(next++)])].push_back(*c);
    layOut(piles, {});
    return !strategyPilesStick(table->gameIndex, SearchState::capture(*table));
  }
};

// Hand-laid end games the cheaper checks, suit by suit, pass.
TEST_F(StrategyHomeOrderTest, TellsLostEndGamesFromLiveOnes) {
  // The King of hearts lies on the Four of spades, so every Spade above the
  // Four waits for every Heart, and on a pile holding a Heart it would wait
  // for itself: the Spades must all go onto the one pile free of Hearts,
  // and so come highest first.
  const std::vector<std::vector<CardSpec>> heartsBar{
      {{Four, Spades}, {King, Hearts}}, {{Queen, Hearts}}, {{Jack, Hearts}}, {{Ten, Hearts}},
      {{Nine, Hearts}}, {{Eight, Hearts}}, {{Seven, Hearts}},
      {{King, Spades}, {Queen, Spades}, {Jack, Spades}, {Ten, Spades}, {Nine, Spades}, {Eight, Spades}, {Seven, Spades}}};
  // Two bare piles for four Spades to come: the Queen must go onto the
  // King, not onto the other bare pile, or the Ten finds no pile.
  const std::vector<std::vector<CardSpec>> twoBare{
      {}, {}, {{Nine, Spades}}, {{Eight, Spades}}, {{Seven, Spades}}, {{Six, Spades}}, {{Five, Spades}}, {{Four, Spades}}};
  const struct {
    const char* what;
    const std::vector<std::vector<CardSpec>>& piles;
    std::vector<CardSpec> stock;  // bottom first
    StrategyHomeOrder::Outcome outcome;
    int firstPile;  // for one found: the pile the first card to come must take, or -1 for any
  } cases[] = {
      {"the Six comes before the Five", heartsBar, {{Five, Spades}, {Six, Spades}}, StrategyHomeOrder::Found, 7},
      {"the Five comes before the Six", heartsBar, {{Six, Spades}, {Five, Spades}}, StrategyHomeOrder::None, -1},
      {"the Ten between the King and the Queen", twoBare,
       {{Jack, Spades}, {Queen, Spades}, {Ten, Spades}, {King, Spades}}, StrategyHomeOrder::Found, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    layOut(c.piles, c.stock);
    const SearchState state = SearchState::capture(*table);
    EXPECT_FALSE(strategyCardHasNoPile(table->gameIndex, state));
    EXPECT_FALSE(strategyPilesStick(table->gameIndex, state));
    const StrategyHomeOrder result = order();
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(cannotBeWon(table->gameIndex, state), c.outcome == StrategyHomeOrder::None);
    if (result.outcome != StrategyHomeOrder::Found) continue;
    if (c.firstPile >= 0) {
      EXPECT_EQ(result.piles[0], c.firstPile);
    }
    EXPECT_TRUE(clearsWhenLaid(c.piles, c.stock, result));
  }
}

// Small end games laid at random, on all eight piles with a few cards still
// to come: an order home is found exactly when some line of play clears the
// table, and laying the cards to come as it says does clear it.
TEST_F(StrategyHomeOrderTest, FindsAnOrderExactlyWhenALineOfPlayClears) {
  std::mt19937 random(11);
  int lost = 0, found = 0;
  for (int round = 0; round < 120; ++round) {
    SCOPED_TRACE(round);
    std::vector<CardSpec> left;
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 8 + static_cast<int>(random() % 3); rank < 13; ++rank) left.push_back({rank, suit});
    std::shuffle(left.begin(), left.end(), random);
    const std::size_t toCome = std::min<std::size_t>(4, left.size() / 3);
    std::vector<std::vector<CardSpec>> piles(8);
    for (std::size_t i = toCome; i < left.size(); ++i) piles[random() % 8].push_back(left[i]);
    const std::vector<CardSpec> stock(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(toCome));
    layOut(piles, stock);
    const StrategyHomeOrder result = order();
    ASSERT_NE(result.outcome, StrategyHomeOrder::OutOfBudget);
    CardPool pool(*table);
    std::unordered_set<std::uint64_t> seen;
    EXPECT_EQ(result.outcome == StrategyHomeOrder::Found, winnable(*table, pool, seen, listAllMoves));
    if (result.outcome == StrategyHomeOrder::Found) {
      EXPECT_TRUE(clearsWhenLaid(piles, stock, result));
    }
    lost += result.outcome == StrategyHomeOrder::None;
    found += result.outcome == StrategyHomeOrder::Found;
  }
  EXPECT_GT(lost, 0);
  EXPECT_GT(found, 0);
}

// Whole deals, some of them long beyond the play-out of placements: an
// order is found, and laying the cards as it says clears the table.
TEST_F(StrategyHomeOrderTest, FindsOrdersThatClearWholeDeals) {
  for (const std::uint32_t deal : {1u, 7u, 20u, 23u, 91u}) {
    SCOPED_TRACE(deal);
    table->numberDecks(deal);
    table->newDeal();
    std::vector<CardSpec> stock;
    const SearchState state = SearchState::capture(*table);
    for (int k = 0; k < state.cardCount(def().stockPile); ++k) {
      const int byte = (state.card(def().stockPile, k) & ~SearchState::FaceDownBit) % 52;
      if (byte / 4 != 0) stock.push_back({byte / 4, byte % 4});
    }
    const StrategyHomeOrder result = order();
    ASSERT_EQ(result.outcome, StrategyHomeOrder::Found);
    EXPECT_TRUE(clearsWhenLaid({}, stock, result));
  }
}

}  // namespace
