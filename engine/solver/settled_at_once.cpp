/*
 * Routes a table to its game's settler; the default Settled lets the search go on.
 */
#include "engine/solver/settled_at_once.h"

#include "engine/card_table.h"
#include "engine/solver/accordion_win.h"
#include "games/game_def.h"

namespace {

constexpr int AccordionGame = 0;

}  // namespace

// The index is range-checked before gameDef takes it; a pile count unlike the game's also gives
// Unknown.
Settled settleAtOnce(CardTable& table, CardPool& pool, const SettleLimits& limits) {
  const int game = table.gameIndex;
  if (game < 0 || game >= GameCount || table.pileCount != gameDef(game).pileCount) return {};
  switch (game) {
    case AccordionGame: return settleAccordion(table, pool, limits);
    default: return {};
  }
}
