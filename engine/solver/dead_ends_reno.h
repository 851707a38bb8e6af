#pragma once
#include "engine/solver/search_state.h"

// Reno: whether some cards can never leave where they lie. The waste and
// the reserve give up only their top card; a tableau pile its top card,
// home, or a King with the cards on it, onto an empty pile (between tableau
// piles only whole piles move otherwise, so the cards above a tableau card
// stay above it until they go home or a King among them leaves); the stock
// turns once through onto the waste. A card leaves home only after every lower card of
// its suit, and off the waste onto a tableau pile only onto the next higher
// card of the other colour, once that card is on top there. Where a set of
// cards each waits only for cards of the set, none ever leaves, and the
// game is lost.
bool renoCardStuck(const SearchState& state);
