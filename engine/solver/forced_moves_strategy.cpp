#include "engine/solver/forced_moves_strategy.h"

#include "engine/card_table.h"
#include "engine/solver/dead_ends_strategy.h"
#include "games/game_def.h"

namespace {

constexpr int StrategyGame = 39;

}  // namespace

int strategyForcedMove(const CardTable& t, const std::vector<PositionMove>& moves) {
  if (t.gameIndex != StrategyGame || moves.size() < 2) return -1;
  const GameDef& def = gameDef(StrategyGame);
  const SearchState before = SearchState::capture(t);
  if (before.pileCount() != def.pileCount) return -1;
  const StrategyPlayOut out = playStrategyOut(before, StrategyWinBudget, false);
  if (out.outcome != StrategyPlayOut::Cleared || out.firstPile < 0) return -1;
  const int target = def.tableau.first + out.firstPile, waste = def.waste.first;
  const int height = before.cardCount(target);
  const std::uint8_t card = before.card(waste, before.cardCount(waste) - 1);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const SearchState& after = moves[i].after;
    if (after.cardCount(waste) != before.cardCount(waste) - 1) continue;
    // Empty piles are alike: the listing may have kept the move onto another.
    for (int p = def.tableau.first; p <= def.tableau.last; ++p) {
      if ((p != target && !(height == 0 && before.cardCount(p) == 0)) || after.cardCount(p) != height + 1) continue;
      if (after.card(p, height) == card) return static_cast<int>(i);
    }
  }
  return -1;
}
