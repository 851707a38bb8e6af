#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/solver/search_state.h"

// What play-outs met along the way ended with, by the position a turned
// card waited at: a play-out from a position the search tries next mostly
// goes the way one from its parent went, so a search keeps one for its
// lifetime and hands it to each play-out. Of fixed size: a newer entry
// takes the place of an older one.
class WastePlayOutMemo {
 public:
  WastePlayOutMemo();
  bool find(std::uint64_t key, int& home) const;
  void keep(std::uint64_t key, int home);
  std::size_t bytes() const;

 private:
  static constexpr int SlotBits = 20;
  struct Slot {
    std::uint64_t key = 0;
    std::int8_t home = 0;
  };
  std::vector<Slot> slots_;
};

// One step of the hash the play-outs key their memo positions with.
inline void mixPlayOutKey(std::uint64_t& h, std::uint64_t v) {
  h = (h ^ v) * 0xff51afd7ed558ccdULL;
  h ^= h >> 29;
}

// The positions one play-out line waits at, up to N of them: each plays out
// to what the line ends with, so each is kept in the memo with it then.
template <std::size_t N>
class WaitedPositions {
 public:
  explicit WaitedPositions(WastePlayOutMemo* memo) : memo_(memo) {}
  // Whether the memo knows what `key` plays out to (then in `home`); if not
  // the position is noted for the line's end.
  bool known(std::uint64_t key, int& home) {
    if (memo_->find(key, home)) return true;
    if (count_ < N) keys_[count_++] = key;
    return false;
  }
  // The line ended with `home` cards home: every position noted is kept so.
  int ends(int home) {
    for (std::size_t i = 0; i < count_; ++i) memo_->keep(keys_[i], home);
    return home;
  }

 private:
  WastePlayOutMemo* memo_;
  std::array<std::uint64_t, N> keys_{};
  std::size_t count_ = 0;
};

// Calculation and Sir Tommy: how many cards end up home when the position is
// played on to the end by a simple rule rather than searched: every card
// that fits a foundation goes up at once, and a turned card that fits none
// goes onto the waste pile from which playing on takes most home (the
// play-outs from each pile choosing their piles so in turn, two levels
// deep; among equals the pile that buries least). A good
// position is one that plays out well, so this is what the search weighs
// its moves by. 0 in other games.
int wastePlayOutHome(int game, const SearchState& state, WastePlayOutMemo* memo = nullptr);
