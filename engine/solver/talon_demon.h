#pragma once
#include "engine/solver/search_state.h"
#include "engine/solver/talon_klondike.h"

// Demon's talon: a press on the stock turns three cards onto the waste, and
// a press on the empty stock redeals and at once turns three again, without
// end. With w cards on the waste of a talon of n, the turns w = 3, 6, ...
// below n and w = n come round in a circle; w = 0 and a waste left short of
// a multiple of three by a card played lead into it and are never come back
// to.

// Whether the position is a game's talon like this one.
bool isDemonTalon(int game);

// Whether the talon lies on its circle while the reserve holds cards: then
// no press makes an automatic move (those wait for an empty reserve) and a
// pile emptied is refilled from the reserve whatever turn the talon is at,
// so every turn of the circle plays alike but for the waste's top card, and
// each reaches every other by presses that change nothing else. Once the
// reserve is empty a refill takes the waste's top card and each turn is a
// position of its own.
bool demonTalonAtRest(const SearchState& state);

// For a resting talon, the presses that bring each other turn of its circle
// (and its waste's top card), fewest first.
TalonTurns demonTurnsToRestingTops(const SearchState& state);
