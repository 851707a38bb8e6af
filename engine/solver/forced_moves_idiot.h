#pragma once
#include <atomic>
#include <vector>

#include "engine/solver/position_moves.h"

class CardTable;

// Idiot's discards that never lose a win, taken alone: a card none of whose
// lower cards of its suit is still in play (it can clear nothing), or any
// card once the stock is dealt out (a higher card of its suit then always
// shows). Gives the move's index in `moves`, or -1.
int idiotForcedDiscard(const CardTable& table, const std::vector<PositionMove>& moves);

// idiotForcedDiscard, or else the first move of a winning line where a
// play-out of the position finds one: either loses no win. Once `stop` is
// set the play-out soon gives up.
int idiotForcedMove(const CardTable& table, const std::vector<PositionMove>& moves, const std::atomic<bool>* stop = nullptr);
