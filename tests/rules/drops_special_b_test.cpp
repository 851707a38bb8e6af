/*
 * Pairs game numbers with their drop rules and checks that the rule is reached both through the
 * global callback table and through the table set up for that game.
 */
#include <gtest/gtest.h>

#include "games/game_def.h"
#include "rules/drops_special_b.h"
#include "drops_b_table.h"

namespace {

using namespace drops_b_test;

using DropWiring = DropTable;

// The selected game's table asks the game's own drop rule.
TEST_F(DropWiring, EachGameAsksItsOwnDropRule) {
  const struct {
    int game;
    DropFn rule;
  } wiring[] = {
      {24, dropPolyandry},  {27, dropSeahaven}, {28, dropSeahaven}, {29, dropSevenDevils}, {31, dropCurdsAndWhey},
      {32, dropMicrobe},    {33, dropMrsMop},   {34, dropScorpion}, {35, dropSpider},      {36, dropSpider},
      {37, dropFlipFlop},   {38, dropSirTommy}, {39, dropStrategy}, {41, dropTerrace},
  };
  for (const auto& w : wiring) {
    EXPECT_EQ(gameCallbacks[w.game].checkDrop, w.rule) << w.game;
    // Selecting the game is what brings its callbacks to the table, so the second check has to
    // follow it.
    select(w.game);
    EXPECT_EQ(table->callbacks.checkDrop, w.rule) << w.game;
  }
}

}  // namespace
