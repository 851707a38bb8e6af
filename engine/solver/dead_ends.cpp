/*
 * Picks by game number the one proof that may show a position lost, and hands back its verdict
 * unchanged. Nothing is kept between calls: each proof reads the position afresh. Those that play
 * lines out also get a budget and the stop flag, while the rest judge the cards as they lie.
 */
#include "engine/solver/dead_ends.h"

#include <array>
#include <bit>

#include "engine/solver/accordion_line.h"
#include "engine/solver/dead_ends_accordion.h"
#include "engine/solver/dead_ends_bakers.h"
#include "engine/solver/dead_ends_bouquet.h"
#include "engine/solver/dead_ends_corners.h"
#include "engine/solver/dead_ends_golf.h"
#include "engine/solver/dead_ends_idiot.h"
#include "engine/solver/dead_ends_interregnum.h"
#include "engine/solver/dead_ends_klondike.h"
#include "engine/solver/dead_ends_pyramid.h"
#include "engine/solver/dead_ends_reno.h"
#include "engine/solver/dead_ends_scorpion.h"
#include "engine/solver/dead_ends_strategy.h"
#include "engine/solver/dead_ends_two_pack.h"
#include "games/game_def.h"

namespace {

constexpr int AccordionGame = 0;
constexpr int BakersGame = 3;
constexpr int BouquetGame = 5;
constexpr int ClubGame = 8;
constexpr int CornersGame = 9;
constexpr int RenoGame = 11;
constexpr int GolfGame = 16;
constexpr int IdiotGame = 18;
constexpr int InterregnumGame = 19;
constexpr int KlondikeGame = 20;
constexpr int AgnesIGame = 21;
constexpr int SevenDevilsGame = 29;
constexpr int ScorpionGame = 34;
constexpr int StrategyGame = 39;

}  // namespace

bool cannotBeWon(int game, const SearchState& state, const std::atomic<bool>* stop) {
  // The range is tested first because gameDef is then asked about the number. A position with
  // another pile count gets false, since the proofs find piles by the game's own layout.
  if (game < 0 || game >= GameCount || state.pileCount() != gameDef(game).pileCount) return false;
  switch (game) {
    // This budget gives way to AccordionOpeningBudget while at most AccordionOpeningCards cards
    // have left the stock.
    case AccordionGame: return accordionCannotBeWon(state, AccordionPlayBudget, stop);
    case BakersGame: return bakersCardsFrozen(state);
    case BouquetGame: return bouquetCardsFrozen(state);
    case CornersGame: return cornersBaseGone(state);
    case RenoGame: return renoCardStuck(state);
    case GolfGame: return golfCannotBeWon(state, GolfPlayBudget, stop);
    case IdiotGame: return idiotCannotBeWon(state, idiotPlayBudget(state), stop);
    case InterregnumGame: return interregnumCardsFrozen(state);
    case PyramidGame: return pyramidCannotBeWon(state, PyramidPlayBudget, stop);
    case ScorpionGame: return scorpionLinksFrozen(state);
    case ClubGame:
    case SevenDevilsGame: return twoPackCardStuck(game, state);
    case StrategyGame: return strategyCannotBeWon(game, state, StrategyPlayBudget, stop);
    case KlondikeGame:
    case AgnesIGame:
    case AgnesIIGame: return klondikeCardStuck(game, state);
    // False means only that no loss was proved, so the search must keep the position.
    default: return false;
  }
}
