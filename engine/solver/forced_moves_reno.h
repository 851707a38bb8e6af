#pragma once
#include <vector>

#include "engine/solver/position_moves.h"

class CardTable;

// Reno: among the moves listed from the table's position, one that only
// turns a face-down card up (the reserve's top card, once the card over it
// has gone). Taking it alone loses nothing: no rule of the game lets a
// face-down card do more than it would face up (a run with one in it does
// not move, and a drag turns it up first), and the end check counts the
// cards home whatever their faces. Its index, or -1 where there is none.
int renoForcedMove(const CardTable& table, const std::vector<PositionMove>& moves);
