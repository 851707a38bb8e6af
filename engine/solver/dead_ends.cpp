#include "engine/solver/dead_ends.h"

#include <array>
#include <bit>

#include "engine/solver/dead_ends_accordion.h"
#include "engine/solver/dead_ends_bakers.h"
#include "engine/solver/dead_ends_golf.h"
#include "engine/solver/dead_ends_idiot.h"
#include "engine/solver/dead_ends_interregnum.h"
#include "engine/solver/dead_ends_klondike.h"
#include "engine/solver/dead_ends_pyramid.h"
#include "engine/solver/dead_ends_strategy.h"
#include "games/game_def.h"

namespace {

constexpr int AccordionGame = 0, BakersGame = 3, GolfGame = 16, IdiotGame = 18, InterregnumGame = 19, KlondikeGame = 20, AgnesIGame = 21, StrategyGame = 39;

}  // namespace

bool cannotBeWon(int game, const SearchState& state, const std::atomic<bool>* stop) {
  if (game < 0 || game >= GameCount || state.pileCount() != gameDef(game).pileCount) return false;
  switch (game) {
    case AccordionGame: return accordionCardStuck(state);
    case BakersGame: return bakersCardsFrozen(state);
    case GolfGame: return golfCannotBeWon(state, GolfPlayBudget, stop);
    case IdiotGame: return idiotCannotBeWon(state, idiotPlayBudget(state), stop);
    case InterregnumGame: return interregnumCardsFrozen(state);
    case PyramidGame: return pyramidCannotBeWon(state, PyramidPlayBudget, stop);
    case StrategyGame: return strategyCannotBeWon(game, state, StrategyPlayBudget, stop);
    case KlondikeGame:
    case AgnesIGame:
    case AgnesIIGame: return klondikeCardStuck(game, state);
    default: return false;
  }
}
