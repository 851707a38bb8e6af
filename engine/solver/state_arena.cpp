#include "engine/solver/state_arena.h"

#include <cstring>

std::uint64_t StateArena::reserve(std::size_t n) {
  std::uint64_t word = end_;
  // On at the start of the next block where this one has too little left.
  if ((word & (BlockBytes - 1)) + n > BlockBytes) word = ((word >> BlockShift) + 1) << BlockShift;
  while ((word >> BlockShift) >= blocks_.size()) blocks_.push_back(std::make_unique<std::uint8_t[]>(BlockBytes));
  end_ = word + n;
  return word;
}

std::uint64_t StateArena::add(const SearchState& state) {
  const std::size_t n = state.packedSize();
  const std::uint64_t word = reserve(SizeBytes + n);
  std::uint8_t* out = at(word);
  const auto size = static_cast<std::uint16_t>(n);
  std::memcpy(out, &size, SizeBytes);
  state.pack(out + SizeBytes);
  return word;
}

void StateArena::read(std::uint64_t word, SearchState& state) const { state.unpack(at(word) + SizeBytes); }

void StateArena::dropLast(std::uint64_t word) { end_ = word; }

void StateArena::beginKeeping() { keptEnd_ = 0; }

std::uint64_t StateArena::keep(std::uint64_t word) {
  std::uint16_t size;
  std::memcpy(&size, at(word), SizeBytes);
  const std::size_t n = SizeBytes + size;
  // The kept states are packed as they were added, so each lands no later
  // than it lay: the copy never overwrites a state still to be kept.
  std::uint64_t to = keptEnd_;
  if ((to & (BlockBytes - 1)) + n > BlockBytes) to = ((to >> BlockShift) + 1) << BlockShift;
  if (to != word) std::memmove(at(to), at(word), n);
  keptEnd_ = to + n;
  return to;
}

void StateArena::endKeeping() {
  end_ = keptEnd_;
  const std::size_t used = end_ == 0 ? 0 : static_cast<std::size_t>((end_ - 1) >> BlockShift) + 1;
  blocks_.resize(used);
  blocks_.shrink_to_fit();
}
