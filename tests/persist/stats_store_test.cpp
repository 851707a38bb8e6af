#include <gtest/gtest.h>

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
