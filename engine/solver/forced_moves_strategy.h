#pragma once
#include <vector>

#include "engine/solver/position_moves.h"

class CardTable;

// Strategy: among the moves listed from the table's position, the one that
// lays the waste's card where a play-out of every placement still to come
// found a line that clears the table. Taking it alone loses nothing: it
// leads to a position that is won. Its index, or -1 where the play-out
// found no such line in its budget.
int strategyForcedMove(const CardTable& table, const std::vector<PositionMove>& moves);
