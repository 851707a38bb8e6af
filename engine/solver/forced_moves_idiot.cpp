#include "engine/solver/forced_moves_idiot.h"

#include <cstdint>

#include "engine/card_table.h"

// Why such a discard may be taken alone. Take any line that keeps the card
// (X) and leave out X's own moves (its discard, its moves onto empty piles):
// every other move stays legal, since each pile shows the same card or shows
// where X was shown, every pile empty in the line is empty without X too, and
// the deals lay the same cards on the same piles. The one use of X the line
// could lose is X as the higher card that lets a lower card of its suit go:
// - with none of those left in play, X never is;
// - with the stock dealt out, a card of X's suit higher than X shows now (the
//   one that lets X go) and always will: nothing is laid on a showing card
//   any more, a drop only lands on an empty pile (still showing), and a card
//   leaves for the discard pile only while a higher one of its suit shows.
//   That card lets go whatever X would.
// So the line without X wins whenever the line with it does.

namespace {

// Whether the move took the top card of one tableau pile to the discard pile
// and changed nothing else; the card in `card`.
bool discardsTopCard(const CardTable& t, const SearchState& before, const SearchState& after, std::uint8_t& card) {
  if (before.pileCount() != after.pileCount()) return false;
  const int discard = t.foundationFirst;
  int from = -1;
  for (int i = 0; i < before.pileCount(); ++i) {
    const int n = before.cardCount(i), m = after.cardCount(i);
    if (i == discard) {
      if (m != n + 1) return false;
      continue;
    }
    if (m == n) continue;
    if (m != n - 1 || from >= 0 || i < t.tableauFirst || i > t.tableauLast) return false;
    from = i;
  }
  if (from < 0) return false;
  card = before.card(from, before.cardCount(from) - 1);
  return after.card(discard, after.cardCount(discard) - 1) == card;
}

// Whether every card of the suit ranked from the Two up to below `rank` lies
// in the discard pile.
bool lowerAllDiscarded(const SearchState& s, int discard, int rank, int suit) {
  unsigned wanted = 0;
  for (int r = 1; r < rank; ++r) wanted |= 1u << r;
  for (int k = 0; k < s.cardCount(discard); ++k) {
    const int byte = s.card(discard, k) & ~SearchState::FaceDownBit;
    if (byte % 4 == suit) wanted &= ~(1u << (byte / 4));
  }
  return wanted == 0;
}

}  // namespace

int idiotForcedDiscard(const CardTable& t, const std::vector<PositionMove>& moves) {
  if (t.stockPile < 0 || t.foundationFirst < 0 || t.tableauFirst < 0) return -1;
  const SearchState before = SearchState::capture(t);
  const bool dealtOut = before.cardCount(t.stockPile) == 0;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const PositionMove& m = moves[i];
    if (m.outcome != 0 && m.outcome != 1) continue;
    std::uint8_t card = 0;
    if (!discardsTopCard(t, before, m.after, card)) continue;
    const int byte = card & ~SearchState::FaceDownBit;
    if (dealtOut || lowerAllDiscarded(before, t.foundationFirst, byte / 4, byte % 4)) return static_cast<int>(i);
  }
  return -1;
}
