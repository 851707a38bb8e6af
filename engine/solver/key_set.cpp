#include "engine/solver/key_set.h"

namespace {

// Past this share of slots taken, a table doubles if it may; a table that
// may not takes keys up to the brim.
constexpr std::size_t LoadTenths = 7;
constexpr std::size_t BrimTenths = 9;

}  // namespace

std::size_t KeySet::slotOf(std::uint64_t key) const {
  // The keys are hashes already; one more mix spreads any that share low bits.
  key ^= key >> 31;
  key *= 0x7fb5d329728ea185ull;
  key ^= key >> 27;
  return static_cast<std::size_t>(key) & (capacity_ - 1);
}

KeySet::Insert KeySet::insert(std::uint64_t key, std::size_t roomBytes) {
  if (key == 0) {
    if (hasZero_) return Insert::Present;
    hasZero_ = true;
    return Insert::Added;
  }
  if (capacity_ == 0) {
    if (FirstCapacity * sizeof(std::uint64_t) > roomBytes) return contains(key) ? Insert::Present : Insert::Full;
    rehash(FirstCapacity);
  }
  std::size_t at = slotOf(key);
  for (; slots_[at] != 0; at = (at + 1) & (capacity_ - 1))
    if (slots_[at] == key) return Insert::Present;
  if ((size_ + 1) * 10 > capacity_ * LoadTenths) {
    if (3 * bytes() <= roomBytes) {
      rehash(2 * capacity_);
      at = slotOf(key);
      while (slots_[at] != 0) at = (at + 1) & (capacity_ - 1);
    } else if ((size_ + 1) * 10 > capacity_ * BrimTenths) {
      return Insert::Full;
    }
  }
  slots_[at] = key;
  ++size_;
  return Insert::Added;
}

bool KeySet::contains(std::uint64_t key) const {
  if (key == 0) return hasZero_;
  if (capacity_ == 0) return false;
  for (std::size_t at = slotOf(key); slots_[at] != 0; at = (at + 1) & (capacity_ - 1))
    if (slots_[at] == key) return true;
  return false;
}

void KeySet::clear() {
  slots_.reset();
  capacity_ = size_ = 0;
  hasZero_ = false;
}

void KeySet::rehash(std::size_t capacity) {
  std::unique_ptr<std::uint64_t[]> old = std::move(slots_);
  const std::size_t oldCapacity = capacity_;
  slots_ = std::make_unique<std::uint64_t[]>(capacity);  // zeroed: every slot free
  capacity_ = capacity;
  for (std::size_t i = 0; i < oldCapacity; ++i) {
    const std::uint64_t key = old[i];
    if (key == 0) continue;
    std::size_t at = slotOf(key);
    while (slots_[at] != 0) at = (at + 1) & (capacity_ - 1);
    slots_[at] = key;
  }
}
