#include "engine/solver/forced_moves_corners.h"

#include "engine/card_table.h"

namespace {

constexpr int CornersGame = 9;

bool inRange(int i, int first, int last) { return first >= 0 && i >= first && i <= last; }

// Why a tableau card may go home alone, though a foundation gives its top
// card back. Take a line that wins from the position with the card out, and
// play it from the one with the card home, move for move, while the two
// differ only in that card. The card stays on top of its foundation (the
// next of its suit cannot go home before it in the line), so where the line
// moves the card itself, it goes from home to the same place, by the same
// rule; where it goes home, the two positions meet. Where the line lays a
// card on it, or takes the card under it off the foundation, the card goes
// back first onto the pile it left, whose top is still the card it lay on
// (one rank higher) or nothing, and the positions meet. The automatic moves,
// made only once the stock and the waste are empty, keep the two alike: the
// card, with the one under it home, would go home by them too. A position
// reached by a move has them made already, so the card lies free to go home
// with the stock and the waste empty only where the search starts; there,
// and for a base card, which goes home by no automatic move, the choice is
// left to the search.
bool startedFoundation(const CardTable& t, const SearchState& before, int to) {
  return inRange(to, t.foundationFirst, t.foundationLast) && before.cardCount(to) > 0;
}

// Whether the move took one tableau pile's top card onto a foundation
// holding cards and changed nothing else.
bool topCardHome(const CardTable& t, const SearchState& before, const SearchState& after) {
  if (before.pileCount() != after.pileCount()) return false;
  int from = -1, to = -1;
  for (int i = 0; i < before.pileCount(); ++i) {
    const int n = before.cardCount(i), m = after.cardCount(i);
    const int common = n < m ? n : m;
    for (int k = 0; k < common; ++k)
      if (before.card(i, k) != after.card(i, k)) return false;
    if (n == m) continue;
    if (m == n - 1 && from < 0 && inRange(i, t.tableauFirst, t.tableauLast)) from = i;
    else if (m == n + 1 && to < 0 && startedFoundation(t, before, i)) to = i;
    else return false;
  }
  if (from < 0 || to < 0) return false;
  const int n = before.cardCount(from);
  const std::uint8_t card = before.card(from, n - 1);
  if (card != after.card(to, after.cardCount(to) - 1)) return false;
  // It goes back only onto what it lay on: one rank higher, or nothing.
  return n == 1 || (before.card(from, n - 2) & ~SearchState::FaceDownBit) >> 2 == ((card >> 2) + 1) % 13;
}

bool stockOrWasteHolds(const CardTable& t, const SearchState& s) {
  return (t.stockPile >= 0 && s.cardCount(t.stockPile) > 0) || (t.wasteFirst >= 0 && s.cardCount(t.wasteFirst) > 0);
}

}  // namespace

int cornersForcedMove(const CardTable& t, const std::vector<PositionMove>& moves) {
  if (t.gameIndex != CornersGame || moves.size() < 2) return -1;
  const SearchState before = SearchState::capture(t);
  if (!stockOrWasteHolds(t, before)) return -1;
  for (std::size_t i = 0; i < moves.size(); ++i)
    if ((moves[i].outcome == 0 || moves[i].outcome == 1) && topCardHome(t, before, moves[i].after))
      return static_cast<int>(i);
  return -1;
}
