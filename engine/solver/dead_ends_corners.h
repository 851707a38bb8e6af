#pragma once
#include "engine/solver/search_state.h"

// Corners: whether the first foundation has lost its base card. An empty
// foundation takes only a card of the rank of the first foundation's bottom
// card, and nothing at all while the first foundation is empty, so once its
// base card has gone back to the tableau that foundation stays empty for
// good and can never hold its thirteen cards.
bool cornersBaseGone(const SearchState& state);
