#include "engine/solver/forced_moves_idiot.h"

#include <cstdint>

#include "engine/card_table.h"
#include "engine/solver/dead_ends_idiot.h"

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

// Whether the move is the one the play-out names, told by the cards it takes
// off and lays on each pile.
bool isMove(const CardTable& t, const SearchState& before, const SearchState& after, const IdiotMove& move) {
  if (before.pileCount() != after.pileCount()) return false;
  auto change = [&](int pile) { return after.cardCount(pile) - before.cardCount(pile); };
  if (move.kind == IdiotMove::Deal) return t.stockPile >= 0 && change(t.stockPile) < 0;
  for (int i = 0; i < before.pileCount(); ++i) {
    int wanted = 0;
    if (i == t.tableauFirst + move.from) wanted = -1;
    if (move.kind == IdiotMove::Discard && i == t.foundationFirst) wanted = 1;
    if (move.kind == IdiotMove::Shift && i == t.tableauFirst + move.to) wanted = 1;
    if (change(i) != wanted) return false;
  }
  return true;
}

// Whether the move moves a lone card onto an empty pile, leaving its own
// pile empty.
bool movesLoneCard(const CardTable& t, const SearchState& s, const IdiotMove& move) {
  return move.kind == IdiotMove::Shift && s.cardCount(t.tableauFirst + move.from) == 1;
}

}  // namespace

// A move a winning line starts with loses no win, so it may be taken alone;
// the play-out finds such a line for most won positions at once. A search
// must not go round a circle of such moves, though, or it would take the
// circle for a loss. A deal (one round fewer in the stock), a discard (one
// card fewer in play) and a card moved off another onto an empty pile (one
// card fewer lying on a card) each bring the end nearer for good, as no move
// undoes any of them, weighed in that order. A lone card moved from pile to
// pile does not, and the next line found might move it back: it is taken
// alone only where the line found from where it leads starts with one of
// the others, which is then taken alone there in turn, so that two steps
// always bring the end nearer.
int idiotForcedMove(const CardTable& t, const std::vector<PositionMove>& moves, const std::atomic<bool>* stop) {
  if (const int discard = idiotForcedDiscard(t, moves); discard >= 0) return discard;
  const SearchState before = SearchState::capture(t);
  const IdiotMove first = idiotWinningMove(before, idiotPlayBudget(before), stop);
  if (first.kind == IdiotMove::None) return -1;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const PositionMove& m = moves[i];
    if ((m.outcome != 0 && m.outcome != 1) || !isMove(t, before, m.after, first)) continue;
    if (!movesLoneCard(t, before, first) || m.outcome == 1) return static_cast<int>(i);
    const IdiotMove next = idiotWinningMove(m.after, idiotPlayBudget(m.after), stop);
    return next.kind != IdiotMove::None && !movesLoneCard(t, m.after, next) ? static_cast<int>(i) : -1;
  }
  return -1;
}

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
