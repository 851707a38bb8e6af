#pragma once
#include "engine/solver/search_state.h"

// Interregnum: whether some cards still to go home can never move. A
// tableau card leaves only from the top of its pile, and only for a
// foundation one rank below it; a foundation comes to be one rank below a
// card only by taking a card of the rank below. Where a set of cards each
// waits only for cards of the set, none ever moves, and the game is lost.
bool interregnumCardsFrozen(const SearchState& state);
