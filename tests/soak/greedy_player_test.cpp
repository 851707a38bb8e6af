#include <gtest/gtest.h>

#include "games/game_def.h"
#include "tools/soak/greedy_player.h"

namespace {

// Deals the greedy player wins. Every action of the play, and some after the
// win, is checked as in the soak: the win must be announced exactly once and
// counted exactly once in the statistics, also when play goes on after it.
TEST(GreedyPlayer, WinsAreAnnouncedAndCountedOnce) {
  struct Deal {
    int game;
    unsigned seed;
  };
  for (const Deal d : {Deal{3, 6}, Deal{40, 2}}) {  // Baker's Dozen, Sultan
    const GreedyResult r = playGreedyDeal(d.game, d.seed, 600);
    EXPECT_EQ(r.fault, "") << gameDef(d.game).gameName;
    EXPECT_TRUE(r.won) << gameDef(d.game).gameName << " seed " << d.seed;
  }
}

}  // namespace
