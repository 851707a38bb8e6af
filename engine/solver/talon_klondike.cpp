#include "engine/solver/talon_klondike.h"

#include "engine/solver/talon_cycle.h"
#include "engine/solver/talon_demon.h"
#include "games/game_def.h"

namespace {

constexpr int KlondikeGame = 20;
constexpr int AceRank = 0;
// A talon of one pack, so that its stops fit TalonTurns.
constexpr int MostTalonCards = 52;

int rankOf(std::uint8_t byte) { return (byte & ~SearchState::FaceDownBit) / 4; }

// The table's turn count cards a press; a redeal leaves the waste empty.
TalonCycle klondikeCycle(const GameDef& def, const SearchState& s) { return TalonCycle(def, s, s.turnCount(), false); }

bool klondikeTalonAtRest(const SearchState& s) {
  const GameDef& def = gameDef(KlondikeGame);
  if (def.stockPile < 0 || def.waste.first < 0 || def.waste.first >= s.pileCount() || s.turnCount() < 1) return false;
  const TalonCycle talon = klondikeCycle(def, s);
  if (talon.size() > MostTalonCards || !talon.holds(talon.onWaste())) return false;
  // The Aces an automatic move would send home on the way round.
  for (int w = talon.next(talon.onWaste()); w != talon.onWaste(); w = talon.next(w))
    if (w > 0 && rankOf(talon.at(w - 1)) == AceRank) return false;
  if (talon.onWaste() > 0 && rankOf(talon.at(talon.onWaste() - 1)) == AceRank) return false;
  for (int p = def.tableau.first; p <= def.tableau.last; ++p) {
    const int n = s.cardCount(p);
    if (n > 0 && !(s.card(p, n - 1) & SearchState::FaceDownBit) && rankOf(s.card(p, n - 1)) == AceRank) return false;
  }
  return true;
}

}  // namespace

bool talonAtRest(int game, const SearchState& s) {
  if (isDemonTalon(game)) return demonTalonAtRest(s);
  return game == KlondikeGame && klondikeTalonAtRest(s);
}

std::uint64_t restingTalonWord(int game, const SearchState& s) {
  // The row alone: how many cards a press turns is the same at every stop.
  return TalonCycle(gameDef(game), s, 1, false).rowWord();
}

TalonTurns turnsToRestingTops(int game, const SearchState& s) {
  if (isDemonTalon(game)) return demonTurnsToRestingTops(s);
  if (!talonAtRest(game, s)) return {};
  return klondikeCycle(gameDef(game), s).turnsRound();
}
