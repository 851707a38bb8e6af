#include "engine/solver/forced_moves.h"

#include <cstdint>

#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/solver/forced_moves_corners.h"
#include "engine/solver/forced_moves_idiot.h"
#include "engine/solver/forced_moves_reno.h"
#include "engine/solver/forced_moves_strategy.h"
#include "engine/solver/waste_piles.h"
#include "rules/rules.h"

namespace {

constexpr int CornersGame = 9, RenoGame = 11, IdiotGame = 18, StrategyGame = 39;

// Why a card may go home alone. In these games a tableau card is worth
// keeping out only as a place to build the next lower card on (of the suits
// the pile's rules name), a foundation never gives a card back, and a card
// leaving a tableau pile changes nothing else when no refill follows. Once
// every card that could be built on it is home, a line that keeps it out is
// matched move for move by the same line with it home: the same cards are
// free, its pile shows the card below (or lies empty, which takes at least
// what the card could), and no pile loses a place to build on.
bool sendsHomeAlone(int game) {
  switch (game) {
    case 10:  // Demon: down in alternate colours; a refilled pile changes the reserve too, so is never taken alone
    case 14:  // Indian Solvane: down in another suit; the same goes for a pile the stock refills
    case 20:  // Klondike: down in alternate colours
    case 21:  // Agnes I: down in the same colour
    case 22:  // Agnes II: down in alternate colours
      return true;
    default:
      return false;
  }
}

// Why turning a tableau pile's face-down top card up may be done alone. In
// these games a face-down top card takes no more than it would face up, and
// every other use of it (a click, a drag) turns it up first: the position
// with it face up offers everything the one with it face down does.
bool turnsOverAlone(int game) {
  switch (game) {
    case 14:  // Indian Solvane
    case 20:  // Klondike
    case 21:  // Agnes I
    case 22:  // Agnes II
    case 34:  // Scorpion
    case 35:  // Spider and
    case 36:  // Will-o-Wisp: a face-down top card takes nothing and only a turn-over lifts it
      return true;
    default:
      return false;
  }
}

bool inRange(int i, int first, int last) { return first >= 0 && i >= first && i <= last; }

bool isRed(int suit) { return ((suit + 1) & 2) != 0; }

// Whether the pile's rules build only down by one rank, by some suit rule.
bool buildsDownOnly(int rules) {
  return (rules & Down) && !(rules & (Up | SameRank | AnyRank)) &&
         (rules & (AnySuit | SameSuit | OtherSuit | AltColour | SameColour));
}

// Whether a card of suit `lower` may be built on one of suit `upper` by the
// pile's suit rules, any of which lets it.
bool buildsOnBySuit(int rules, int upper, int lower) {
  return (rules & AnySuit) || ((rules & SameSuit) && upper == lower) || ((rules & OtherSuit) && upper != lower) ||
         ((rules & AltColour) && isRed(upper) != isRed(lower)) ||
         ((rules & SameColour) && isRed(upper) == isRed(lower));
}

// Whether the move took the top card of tableau pile `from` home and changed
// no other card; the card in `card`. With `turned`, a face-down top card
// turned up and sent home counts too: where turning up alone is sound, so is
// sending the card home right after when nothing can be built on it.
bool oneCardHome(const CardTable& t, const SearchState& before, const SearchState& after, bool turned, int& from,
                 std::uint8_t& card) {
  if (before.pileCount() != after.pileCount()) return false;
  from = -1;
  int to = -1;
  for (int i = 0; i < before.pileCount(); ++i) {
    const int n = before.cardCount(i), m = after.cardCount(i);
    const int common = n < m ? n : m;
    for (int k = 0; k < common; ++k)
      if (before.card(i, k) != after.card(i, k)) return false;
    if (n == m) continue;
    if (m == n - 1 && from < 0 && inRange(i, t.tableauFirst, t.tableauLast)) from = i;
    else if (m == n + 1 && to < 0 && inRange(i, t.foundationFirst, t.foundationLast)) to = i;
    else return false;
  }
  if (from < 0 || to < 0) return false;
  card = after.card(to, after.cardCount(to) - 1);
  const std::uint8_t was = before.card(from, before.cardCount(from) - 1);
  return !(card & SearchState::FaceDownBit) && (was == card || (turned && was == (card | SearchState::FaceDownBit)));
}

// Whether the move turned the face-down top card of a tableau pile up and
// changed nothing else.
bool turnedOverOnly(const CardTable& t, const SearchState& before, const SearchState& after) {
  if (before.pileCount() != after.pileCount()) return false;
  int turned = -1;
  for (int i = 0; i < before.pileCount(); ++i) {
    const int n = before.cardCount(i);
    if (after.cardCount(i) != n) return false;
    for (int k = 0; k < n; ++k) {
      const std::uint8_t was = before.card(i, k), now = after.card(i, k);
      if (was == now) continue;
      const bool turnedUp = k == n - 1 && was == (now | SearchState::FaceDownBit);
      if (!turnedUp || turned >= 0 || !inRange(i, t.tableauFirst, t.tableauLast)) return false;
      turned = i;
    }
  }
  return turned >= 0;
}

// Whether every card that could be built on `card` in pile `from` is home.
bool nothingBuildsOn(const CardTable& t, const SearchState& s, int from, std::uint8_t card) {
  const int rules = t.pile(from)->buildRules;
  // Rules read otherwise are no ground to send anything home alone.
  if (!buildsDownOnly(rules)) return false;
  const int rank = card >> 2, suit = card & 3;
  // Ranks wrap: an Ace takes a King where the rules build round the corner.
  const int below = (rank + 12) % 13;
  for (int other = 0; other < 4; ++other) {
    if (!buildsOnBySuit(rules, suit, other)) continue;
    const auto wanted = static_cast<std::uint8_t>(below * 4 + other);
    int home = 0;
    for (int f = t.foundationFirst; f <= t.foundationLast; ++f)
      for (int k = 0; k < s.cardCount(f); ++k)
        if (s.card(f, k) == wanted) ++home;
    if (home < t.deckCount) return false;
  }
  return true;
}

}  // namespace

bool forcesMoves(int game) {
  return sendsHomeAlone(game) || turnsOverAlone(game) || hasWastePiles(game) || game == IdiotGame || game == StrategyGame ||
         game == RenoGame || game == CornersGame;
}

int forcedMove(const CardTable& t, const std::vector<PositionMove>& moves, const std::atomic<bool>* stop) {
  if (hasWastePiles(t.gameIndex)) return wastePilesForcedMove(t, moves);
  if (t.gameIndex == IdiotGame) return idiotForcedMove(t, moves, stop);
  if (t.gameIndex == StrategyGame) return strategyForcedMove(t, moves);
  if (t.gameIndex == RenoGame) return renoForcedMove(t, moves);
  if (t.gameIndex == CornersGame) return cornersForcedMove(t, moves);
  const bool home = sendsHomeAlone(t.gameIndex) && t.foundationFirst >= 0, turn = turnsOverAlone(t.gameIndex);
  if (!(home || turn) || t.tableauFirst < 0) return -1;
  const SearchState before = SearchState::capture(t);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const PositionMove& m = moves[i];
    if (m.outcome != 0 && m.outcome != 1) continue;
    if (turn && turnedOverOnly(t, before, m.after)) return static_cast<int>(i);
    int from = -1;
    std::uint8_t card = 0;
    if (home && oneCardHome(t, before, m.after, turn, from, card) && nothingBuildsOn(t, m.after, from, card))
      return static_cast<int>(i);
  }
  return -1;
}
