/*
 * Joins waste and stock into one row, with counts taken at construction but cards read later
 * through the kept state reference.
 */
#include "engine/solver/talon_cycle.h"

#include "games/game_def.h"

TalonCycle::TalonCycle(const GameDef& def, const SearchState& s, int perTurn, bool redealTurns)
    : s_(s), stock_(def.stockPile), waste_(def.waste.first), perTurn_(perTurn), redealTurns_(redealTurns) {
  onWaste_ = s.cardCount(waste_);
  size_ = onWaste_ + s.cardCount(stock_);
}

std::uint8_t TalonCycle::at(int i) const {
  // The stock's top is its last card: with waste 3, stock 5, i = 3 reads stock index 4.
  return i < onWaste_ ? s_.card(waste_, i) : s_.card(stock_, s_.cardCount(stock_) - 1 - (i - onWaste_));
}

TalonTurns TalonCycle::turnsRound() const {
  TalonTurns turns;
  // From off the cycle next() never returns to the start, so the loop would not end.
  if (!holds(onWaste_)) return turns;
  int presses = 0;
  for (int w = next(onWaste_); w != onWaste_; w = next(w)) {
    ++presses;
    // Reaching an empty waste costs a press but offers no card.
    if (w > 0 && turns.size < static_cast<int>(turns.counts.size()))
      turns.counts[static_cast<std::size_t>(turns.size++)] = static_cast<std::int8_t>(presses);
  }
  return turns;
}

std::uint64_t TalonCycle::rowWord() const {
  std::uint64_t h = 0x452821e638d01377ull;
  for (int i = 0; i < size_; ++i) {
    h = (h ^ at(i)) * 0x9e3779b97f4a7c15ull;
    h ^= h >> 29;
  }
  return h ^ static_cast<std::uint64_t>(size_);
}
