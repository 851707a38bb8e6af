#include "engine/solver/waste_piles.h"

#include <algorithm>
#include <cstdint>

#include "engine/card_table.h"
#include "games/game_def.h"

namespace {

constexpr int CalculationGame = 6, SirTommyGame = 38;
constexpr int Never = 99;

int rankOf(std::uint8_t byte) { return (byte & ~SearchState::FaceDownBit) % 52 / 4; }

// How many cards foundation `f` takes before it would take one of `rank`
// (0: it takes that rank next), or Never.
int stepsTo(int game, const SearchState& s, int f, int rank) {
  const GameDef& def = gameDef(game);
  const int n = s.cardCount(f);
  if (n >= 13) return Never;
  if (game == SirTommyGame) return rank >= n ? rank - n : Never;
  // Calculation: foundation k (1 to 4) steps up by k ranks from its top,
  // Kings wrapping round to Aces, each rank once.
  if (n == 0) return Never;
  const int k = f - def.foundations.first + 1, top = rankOf(s.card(f, n - 1));
  for (int j = 0; j < 13 - n; ++j)
    if ((top + k * (j + 1)) % 13 == rank) return j;
  return Never;
}

// How soon any foundation takes a card of `rank`.
int soonest(int game, const SearchState& s, int rank) {
  const GameDef& def = gameDef(game);
  int best = Never;
  for (int f = def.foundations.first; f <= def.foundations.last; ++f) best = std::min(best, stepsTo(game, s, f, rank));
  return best;
}

// Whether the move took the top card of pile `from` (the waste or a waste
// pile) to a foundation and changed no other card.
bool oneCardHome(const GameDef& def, const SearchState& before, const SearchState& after, int& from, int& to) {
  if (before.pileCount() != after.pileCount()) return false;
  from = to = -1;
  for (int i = 0; i < before.pileCount(); ++i) {
    const int n = before.cardCount(i), m = after.cardCount(i);
    for (int k = 0; k < std::min(n, m); ++k)
      if (before.card(i, k) != after.card(i, k)) return false;
    if (n == m) continue;
    const bool source = i == def.waste.first || (i >= def.tableau.first && i <= def.tableau.last);
    if (m == n - 1 && from < 0 && source) from = i;
    else if (m == n + 1 && to < 0 && i >= def.foundations.first && i <= def.foundations.last) to = i;
    else return false;
  }
  return from >= 0 && to >= 0 && before.card(from, before.cardCount(from) - 1) == after.card(to, after.cardCount(to) - 1);
}

}  // namespace

bool hasWastePiles(int game) { return game == CalculationGame || game == SirTommyGame; }

int buriedWasteCards(int game, const SearchState& s) {
  if (!hasWastePiles(game) || s.pileCount() != gameDef(game).pileCount) return 0;
  const GameDef& def = gameDef(game);
  int soon[13];
  for (int r = 0; r < 13; ++r) soon[r] = soonest(game, s, r);
  int buried = 0;
  for (int p = def.tableau.first; p <= def.tableau.last; ++p) {
    int below = Never;  // the soonest any card beneath is taken
    for (int k = 0; k < s.cardCount(p); ++k) {
      const int wait = soon[rankOf(s.card(p, k))];
      if (wait > below) ++buried;
      below = std::min(below, wait);
    }
  }
  return buried;
}

int wastePilesForcedMove(const CardTable& t, const std::vector<PositionMove>& moves) {
  const int game = t.gameIndex;
  if (!hasWastePiles(game)) return -1;
  const GameDef& def = gameDef(game);
  const SearchState before = SearchState::capture(t);
  if (before.pileCount() != def.pileCount) return -1;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const PositionMove& m = moves[i];
    int from = -1, to = -1;
    if ((m.outcome != 0 && m.outcome != 1) || !oneCardHome(def, before, m.after, from, to)) continue;
    const int rank = rankOf(before.card(from, before.cardCount(from) - 1));
    // Every other foundation that will ever take this rank would have to
    // climb to it first, and each takes every rank once: with none such,
    // a line that waits only keeps this card out and the foundation where
    // it is. In Sir Tommy the foundations level with this one are alike.
    bool alone = true;
    for (int f = def.foundations.first; f <= def.foundations.last && alone; ++f) {
      if (f == to) continue;
      const int steps = stepsTo(game, before, f, rank);
      alone = steps == Never || (game == SirTommyGame && steps == 0);
    }
    if (alone) return static_cast<int>(i);
  }
  return -1;
}
