#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "engine/solver/own_table.h"
#include "engine/solver/position_moves.h"
#include "games/game_def.h"

// A deal of the game as a position snapshot, dealt on a table of its own.
inline std::string dealtPosition(int game, std::uint32_t deal) {
  OwnTable own(game);
  own.table().numberDecks(deal);
  own.table().newDeal();
  return writeSnapshot(own.table());
}

// Whether the moves, played from the snapshot on a table of its own (of the
// game the snapshot names), win the game once.
inline bool replaysToAWin(const std::string& position, const std::vector<PlayerAction>& moves) {
  const std::size_t at = position.find("\ngame ") + 6;
  OwnTable own(findGame(position.substr(at, position.find('\n', at) - at)));
  std::string error;
  if (!readSnapshot(own.table(), position, error)) return false;
  for (const PlayerAction& a : moves)
    if (!playOnOwnTable(own.table(), a)) return false;
  return own.table().callIsWon() == 1;
}
