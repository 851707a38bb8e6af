#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/solver/wide_key_set.h"

namespace {

// Keys alike but in one bit of either word, as play-out positions one card
// apart are: each is kept apart from the others, none is found twice, and
// none left out is found.
TEST(WideKeySet, KeepsKeysApartThatDifferInAnyBit) {
  std::vector<WideKey> keys;
  std::uint64_t x = 0x243f6a8885a308d3ull;
  for (int i = 0; i < 3000; ++i) {
    x = x * 6364136223846793005ull + 1442695040888963407ull;
    const WideKey base{x, (x >> 40) | 1u};
    keys.push_back(base);
    for (int bit = 0; bit < 64; bit += 9) keys.push_back({base.low ^ std::uint64_t{1} << bit, base.high});
    for (int bit = 1; bit < 31; bit += 10) keys.push_back({base.low, base.high ^ std::uint64_t{1} << bit});
  }
  WideKeySet set(std::size_t{64} << 20);
  for (const WideKey& k : keys) ASSERT_EQ(set.insert(k), WideKeySet::Insert::Added) << k.low << ' ' << k.high;
  EXPECT_EQ(set.size(), keys.size());
  for (const WideKey& k : keys) {
    EXPECT_TRUE(set.contains(k));
    EXPECT_EQ(set.insert(k), WideKeySet::Insert::Present);
  }
  for (const WideKey& k : keys) EXPECT_FALSE(set.contains({k.low, k.high ^ std::uint64_t{1} << 26}));
}

// In its room the set never holds more bytes than the room, takes keys until
// nearly all of it is used, then says it is full; what it took stays found.
TEST(WideKeySet, StaysWithinItsRoomAndSaysWhenFull) {
  const struct {
    std::size_t room;
  } cases[] = {{0}, {1000}, {std::size_t{1} << 20}, {3 << 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    WideKeySet set(c.room);
    std::vector<WideKey> taken;
    WideKeySet::Insert last = WideKeySet::Insert::Added;
    for (std::uint64_t k = 1; last != WideKeySet::Insert::Full; ++k) {
      const WideKey key{k * 0x9e3779b97f4a7c15ull, k & 0xffff};
      last = set.insert(key);
      if (last == WideKeySet::Insert::Added) taken.push_back(key);
      ASSERT_LE(set.bytes(), c.room);
    }
    // Twelve bytes a key; the room is shared out among 64 tables, so a small
    // one is used only roughly.
    if (c.room >= std::size_t{1} << 20) {
      EXPECT_GE(taken.size() * 12, c.room * 7 / 10);
    }
    for (const WideKey& k : taken) ASSERT_TRUE(set.contains(k));
  }
}

}  // namespace
