#pragma once
#include "engine/solver/search_state.h"

// Bouquet: whether some cards can never move. A tableau card leaves from the
// top of its pile, alone or at the foot of a run; a reserve card leaves by
// itself. Either goes home, onto a tableau top one rank higher of any suit
// (a King onto an Ace), or onto an empty tableau pile; nothing comes back
// from home. Where a set of cards each waits only for cards of the set,
// none ever moves, and the game is lost.
bool bouquetCardsFrozen(const SearchState& state);
