#pragma once
#include <atomic>

#include "engine/solver/search_state.h"

// Whether the position can be seen to be lost without searching on: some
// card can never leave, whatever is played. Only ever true where that holds
// for every line of play, so a search may drop the position and still prove
// a deal lost when it runs out of positions. A proof that plays lines out
// gives up, answering false, soon after `stop` is set.
bool cannotBeWon(int game, const SearchState& state, const std::atomic<bool>* stop = nullptr);
