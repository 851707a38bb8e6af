#include "engine/solver/dead_ends_corners.h"

#include "games/game_def.h"

namespace {

constexpr int CornersGame = 9;

}  // namespace

// Sound: the foundations build up in suit on a card already there and refuse
// anything else on an empty pile, the rank of the first foundation's bottom
// card being the only way in; with that pile empty there is no such rank, so
// no move of any kind lays a card on it again, and a win needs it full.
bool cornersBaseGone(const SearchState& state) {
  const GameDef& def = gameDef(CornersGame);
  return state.pileCount() == def.pileCount && state.cardCount(def.foundations.first) == 0;
}
