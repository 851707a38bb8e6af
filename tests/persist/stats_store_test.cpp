/*
 * Checks slots and clearing on a StatsStore directly, then the counting functions, which work
 * through the global cardTable and statsStore. The second test points both globals at local
 * objects and restores them before those objects go out of scope.
 */
#include <gtest/gtest.h>

#include "engine/card_table.h"
#include "persist/stats_store.h"

namespace {

TEST(StatsStore, StartsEmptyAndClearsPlayersWithTheirThirdCounter) {
  StatsStore store;
  for (int p = 0; p < PlayerSlots; ++p) EXPECT_TRUE(store.name(p).empty());
  store.name(3) = "Ann";
  store.record(3, 7) = {5, 9, 2};
  store.record(4, 7) = {1, 1, 1};
  store.clearPlayer(3);
  EXPECT_EQ(store.record(3, 7).won + store.record(3, 7).played + store.record(3, 7).extra, 0u);
  EXPECT_EQ(store.name(3), "Ann");
  EXPECT_EQ(store.record(4, 7).played, 1u);
  store.clearAll();
  EXPECT_EQ(store.record(4, 7).extra, 0u);
  store.clearPlayer(32);  // outside the slots: nothing happens
  store.clearPlayer(-1);
}

}  // namespace

namespace {

TEST(StatsStore, TakingBackAZeroPlayedCountDoesNotWrap) {
  StatsStore store;
  StatsStore* before = statsStore;
  statsStore = &store;
  CardTable table(1, 64);
  CardTable* oldTable = cardTable;
  cardTable = &table;
  // The game index and the player choose the record that the counting functions change, here
  // player 2 and game 5.
  table.gameIndex = 5;
  table.player = 2;
  uncountPlayed();  // a settings file may hold 0 for the game being dealt
  EXPECT_EQ(store.record(2, 5).played, 0u);
  countPlayed();
  countWon();
  EXPECT_EQ(store.record(2, 5).played, 1u);
  EXPECT_EQ(store.record(2, 5).won, 1u);
  cardTable = oldTable;
  statsStore = before;
}

}  // namespace
