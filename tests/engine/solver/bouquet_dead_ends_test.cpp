#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "engine/solver/dead_ends.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/solver.h"
#include "games/game_def.h"
#include "support/exhaustive_search.h"
#include "support/frozen_table.h"
#include "support/solved_deals.h"

namespace {

using namespace hand;

// Bouquet: cards that can never move, each waiting on the others.
class FrozenBouquet : public FrozenTable {
 protected:
  void clear() { clearFor("Bouquet"); }
  // Lays the piles given; of every suit, the cards below the lowest one laid
  // go home and those above it not laid onto the reserve, one a pile.
  void layOut(const std::vector<PileCards>& piles) {
    int reserve = def().reserve.last;
    for (const CardSpec& c : layOutAbove(piles)) {
      ASSERT_EQ(pile(reserve)->count, 0) << "more cards left than free reserve piles";
      lay(reserve--, {c});
    }
  }
};

// Every Queen lies under a King over a lower card of its suit, and both
// Jacks left over a lower card of theirs: no card of the six piles has
// anywhere to go, whatever the reserve lays on the Jacks.
std::vector<PileCards> kingsOverTheQueens() {
  return {{0, {{Three, Hearts}, {Queen, Hearts}, {King, Hearts}}},
          {1, {{Three, Diamonds}, {Queen, Diamonds}, {King, Diamonds}}},
          {2, {{Queen, Clubs}, {King, Clubs}}},
          {3, {{Queen, Spades}, {King, Spades}}},
          {4, {{Four, Hearts}, {Jack, Hearts}}},
          {5, {{Four, Diamonds}, {Jack, Diamonds}}}};
}

TEST_F(FrozenBouquet, CardsWaitingOnOneAnotherAreSeen) {
  std::vector<PileCards> emptyPile = kingsOverTheQueens();
  emptyPile.pop_back();
  emptyPile.push_back({6, {{Jack, Diamonds}}});
  emptyPile.push_back({7, {{Four, Diamonds}}});
  std::vector<PileCards> queenOnTop = kingsOverTheQueens();
  queenOnTop[1] = {1, {{Three, Diamonds}, {King, Diamonds}, {Queen, Diamonds}}};
  std::vector<PileCards> queenInReserve = kingsOverTheQueens();
  queenInReserve[2] = {2, {{Ten, Clubs}, {King, Clubs}}};
  queenInReserve.push_back({6, {{Queen, Clubs}}});
  const struct {
    const char* what;
    std::vector<PileCards> piles;
    bool dead;
  } cases[] = {
      {"every King and Jack with nowhere to go", kingsOverTheQueens(), true},
      {"a pile that may empty takes a King", emptyPile, false},
      {"a Queen on top takes a Jack", queenOnTop, false},
      {"a Queen in the reserve may be laid for a Jack", queenInReserve, false},
      {"a lower card over a higher one of its suit", {{0, {{Five, Hearts}, {Three, Hearts}}}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    layOut(c.piles);
    EXPECT_EQ(dead(), c.dead);
  }
}

// The positions above, each played out every way: none judged dead can be won.
TEST_F(FrozenBouquet, NoPositionJudgedDeadCanBeWon) {
  std::vector<PileCards> queenOnTop = kingsOverTheQueens();
  queenOnTop[1] = {1, {{Three, Diamonds}, {King, Diamonds}, {Queen, Diamonds}}};
  JudgedPositions judged;
  for (const std::vector<PileCards>& piles : {kingsOverTheQueens(), queenOnTop}) {
    clear();
    layOut(piles);
    judged.check(*table, dead());
  }
  EXPECT_EQ(judged.dead, 1);
  EXPECT_EQ(judged.won, 1);
}

// Dealt games: the frozen cards prove a loss, and wins found replay.
TEST(FrozenBouquetInSearch, DealsAreDecided) {
  const struct {
    std::uint32_t deal;
    Verdict verdict;
  } cases[] = {{51, Verdict::Lost}, {4, Verdict::Won}, {16, Verdict::Won}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deal);
    const std::string position = dealtPosition(findGame("Bouquet"), c.deal);
    // Bounded by positions, so a busy machine cannot turn a verdict into Unknown.
    SolveBudget budget;
    budget.time = std::chrono::minutes(15);
    budget.positions = 200000;
    const SolveResult result = solvePosition(position, true, budget);
    EXPECT_EQ(result.verdict, c.verdict);
    if (result.verdict == Verdict::Won) {
      EXPECT_TRUE(replaysToAWin(position, result.moves));
    }
  }
}

}  // namespace
