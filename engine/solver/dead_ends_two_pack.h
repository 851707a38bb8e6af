#pragma once
#include "engine/solver/search_state.h"

// Club and Seven Devils: whether some cards can never leave where they lie.
// Both are built down in other colours on the tableau (and in Club on the
// reserve too), any card fills an empty pile, the stock goes by once onto
// the waste, and each card has a twin. A card leaves the waste or the
// Seven Devils reserve only from the top; the Seven Devils reserve gives
// its cards only home, the Club reserve only home or to its own piles.
// Where a set of cards each waits only for cards of the set, none ever
// leaves, and the game is lost.
bool twoPackCardStuck(int game, const SearchState& state);
