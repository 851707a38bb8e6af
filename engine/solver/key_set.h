#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

// The keys of the positions a search has met: one flat table of words,
// open addressing with linear probing, so a key costs its eight bytes over
// the load rather than a node of its own. It doubles while the room given
// allows, and packs its last table fuller before it gives up.
class KeySet {
 public:
  enum class Insert { Added, Present, Full };

  // Adds `key` unless it is in already. `roomBytes` is what the set may
  // take in all, the table it grows from included while it rehashes: with
  // too little room to double it fills its table to the brim, then says Full.
  Insert insert(std::uint64_t key, std::size_t roomBytes);
  bool contains(std::uint64_t key) const;
  // Asks the memory for the slot a key starts from ahead of an insert or a
  // look-up: a large set misses the cache on nearly every key.
  void prefetch(std::uint64_t key) const {
    if (capacity_ != 0) __builtin_prefetch(slots_.get() + slotOf(key));
  }
  void clear();

  std::size_t size() const { return size_ + (hasZero_ ? 1 : 0); }
  // What the set holds on the heap.
  std::size_t bytes() const { return capacity_ * sizeof(std::uint64_t); }

 private:
  // 0 marks a free slot; the key 0 is kept aside.
  static constexpr std::size_t FirstCapacity = 1024;
  std::size_t slotOf(std::uint64_t key) const;
  void rehash(std::size_t capacity);

  std::unique_ptr<std::uint64_t[]> slots_;
  std::size_t capacity_ = 0, size_ = 0;
  bool hasZero_ = false;
};
