#pragma once
#include <atomic>
#include <cstdint>

#include "engine/solver/search_state.h"

// Whether no line of play clears Golf's tableau from this position. Only
// each pile's height, the cards left in the stock and the waste's top rank
// decide what can still be played, so every line is played out on those,
// as far as `budget` positions allow; only a run through every line that
// clears nothing answers true. Once `stop` is set it soon gives up.
bool golfCannotBeWon(const SearchState& state, std::int64_t budget, const std::atomic<bool>* stop = nullptr);

// The budget a search gives each position it meets.
inline constexpr std::int64_t GolfPlayBudget = std::int64_t{1} << 21;
