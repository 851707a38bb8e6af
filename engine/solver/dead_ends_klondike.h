#pragma once
#include "engine/solver/search_state.h"

// Klondike, Agnes I, Agnes II: whether some card can never leave its pile.
// A card above a lower card of its suit (lower counting up from the
// foundations' base) cannot go home first, so it must be moved onto
// another pile, alone or with the run above the card it is moved by. Where
// every card that run could be laid on is home already or lies under the
// run in the same pile, and the run's foot could not go onto an empty
// pile, it never moves: the card under it never goes home.
bool klondikeCardStuck(int game, const SearchState& state);
