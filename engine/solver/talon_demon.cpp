#include "engine/solver/talon_demon.h"

#include "engine/solver/talon_cycle.h"
#include "games/game_def.h"

namespace {

constexpr int DemonGame = 10;
// Three a press, whatever the table's turn count says.
constexpr int CardsATurn = 3;

// A press on the empty stock redeals and turns the first three at once.
TalonCycle demonCycle(const SearchState& s) { return TalonCycle(gameDef(DemonGame), s, CardsATurn, true); }

}  // namespace

bool isDemonTalon(int game) { return game == DemonGame; }

bool demonTalonAtRest(const SearchState& s) {
  const GameDef& def = gameDef(DemonGame);
  if (s.pileCount() != def.pileCount || def.reserve.first < 0 || s.cardCount(def.reserve.first) == 0) return false;
  const TalonCycle c = demonCycle(s);
  // A circle of one turn has nothing to join.
  return c.size() > CardsATurn && c.holds(c.onWaste());
}

TalonTurns demonTurnsToRestingTops(const SearchState& s) {
  if (!demonTalonAtRest(s)) return {};
  return demonCycle(s).turnsRound();
}
