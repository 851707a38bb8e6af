#pragma once
#include <atomic>
#include <cstdint>

#include "engine/solver/search_state.h"

// Whether no line of play clears this Pyramid position. The position is
// played out on a compact model of the table (which cells and which of the
// stock's cards are gone, how many are turned) through every line, as far as
// `budget` model positions allow; only a run through every line that clears
// nothing answers true, and once `stop` is set it soon gives up. Cheap
// matching arguments cut lines short on the way.
bool pyramidCannotBeWon(const SearchState& state, std::int64_t budget, const std::atomic<bool>* stop = nullptr);

// The budget a search gives each position it meets.
inline constexpr std::int64_t PyramidPlayBudget = std::int64_t{1} << 21;
