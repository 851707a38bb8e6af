#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Keys of two words each, kept exactly (no hashing down to one word), for a
// play-out whose positions do not fit a single word. Open addressing with
// linear probing; the all-zero key marks a free slot, so callers keep a bit
// of every key set.
struct WideKey {
  std::uint64_t low = 0, high = 0;
  bool operator==(const WideKey&) const = default;
};

class WideKeySet {
 public:
  enum class Insert { Added, Present, Full };

  // Adds `key` unless it is in already; the table doubles while its new
  // size stays within `roomBytes`, and past that fills up to the brim.
  Insert insert(WideKey key, std::size_t roomBytes);
  std::size_t size() const { return size_; }

 private:
  std::size_t slotOf(WideKey key) const;
  void grow(std::size_t capacity);

  std::vector<WideKey> slots_;
  std::size_t size_ = 0;
};
