/*
 * Stores 96-bit keys exactly in 64 separately growing hash tables. One hash serves twice: its top
 * bits pick the table, its low half the slot where probing starts, and lookup, insertion and
 * regrowth must agree on both. Keys are never removed, so the first free slot ends a search.
 */
#include "engine/solver/wide_key_set.h"

#include <algorithm>

namespace {

constexpr std::size_t FirstCapacity = 64;
constexpr std::size_t LoadTenths = 6, BrimTenths = 9;

std::uint64_t hashOf(std::uint64_t low, std::uint64_t high) {
  std::uint64_t h = low * 0x9e3779b97f4a7c15ull ^ high * 0xc2b2ae3d27d4eb4full;
  h ^= h >> 29;
  h *= 0xbf58476d1ce4e5b9ull;
  h ^= h >> 32;
  return h;
}

}  // namespace

// Both divisions round down: 1 MiB gives 87381 slots, so 1365 a part.
WideKeySet::WideKeySet(std::size_t roomBytes) : partRoom_(roomBytes / sizeof(Slot) / parts_.size()) {}

WideKeySet::Slot WideKeySet::slotFor(WideKey key) {
  Slot s;
  // The upper half of `high` is dropped, so it must be zero for grow to recompute the hash insert
  // used.
  s.word = {static_cast<std::uint32_t>(key.low), static_cast<std::uint32_t>(key.low >> 32),
            static_cast<std::uint32_t>(key.high)};
  return s;
}

// The top bits of the hash pick the part, the low 32 spread over its slots.
std::size_t WideKeySet::startOf(std::uint64_t hash, std::size_t capacity) {
  // Scales instead of masking, so any capacity works: 0x80000000 with 100 slots starts at 50.
  return static_cast<std::size_t>((hash & 0xffffffffu) * capacity >> 32);
}

// Needs a free slot, or the probe never ends, and a key not yet present, as it compares none.
void WideKeySet::place(std::vector<Slot>& slots, Slot slot, std::uint64_t hash) {
  std::size_t at = startOf(hash, slots.size());
  while (!slots[at].empty()) at = at + 1 == slots.size() ? 0 : at + 1;
  slots[at] = slot;
}

void WideKeySet::grow(Part& part, std::size_t capacity) {
  std::vector<Slot> old(capacity);
  old.swap(part.slots);
  bytes_ += capacity * sizeof(Slot);
  for (const Slot& s : old) {
    if (s.empty()) continue;
    const std::uint64_t low = s.word[0] | std::uint64_t{s.word[1]} << 32;
    place(part.slots, s, hashOf(low, s.word[2]));
  }
  bytes_ -= old.size() * sizeof(Slot);
}

bool WideKeySet::contains(WideKey key) const {
  const std::uint64_t hash = hashOf(key.low, key.high);
  const Part& part = parts_[hash >> (64 - PartBits)];
  // A part has no slots before its first insert, so there is nothing to probe.
  if (part.slots.empty()) return false;
  const Slot wanted = slotFor(key);
  for (std::size_t at = startOf(hash, part.slots.size()); !part.slots[at].empty();
       at = at + 1 == part.slots.size() ? 0 : at + 1)
    if (part.slots[at].word == wanted.word) return true;
  return false;
}

WideKeySet::Insert WideKeySet::insert(WideKey key) {
  if (contains(key)) return Insert::Present;
  const std::uint64_t hash = hashOf(key.low, key.high);
  Part& part = parts_[hash >> (64 - PartBits)];
  const std::size_t capacity = part.slots.size();
  // With 64 slots the 39th key triggers growth, as 390 > 384.
  if ((part.size + 1) * 10 > capacity * LoadTenths) {
    // Double while there is room, then take what room is left once, then
    // fill up to the brim.
    const std::size_t wider = std::min(capacity == 0 ? FirstCapacity : 2 * capacity, partRoom_);
    if (wider > capacity) grow(part, wider);
  }
  // A free slot always stays, to end every probe.
  if ((part.size + 1) * 10 > part.slots.size() * BrimTenths) return Insert::Full;
  place(part.slots, slotFor(key), hash);
  ++part.size;
  ++size_;
  return Insert::Added;
}
