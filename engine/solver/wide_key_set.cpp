#include "engine/solver/wide_key_set.h"

namespace {

constexpr std::size_t FirstCapacity = 1024;
constexpr std::size_t LoadTenths = 6, BrimTenths = 9;

}  // namespace

std::size_t WideKeySet::slotOf(WideKey key) const {
  std::uint64_t h = key.low * 0x9e3779b97f4a7c15ull ^ key.high * 0xc2b2ae3d27d4eb4full;
  h ^= h >> 29;
  h *= 0xbf58476d1ce4e5b9ull;
  h ^= h >> 32;
  return static_cast<std::size_t>(h) & (slots_.size() - 1);
}

void WideKeySet::grow(std::size_t capacity) {
  std::vector<WideKey> old(capacity);
  old.swap(slots_);
  for (const WideKey& k : old) {
    if (k == WideKey{}) continue;
    std::size_t at = slotOf(k);
    while (!(slots_[at] == WideKey{})) at = (at + 1) & (slots_.size() - 1);
    slots_[at] = k;
  }
}

WideKeySet::Insert WideKeySet::insert(WideKey key, std::size_t roomBytes) {
  if (slots_.empty()) {
    if (FirstCapacity * sizeof(WideKey) > roomBytes) return Insert::Full;
    grow(FirstCapacity);
  }
  std::size_t at = slotOf(key);
  for (; !(slots_[at] == WideKey{}); at = (at + 1) & (slots_.size() - 1))
    if (slots_[at] == key) return Insert::Present;
  if ((size_ + 1) * 10 > slots_.size() * LoadTenths) {
    if (2 * slots_.size() * sizeof(WideKey) <= roomBytes) {
      grow(2 * slots_.size());
      at = slotOf(key);
      while (!(slots_[at] == WideKey{})) at = (at + 1) & (slots_.size() - 1);
    } else if ((size_ + 1) * 10 > slots_.size() * BrimTenths) {
      return Insert::Full;
    }
  }
  slots_[at] = key;
  ++size_;
  return Insert::Added;
}
