#pragma once
#include <vector>

#include "engine/solver/position_moves.h"
#include "engine/solver/search_state.h"

class CardTable;

// Calculation and Sir Tommy: each turned card goes onto one of four waste
// piles (or home), and only a waste pile's top card goes on, to a
// foundation. Suits never count there: only how soon a foundation takes
// each rank.

// Whether the game is one of these.
bool hasWastePiles(int game);

// How many waste-pile cards lie above a card some foundation takes sooner:
// each has to go home first, or the card beneath waits for it. 0 in other
// games.
int buriedWasteCards(int game, const SearchState& state);

// Among the moves listed from the table's position, one that sends a top
// card home where it is the only place that card can ever go and no other
// card could take that place first: taking it at once loses nothing. Its
// index, or -1.
int wastePilesForcedMove(const CardTable& table, const std::vector<PositionMove>& moves);
