/*
 * Checks the Golf loss proof and the solver against play by the rules. The fixture lays small
 * positions on an empty table and asks two independent questions of each: dead() judges a captured
 * state, while won() searches the live table exhaustively. Hand-made and random positions must get
 * opposite answers from the two. Whole deals go through the solver instead, and the wins it
 * returns are replayed move by move on a separate table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/position_snapshot.h"
#include "engine/solver/dead_ends_golf.h"
#include "engine/solver/own_table.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/solver.h"
#include "games/game_def.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"
#include "support/solved_deals.h"

namespace {

using namespace hand;

constexpr int Stock = 0, Waste = 1, FirstPile = 2;

class GolfPlayOut : public PlayedTable {
 protected:
  void SetUp() override {
    PlayedTable::SetUp();
    clear();
  }
  void clear() {
    selectEmpty(findGame("Golf"));
    muteDrawing();
  }
  bool dead(std::int64_t budget = GolfPlayBudget) const {
    return golfCannotBeWon(SearchState::capture(*table), budget);
  }
  // Hands the live table to the search and does not restore the position afterwards, so callers
  // ask dead() first and lay the cards afresh for the next position. The set of seen positions
  // starts empty on each call.
  bool won() {
    CardPool pool(*table);
    std::unordered_set<std::uint64_t> seen;
    return winnable(*table, pool, seen);
  }
};

// Cards are listed from the bottom of a pile up, so the last one is the one free to play. In the
// two-pile case the Five on the waste takes Six, Seven, Eight and Nine, switching piles each time.
TEST_F(GolfPlayOut, SeesWhichCardsCanGoToTheWaste) {
  const struct {
    const char* what;
    std::vector<PileCards> piles;
    bool dead;
  } cases[] = {
      {"a King onto an Ace, wrapping round",
       {{Waste, {{Ace, Clubs}}}, {FirstPile, {{King, Hearts}}}},
       false},
      {"a card two ranks off, nothing in the stock",
       {{Waste, {{Five, Clubs}}}, {FirstPile, {{Seven, Hearts}}}},
       true},
      {"the stock turns the card that fits",
       {{Waste, {{Five, Clubs}}}, {Stock, {{Six, Hearts}}}, {FirstPile, {{Seven, Hearts}}}},
       false},
      {"the card that fits lies under one that does not",
       {{Waste, {{Five, Clubs}}}, {FirstPile, {{Six, Hearts}, {Nine, Hearts}}}},
       true},
      {"two piles played from in turn",
       {{Waste, {{Five, Clubs}}}, {FirstPile, {{Eight, Hearts}, {Six, Hearts}}},
        {FirstPile + 1, {{Nine, Spades}, {Seven, Spades}}}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    for (const PileCards& p : c.piles) lay(p.pile, p.cards);
    EXPECT_EQ(dead(), c.dead);
    EXPECT_EQ(won(), !c.dead);
  }
}

// Small end games dealt from a shuffled part of a deck: the play-out proves exactly
// those lost that a full search through the rules cannot win.
TEST_F(GolfPlayOut, JudgesEndGamesAsAFullSearchDoes) {
  // The seed fixes the generator's numbers, but std::shuffle may use them differently in another
  // standard library, so the counts checked at the end can vary between platforms.
  std::mt19937 random(5);
  int deadOnes = 0, wonOnes = 0;
  for (int round = 0; round < 200; ++round) {
    clear();
    // Five ranks in a row, wrapping past the King now and then, so that
    // many cards fit on one another.
    std::vector<CardSpec> deck;
    // With low at 11 the ranks are 11, 12, 0, 1 and 2.
    const int low = static_cast<int>(random() % 13);
    for (int rank = low; rank < low + 5; ++rank)
      for (int suit = 0; suit < 4; ++suit) deck.push_back({rank % 13, suit});
    std::shuffle(deck.begin(), deck.end(), random);
    // At most 1 + 3 + 7 * 2 = 18 of the 20 cards are laid, so next stays inside the deck. Raising
    // any of these limits needs a larger deck.
    int next = 0;
    lay(Waste, {deck[static_cast<std::size_t>(next++)]});
    for (int k = static_cast<int>(random() % 4); k > 0; --k) lay(Stock, {deck[static_cast<std::size_t>(next++)]});
    for (int p = 0; p < 7; ++p)
      for (int k = static_cast<int>(random() % 3); k > 0; --k) lay(FirstPile + p, {deck[static_cast<std::size_t>(next++)]});
    SCOPED_TRACE(round);
    const bool judgedDead = dead();
    const bool canWin = won();
    EXPECT_NE(judgedDead, canWin);
    deadOnes += judgedDead;
    wonOnes += canWin;
  }
  // Without enough positions of both kinds, a judgement that gave one constant answer could go
  // unnoticed.
  EXPECT_GT(deadOnes, 20);
  EXPECT_GT(wonOnes, 20);
}

// Whole deals: a lost one is proven so at the start, and won ones are found
// and play out to a win.
TEST(GolfDeals, AreDecidedAndWinsReplay) {
  const int golf = findGame("Golf");
  const struct {
    std::uint32_t deal;
    Verdict verdict;
  } cases[] = {{25, Verdict::Lost}, {1, Verdict::Won}, {9, Verdict::Won}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deal);
    const std::string start = dealtPosition(golf, c.deal);
    SolveBudget budget;
    budget.time = std::chrono::seconds(60);
    const SolveResult result = solvePosition(start, true, budget);
    ASSERT_EQ(result.verdict, c.verdict);
    if (result.verdict != Verdict::Won) {
      // Zero positions shows that the loss was settled before any searching.
      EXPECT_EQ(result.positions, 0);
      continue;
    }
    OwnTable own(golf);
    std::string error;
    ASSERT_TRUE(readSnapshot(own.table(), start, error)) << error;
    // Each move relies on those before it, so the first refusal ends the test.
    for (const PlayerAction& a : result.moves) ASSERT_TRUE(playOnOwnTable(own.table(), a)) << describe(a, own.table());
    EXPECT_EQ(own.table().callIsWon(), 1);
  }
}

}  // namespace
