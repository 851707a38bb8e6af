#pragma once
#include <atomic>
#include <vector>

#include "engine/solver/position_moves.h"

class CardTable;

// Among the moves listed from the table's position, one that can be taken
// alone because it never loses a win: a tableau pile's face-down top card
// turned up, or a card sent home from the top of a tableau pile (face up, or
// turned up on the way) where every card that could ever be built on it is
// home already; either with nothing else changing. Gives its index, or -1 where there is none or the game's
// rules allow no such argument. Once `stop` is set it soon gives up looking.
int forcedMove(const CardTable& table, const std::vector<PositionMove>& moves, const std::atomic<bool>* stop = nullptr);

// Whether forcedMove ever picks a move in the game.
bool forcesMoves(int game);
