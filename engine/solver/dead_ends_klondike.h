#pragma once
#include "engine/solver/search_state.h"

// Klondike, Agnes I, Agnes II: whether some cards can never leave their
// piles. A card above a lower card of its suit (lower counting up from the
// foundations' base) cannot go home first, so it must be moved onto
// another pile, alone or with the run above the card it is moved by: onto
// an empty pile, or onto a card that is then on top of its pile. A card
// home already never is, nor one under the run in the same pile, and one
// under such a card of another pile is only once that card has left.
// Where a set of such cards each waits only for cards of the set, none
// ever leaves, and the cards under them never go home.
bool klondikeCardStuck(int game, const SearchState& state);
