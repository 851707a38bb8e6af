#pragma once
#include "engine/solver/search_state.h"

// Reno: whether some cards can never leave where they lie. The waste and
// the reserve give up only their top card; a tableau pile only its top card,
// home (between tableau piles only whole piles move, so the cards above a
// tableau card stay above it until they go home); the stock turns once
// through onto the waste. A card leaves home only after every lower card of
// its suit, and off the waste onto a tableau pile only onto the next higher
// card of the other colour, once that card is on top there. Where a set of
// cards each waits only for cards of the set, none ever leaves, and the
// game is lost.
bool renoCardStuck(const SearchState& state);
