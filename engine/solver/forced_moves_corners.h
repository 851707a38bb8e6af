#pragma once
#include <vector>

#include "engine/solver/position_moves.h"

class CardTable;

// Corners: among the moves listed from the table's position, one that sends
// a tableau pile's top card home onto a foundation already started, with
// nothing else changing, where it lay on a card one rank higher or alone
// and the stock or the waste still holds a card. Its index, or -1 where
// there is none.
int cornersForcedMove(const CardTable& table, const std::vector<PositionMove>& moves);
