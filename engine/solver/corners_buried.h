#pragma once
#include "engine/solver/search_state.h"

// Corners: over the waste and the tableau piles, for each card, how many
// cards of its suit lie beneath it in its pile that their foundation takes
// sooner, the suits climbing from the base rank (the first foundation's
// bottom card) with the ranks wrapping. Each such pair is a card that has
// to move away before the one beneath goes home; a card over several of
// them holds up more. 0 in other games, before the base card is dealt, and
// where the position's play-out (`playedHome` cards home) already wins: the
// cards buried there come out along that line.
int cornersBuriedCards(int game, const SearchState& state, int playedHome);
