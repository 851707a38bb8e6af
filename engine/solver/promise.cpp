#include "engine/solver/promise.h"

#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/solver/corners_buried.h"
#include "engine/solver/corners_play_out.h"
#include "engine/solver/dig_depth.h"
#include "engine/solver/flip_flop_play_out.h"
#include "engine/solver/search_plan.h"
#include "engine/solver/terrace_play_out.h"
#include "engine/solver/waste_piles.h"
#include "engine/solver/waste_play_out.h"
#include "rules/rules.h"

namespace {

// A negative first means an empty range, so no pile matches it.
bool inRange(int i, int first, int last) { return first >= 0 && i >= first && i <= last; }

// Whether `upper` lies on `lower` as the pile's build word would take it
// (no wrap: a King on an Ace is no run).
bool fitsOn(std::uint8_t upper, std::uint8_t lower, int rules) {
  // A card byte is rank * 4 + suit with the Ace as 0: 27 is rank 6, suit 3.
  const int ru = upper >> 2, rl = lower >> 2, su = upper & 3, sl = lower & 3;
  // Suits 1 and 2 come out red, 0 and 3 black.
  const bool red = ((su + 1) & 2) != 0, redBelow = ((sl + 1) & 2) != 0;
  const bool suit = ((rules & AnySuit) != 0) || ((rules & SameSuit) && su == sl) ||
                    ((rules & OtherSuit) && su != sl) || ((rules & SameColour) && red == redBelow) ||
                    ((rules & AltColour) && red != redBelow);
  const bool rank = ((rules & Down) && ru + 1 == rl) || ((rules & Up) && ru == rl + 1);
  return suit && rank;
}

// How many cards from the bottom of pile `i` climb from an Ace by its rules:
// such a card may stay for good, while one laid on a higher base must come
// off again before the game is won.
int rootedRun(const SearchState& s, int i, int rules) {
  const int n = s.cardCount(i);
  if (n == 0 || (s.card(i, 0) >> 2) != 0) return 0;
  int k = 1;
  while (k < n && fitsOn(s.card(i, k), s.card(i, k - 1), rules)) ++k;
  return k;
}

// How far the stock and waste have been played through: each card turned
// from the stock and each played off the waste is a step on, and a
// redeal, counting as all the cards turned once more, no step back.
int cardsTurned(const SearchState& s, const CardTable& t) {
  if (t.stockPile < 0) return 0;
  int cards = 0;
  for (int i = 0; i < s.pileCount(); ++i) cards += s.cardCount(i);
  const int stock = s.cardCount(t.stockPile), waste = t.wasteFirst >= 0 ? s.cardCount(t.wasteFirst) : 0;
  return s.passes(t.stockPile) * cards + 2 * (cards - stock) - waste;
}

// The cards the game's own play-out takes home; each play-out gives 0 for
// the games it is not written for.
int playOutHome(int game, const SearchState& s, WastePlayOutMemo* memo) {
  return wastePlayOutHome(game, s, memo) + cornersPlayOutHome(game, s, memo) + flipFlopPlayOutHome(game, s, memo) +
         terracePlayOutHome(game, s, memo);
}

}  // namespace

const PromiseWeights& promiseWeights(int game) { return searchPlan(game).weights; }

int promise(const SearchState& s, const CardTable& t, WastePlayOutMemo* memo) {
  const PromiseWeights& w = promiseWeights(t.gameIndex);
  int home = 0, faceDown = 0, empty = 0, built = 0, suited = 0, blocking = 0, stock = 0, unsorted = 0, reserved = 0, rooted = 0;
  for (int i = 0; i < s.pileCount(); ++i) {
    const int n = s.cardCount(i);
    const bool tableau = inRange(i, t.tableauFirst, t.tableauLast);
    const bool reserve = inRange(i, t.reserveFirst, t.reserveLast);
    if (i == t.stockPile) {
      stock += n;
      continue;
    }
    if (inRange(i, t.foundationFirst, t.foundationLast)) {
      home += n;
      continue;
    }
    if (n == 0 && (tableau || reserve)) ++empty;
    if (reserve) reserved += n;
    const int rules = t.pile(i)->buildRules;
    if (w.rooted != 0 && reserve && (rules & Up)) rooted += rootedRun(s, i, rules);
    // The lowest rank of each suit met so far from the bottom of the pile.
    int lowest[4] = {13, 13, 13, 13};
    int lowestAny = 13;
    for (int k = 0; k < n; ++k) {
      const std::uint8_t c = s.card(i, k);
      if (c & SearchState::FaceDownBit) {
        ++faceDown;
        continue;
      }
      if (c == SearchState::GapByte || !(tableau || reserve)) continue;
      const int rank = c >> 2, suit = c & 3;
      if (lowest[suit] < rank) ++blocking;
      if (rank < lowest[suit]) lowest[suit] = rank;
      if (tableau && lowestAny < rank) ++unsorted;
      if (rank < lowestAny) lowestAny = rank;
      if (!tableau || k == 0) continue;
      const std::uint8_t below = s.card(i, k - 1);
      if ((below & SearchState::FaceDownBit) || below == SearchState::GapByte) continue;
      if (fitsOn(c, below, rules)) ++built;
      if ((c & 3) == (below & 3) && rank + 1 == (below >> 2)) ++suited;
    }
  }
  const int playedHome = w.playOut != 0 ? playOutHome(t.gameIndex, s, memo) : 0;
  return w.score * s.score() + w.home * home + w.faceDown * faceDown + w.emptyPile * empty + w.built * built +
         w.suited * suited + w.blocking * blocking + w.stock * stock + w.unsorted * unsorted +
         w.reserveCard * reserved + w.rooted * rooted +
         (w.turned != 0 ? w.turned * cardsTurned(s, t) : 0) +
         (w.dig != 0 ? w.dig * cardsAboveNextHome(s, t) : 0) +
         (w.buried != 0 ? w.buried * (buriedWasteCards(t.gameIndex, s) + cornersBuriedCards(t.gameIndex, s, playedHome)) : 0) +
         w.playOut * playedHome;
}
