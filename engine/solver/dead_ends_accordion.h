#pragma once
#include "engine/solver/search_state.h"

// Accordion: some card other than the row's first can never leave its place
// (see the source for why), so the row can never shrink to one card.
bool accordionCardStuck(const SearchState& state);
