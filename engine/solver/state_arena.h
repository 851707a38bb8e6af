#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/solver/search_state.h"

// Many packed states one after another in large blocks, each found again by
// the word add gave for it, rather than a heap block or two for every state.
class StateArena {
 public:
  static constexpr std::uint64_t None = ~std::uint64_t{0};

  std::uint64_t add(const SearchState& state);
  void read(std::uint64_t at, SearchState& state) const;
  // Takes back the state add gave `at` for last.
  void dropLast(std::uint64_t at);

  // Moves the states kept to the front, to give the room of the others
  // back: call keep for each state to be kept, in the order they were added,
  // then endKeeping. keep gives the state's new word.
  void beginKeeping();
  std::uint64_t keep(std::uint64_t at);
  void endKeeping();

  // What the arena holds on the heap.
  std::size_t bytes() const { return blocks_.size() * BlockBytes + blocks_.capacity() * sizeof(void*); }

 private:
  static constexpr int BlockShift = 14;
  static constexpr std::size_t BlockBytes = std::size_t{1} << BlockShift;
  // Each state is preceded by its packed size in two bytes.
  static constexpr std::size_t SizeBytes = 2;

  std::uint8_t* at(std::uint64_t word) const {
    return blocks_[static_cast<std::size_t>(word >> BlockShift)].get() + (word & (BlockBytes - 1));
  }
  // Room for `n` bytes at the end: a state never spans two blocks.
  std::uint64_t reserve(std::size_t n);

  std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
  std::uint64_t end_ = 0;  // where the next state goes
  std::uint64_t keptEnd_ = 0;
};
