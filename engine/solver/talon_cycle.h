#pragma once
#include <cstdint>

#include "engine/solver/search_state.h"
#include "engine/solver/talon_klondike.h"

struct GameDef;

// A talon of a stock and one waste read as one row of cards in the order
// they are turned (the waste from its bottom, then the stock from its top),
// `perTurn` cards a press on the stock. Between two cards leaving it the row
// stays as it is and only the turn position, how many cards lie on the
// waste, moves: on by a turn (to the end at most), and from the end back by
// a redeal, to none or, where a redeal turns at once, to the first turn.
// The stops a press can lead to from the end (every whole number of turns,
// and the end) reach one another and no other; any other position reaches
// them but is never come back to.
class TalonCycle {
 public:
  TalonCycle(const GameDef& def, const SearchState& state, int perTurn, bool redealTurns);

  int size() const { return size_; }
  int onWaste() const { return onWaste_; }
  int perTurn() const { return perTurn_; }
  // The card at place i of the row, counting from the first turned.
  std::uint8_t at(int i) const;
  // Whether w cards on the waste is a stop of the cycle.
  bool holds(int w) const { return w == size_ || (w % perTurn_ == 0 && (w > 0 || !redealTurns_)); }
  // Where a press takes the turn position.
  int next(int w) const {
    if (w == size_) return redealTurns_ ? (size_ < perTurn_ ? size_ : perTurn_) : 0;
    return w + perTurn_ < size_ ? w + perTurn_ : size_;
  }
  // The presses that bring each other stop with a card on the waste, from
  // the one the talon lies at, fewest first.
  TalonTurns turnsRound() const;
  // One word for the row alone, the same at every stop (the games deal
  // their stock face up, and a turn changes no card's face).
  std::uint64_t rowWord() const;

 private:
  const SearchState& s_;
  int stock_, waste_, perTurn_;
  bool redealTurns_;
  int onWaste_ = 0, size_ = 0;
};
