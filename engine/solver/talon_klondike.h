#pragma once
#include <array>
#include <cstdint>

#include "engine/solver/search_state.h"

// Klondike's talon: the waste and the stock read as one row of cards in the
// order they are turned (the waste from its bottom, then the stock from its
// top), some cards a turn, redealt without limit. Between two cards leaving
// it the row stays as it is and only the turn position, how many cards lie
// on the waste, moves: on by a turn (to the end at most), and from the end
// back to none by a redeal. From a waste of a whole number of turns, or of
// the whole row, those positions reach one another and no other; any other
// position reaches them but is never come back to.

// Whether the talon lies at such a position of its cycle and no turn round
// the cycle sends a card home by itself (no Ace comes up on the waste, none
// lies on top of the tableau to fly home after a turn): then every position
// of the cycle is reached from every other by stock clicks alone, which
// change nothing else (the redeals' tally decides nothing), so all of them
// play alike and can be searched as one.
bool talonAtRest(int game, const SearchState& state);

// One word for a resting talon, the same at every position of its cycle:
// its row of cards alone.
std::uint64_t restingTalonWord(int game, const SearchState& state);

// For a resting talon, the stock clicks that bring each other card of its
// cycle to the waste's top, fewest first: searched as one, the cycle's
// positions offer their waste cards from the one met.
struct TalonTurns {
  std::array<std::int8_t, 64> counts{};  // a pack's talon stops fewer times
  int size = 0;
};
TalonTurns turnsToRestingTops(int game, const SearchState& state);
