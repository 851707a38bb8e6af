#pragma once
#include "engine/solver/search_state.h"

// Whether the position can be seen to be lost without searching on: some
// card can never leave, whatever is played. Only ever true where that holds
// for every line of play, so a search may drop the position and still prove
// a deal lost when it runs out of positions.
bool cannotBeWon(int game, const SearchState& state);
