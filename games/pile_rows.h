#pragma once
#include <array>
#include <initializer_list>

#include "games/game_def.h"

// The notation the layout files use: one row per group of consecutive piles
// that share letter, spread and flag words, expanded into GamePiles at
// compile time. A malformed row stops the build.
namespace pile_rows {

// One design value per pile of a row: a single number for every pile,
// step(a, b) for a + b*k on the k-th pile, or a braced list pile by pile.
class Series {
 public:
  constexpr Series(int value) : start_(value) {}
  constexpr Series(std::initializer_list<int> values) {
    if (values.size() > listed_.size()) throw "too many listed values";
    for (int v : values) listed_[count_++] = v;
  }
  static constexpr Series arithmetic(int start, int step) {
    Series s(start);
    s.step_ = step;
    return s;
  }

  constexpr bool fits(int piles) const { return count_ == 0 || count_ == piles; }
  constexpr int at(int k) const { return count_ != 0 ? listed_[k] : start_ + step_ * k; }

 private:
  int start_ = 0, step_ = 0;
  std::array<int, 8> listed_{};
  int count_ = 0;
};

constexpr Series step(int start, int step) { return Series::arithmetic(start, step); }

struct PileRow {
  int first, last;  // pile indexes, inclusive
  char letter;
  Series x, y, level;
  int spread;
  int dragMode, buildRules, display;
};

constexpr void require(bool ok, const char* why) {
  if (!ok) throw why;
}

constexpr GamePiles buildPiles(const char* layout, std::initializer_list<PileRow> rows) {
  GamePiles piles;
  piles.layout = layout;

  std::array<char, MaxPiles> letters{};
  int letterCount = 0;
  for (const char* c = layout; *c != '\0'; ++c) {
    if (!isPileLetter(*c)) continue;
    require(letterCount < MaxPiles, "more piles than a game may have");
    letters[letterCount++] = *c;
  }

  int next = 0;
  for (const PileRow& row : rows) {
    require(row.first == next && row.last >= row.first, "rows must follow the pile order");
    require(row.last < letterCount, "row beyond the layout's piles");
    const int count = row.last - row.first + 1;
    require(row.x.fits(count) && row.y.fits(count) && row.level.fits(count),
            "a listed value per pile of the row");
    for (int i = row.first; i <= row.last; ++i) {
      const int k = i - row.first;
      require(letters[i] == row.letter, "row letter differs from the layout");
      piles.x[i] = static_cast<std::int16_t>(row.x.at(k));
      piles.y[i] = static_cast<std::int16_t>(row.y.at(k));
      piles.level[i] = static_cast<std::int16_t>(row.level.at(k));
      piles.spread[i] = static_cast<std::int16_t>(row.spread);
      piles.dragMode[i] = row.dragMode;
      piles.buildRules[i] = row.buildRules;
      piles.display[i] = row.display;
    }
    next = row.last + 1;
  }
  require(next == letterCount, "every pile of the layout needs a row");
  return piles;
}

}  // namespace pile_rows
