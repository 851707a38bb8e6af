#include "engine/solver/talon_demon.h"

#include "games/game_def.h"

namespace {

constexpr int DemonGame = 10;
// Three a press, whatever the table's turn count says.
constexpr int CardsATurn = 3;

struct Circle {
  int onWaste = 0, size = 0;

  bool holds(int w) const { return w == size || (w >= CardsATurn && w % CardsATurn == 0); }
  // Where a press takes the waste: on by a turn, or from the whole talon
  // round to the first turn.
  int next(int w) const {
    if (w == size) return size < CardsATurn ? size : CardsATurn;
    return w + CardsATurn < size ? w + CardsATurn : size;
  }
};

Circle circleOf(const SearchState& s) {
  const GameDef& def = gameDef(DemonGame);
  Circle c;
  c.onWaste = s.cardCount(def.waste.first);
  c.size = c.onWaste + s.cardCount(def.stockPile);
  return c;
}

}  // namespace

bool isDemonTalon(int game) { return game == DemonGame; }

bool demonTalonAtRest(const SearchState& s) {
  const GameDef& def = gameDef(DemonGame);
  if (s.pileCount() != def.pileCount || def.reserve.first < 0 || s.cardCount(def.reserve.first) == 0) return false;
  const Circle c = circleOf(s);
  // A circle of one turn has nothing to join.
  return c.size > CardsATurn && c.holds(c.onWaste);
}

TalonTurns demonTurnsToRestingTops(const SearchState& s) {
  TalonTurns turns;
  if (!demonTalonAtRest(s)) return turns;
  const Circle c = circleOf(s);
  int presses = 0;
  for (int w = c.next(c.onWaste); w != c.onWaste && turns.size < static_cast<int>(turns.counts.size()); w = c.next(w))
    turns.counts[static_cast<std::size_t>(turns.size++)] = static_cast<std::int8_t>(++presses);
  return turns;
}
