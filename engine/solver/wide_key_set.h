#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Keys of two words each, kept exactly (no hashing down to one word), for a
// play-out whose positions do not fit a single word. `high` uses its low 32
// bits only, and every key sets a bit, as the all-zero key marks a free slot.
struct WideKey {
  std::uint64_t low = 0, high = 0;
  bool operator==(const WideKey&) const = default;
};

// A set of such keys within a fixed room. The keys are spread over many
// small open-addressing tables (linear probing), each growing on its own, so
// that growing one never holds much more than the room: the old and the new
// copy of a single small table at most. Each key takes 12 bytes.
class WideKeySet {
 public:
  enum class Insert { Added, Present, Full };

  explicit WideKeySet(std::size_t roomBytes);

  // Adds `key` unless it is in already; Full where there is no room for it.
  Insert insert(WideKey key);
  bool contains(WideKey key) const;
  std::size_t size() const { return size_; }
  // The bytes the tables hold now.
  std::size_t bytes() const { return bytes_; }

  static constexpr int PartBits = 6;

 private:
  struct Slot {
    std::array<std::uint32_t, 3> word{};
    bool empty() const { return (word[0] | word[1] | word[2]) == 0; }
  };
  struct Part {
    std::vector<Slot> slots;
    std::size_t size = 0;
  };

  static Slot slotFor(WideKey key);
  static std::size_t startOf(std::uint64_t hash, std::size_t capacity);
  static void place(std::vector<Slot>& slots, Slot slot, std::uint64_t hash);
  void grow(Part& part, std::size_t capacity);

  std::array<Part, std::size_t{1} << PartBits> parts_;
  std::size_t partRoom_;  // slots each part may grow to
  std::size_t size_ = 0, bytes_ = 0;
};
