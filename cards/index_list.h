/*
 * Stores pile indexes in the order they were appended. Duplicates are accepted, so a caller that
 * wants each index once has to ask contains first, which searches linearly.
 */
#pragma once
#include <cstdint>
#include <cstddef>
#include <vector>

// A growable list of pile indexes (capacity starts at 8 and doubles).
class IndexList {
 public:
  IndexList() { items_.reserve(8); }
  int append(std::int32_t value) {
    // Growth may move the items, which invalidates iterators taken earlier from begin() or end().
    if (items_.size() == items_.capacity()) items_.reserve(items_.capacity() * 2);
    items_.push_back(value);
    return static_cast<int>(items_.size()) - 1;
  }
  bool contains(std::int32_t value) const {
    for (std::int32_t v : items_)
      if (v == value) return true;
    return false;
  }
  void clear() { items_.clear(); }
  int count() const { return static_cast<int>(items_.size()); }
  int capacity() const { return static_cast<int>(items_.capacity()); }
  // Unchecked: i must be within 0 to count() - 1.
  std::int32_t operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::int32_t> items_;
};
