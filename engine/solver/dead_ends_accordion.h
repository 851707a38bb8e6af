#pragma once
#include <atomic>
#include <cstdint>

#include "engine/solver/search_state.h"

// Accordion: some card other than the row's first can never leave its place
// (see the source for why), so the row can never shrink to one card.
bool accordionCardStuck(const SearchState& state);

// Accordion lost: some card is stuck, or playing every line out on the row
// alone (as far as `budget` allows, or until `stop`) leaves no single card.
bool accordionCannotBeWon(const SearchState& state, std::int64_t budget, const std::atomic<bool>* stop = nullptr);
