#include "engine/solver/corners_buried.h"

#include "games/game_def.h"

namespace {

constexpr int CornersGame = 9;

int cardOf(const SearchState& s, int pile, int k) { return s.card(pile, k) & ~SearchState::FaceDownBit; }

// How many cards its foundation takes before this one: each suit climbs
// from the base rank on a foundation of its own.
int stepHome(int card, int base) { return ((card >> 2) - base + 13) % 13; }

int buriedIn(const SearchState& s, int pile, int base) {
  int buried = 0;
  for (int k = 1; k < s.cardCount(pile); ++k) {
    const int c = cardOf(s, pile, k);
    for (int j = 0; j < k; ++j) {
      const int below = cardOf(s, pile, j);
      if ((below & 3) == (c & 3) && stepHome(below, base) < stepHome(c, base)) ++buried;
    }
  }
  return buried;
}

}  // namespace

int cornersBuriedCards(int game, const SearchState& s, int playedHome) {
  if (game != CornersGame || s.pileCount() != gameDef(game).pileCount || playedHome >= 52) return 0;
  const GameDef& def = gameDef(game);
  if (s.cardCount(def.foundations.first) == 0) return 0;
  const int base = cardOf(s, def.foundations.first, 0) >> 2;
  int buried = buriedIn(s, def.waste.first, base);
  for (int p = def.tableau.first; p <= def.tableau.last; ++p) buried += buriedIn(s, p, base);
  return buried;
}
