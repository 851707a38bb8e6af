#pragma once
#include "engine/solver/search_state.h"

// Calculation and Sir Tommy: how many cards end up home when the position is
// played on to the end by a simple rule rather than searched: every card
// that fits a foundation goes up at once, and a turned card that fits none
// goes onto the waste pile from which playing on takes most home (the
// play-outs from each pile choosing their piles so in turn, two levels
// deep; among equals the pile that buries least). A good
// position is one that plays out well, so this is what the search weighs
// its moves by. 0 in other games.
int wastePlayOutHome(int game, const SearchState& state);
