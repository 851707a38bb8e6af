#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/solver/key_set.h"

namespace {

constexpr std::size_t Plenty = std::numeric_limits<std::size_t>::max();

// Keys that share their low bits (as plain counters would) among others,
// 0 included: every one goes in once and is found again through many
// doublings, and no key left out is found.
TEST(KeySet, FindsEveryKeyItTookThroughItsGrowth) {
  std::vector<std::uint64_t> keys{0, 1, ~std::uint64_t{0}};
  std::uint64_t x = 0x243f6a8885a308d3ull;
  for (int i = 0; i < 100000; ++i) {
    x = x * 6364136223846793005ull + 1442695040888963407ull;
    keys.push_back(i % 2 ? x : static_cast<std::uint64_t>(i + 1) << 40);
  }
  KeySet set;
  for (const std::uint64_t k : keys) ASSERT_EQ(set.insert(k, Plenty), KeySet::Insert::Added) << k;
  EXPECT_EQ(set.size(), keys.size());
  // Eight bytes a slot, at least half of them taken once grown.
  EXPECT_LE(set.bytes(), keys.size() * 8 * 3);
  for (const std::uint64_t k : keys) {
    EXPECT_TRUE(set.contains(k));
    EXPECT_EQ(set.insert(k, Plenty), KeySet::Insert::Present);
  }
  for (const std::uint64_t k : keys) EXPECT_FALSE(set.contains(k ^ 0x5555));
  set.clear();
  EXPECT_FALSE(set.contains(keys[5]));
  EXPECT_EQ(set.size(), 0u);
}

// In a fixed room the set stops doubling, fills its last table nearly full,
// then refuses new keys, never outgrowing the room; what it took stays found.
TEST(KeySet, StaysWithinItsRoomAndSaysWhenFull) {
  const std::size_t room = 100 * 1024;
  KeySet set;
  std::vector<std::uint64_t> taken;
  KeySet::Insert last = KeySet::Insert::Added;
  for (std::uint64_t k = 1; k < 100000 && last == KeySet::Insert::Added; ++k) {
    last = set.insert(k * 0x9e3779b97f4a7c15ull, room);
    if (last == KeySet::Insert::Added) taken.push_back(k * 0x9e3779b97f4a7c15ull);
    ASSERT_LE(set.bytes(), room);
  }
  EXPECT_EQ(last, KeySet::Insert::Full);
  EXPECT_GE(taken.size() * 10, set.bytes() / 8 * 8);  // at least 80% of the slots
  for (const std::uint64_t k : taken) EXPECT_EQ(set.insert(k, room), KeySet::Insert::Present);
  EXPECT_EQ(set.insert(7, 8), KeySet::Insert::Full);
}

}  // namespace
