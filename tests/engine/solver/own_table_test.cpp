/*
 * Plays one seeded run of actions twice from the same snapshot, first with no second table in play
 * and then while another thread deals and plays on its own, and compares the resulting positions
 * as text. Since start and seed are equal, a difference between the two runs points to state
 * shared across the threads.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>

#include "engine/history.h"
#include "engine/position_snapshot.h"
#include "games/game_def.h"
#include "games/pyramid_selection.h"
#include "platform/application.h"
#include "engine/solver/own_table.h"
#include "support/hand_table.h"
#include "support/played_table.h"
#include "support/table_play.h"

namespace {

class OwnTableTest : public PlayedTable {
 protected:
  std::string playHere(const std::string& from, unsigned seed) {
    std::string error;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(readSnapshot(*table, from, error)) << error;
    std::mt19937 random(seed);
    for (int i = 0; i < 60; ++i) table_play::randomAction(*table, random);
    return writeSnapshot(*table);
  }
};

// A table playing on another thread shares nothing with this thread's: its
// deals, picks, gap cards and generator leave this table's play exactly as
// it is without it.
TEST_F(OwnTableTest, ATableOnAnotherThreadLeavesThisOneAlone) {
  for (int game : {PyramidGame, GapsGame, 0}) {
    SCOPED_TRACE(gameDef(game).gameName);
    select(game);
    table->relayout(640, 521);
    dealSeeded(42);
    if (game == PyramidGame) selectPyramidPile(27);
    const std::string start = writeSnapshot(*table);
    const std::string alone = playHere(start, 9);

    std::thread other([game] {
      OwnTable own(game);
      for (unsigned deal = 0; deal < 20; ++deal) {
        own.table().newDeal();
        std::mt19937 random(deal);
        for (int i = 0; i < 60; ++i) table_play::randomAction(own.table(), random);
      }
    });
    // Runs before the join so that it can overlap the other thread's twenty deals.
    const std::string together = playHere(start, 9);
    other.join();
    EXPECT_EQ(together, alone);
    EXPECT_EQ(cardTable, table.get());
  }
}

}  // namespace
