#pragma once
#include "engine/solver/search_state.h"

// Baker's Dozen: whether some tableau cards can never move. Only a pile's
// top card moves: home, or onto a card one rank higher that is then on top
// of its pile (empty piles take nothing). A card waits for every card above
// it; one with a lower card of its suit still out can only go onto the
// tableau, so it also waits for a place there. Where a set of cards each
// waits only for cards of the set, none ever moves, and the game is lost.
bool bakersCardsFrozen(const SearchState& state);
