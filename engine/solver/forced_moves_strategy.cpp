#include "engine/solver/forced_moves_strategy.h"

#include "engine/card_table.h"
#include "engine/solver/dead_ends_strategy.h"
#include "engine/solver/strategy_home_order.h"
#include "games/game_def.h"

namespace {

constexpr int StrategyGame = 39;

// The tableau pile the waste's card goes onto on a line found to clear the
// table, or -1. An order of sending the cards home is looked for first: it
// settles most positions in few steps; the play-out of the placements then
// covers the odd one that order misses in its budget.
int firstPileOfAClearingLine(const SearchState& s, int waste) {
  const int top = (s.card(waste, s.cardCount(waste) - 1) & ~SearchState::FaceDownBit) % 52;
  if (top / 4 == 0) return -1;  // an Ace goes home of itself
  const StrategyHomeOrder order = strategyHomeOrder(s, StrategyWinBudget);
  if (order.outcome == StrategyHomeOrder::Found) return order.piles[0];
  const StrategyPlayOut out = playStrategyOut(s, StrategyWinBudget, false);
  return out.outcome == StrategyPlayOut::Cleared ? out.firstPile : -1;
}

}  // namespace

int strategyForcedMove(const CardTable& t, const std::vector<PositionMove>& moves) {
  if (t.gameIndex != StrategyGame || moves.size() < 2) return -1;
  const GameDef& def = gameDef(StrategyGame);
  const SearchState before = SearchState::capture(t);
  if (before.pileCount() != def.pileCount) return -1;
  const int waste = def.waste.first;
  if (before.cardCount(waste) == 0) return -1;
  const int target = def.tableau.first + firstPileOfAClearingLine(before, waste);
  if (target < def.tableau.first) return -1;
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
