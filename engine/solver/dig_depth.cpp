/*
 * Turns the foundations' card counts into the rank each suit needs next, then scans the tableau
 * and reserve once for the shallowest copy of that rank and of the one above it. The depths found
 * are weighted and summed into one figure, 0 when nothing is buried.
 */
#include "engine/solver/dig_depth.h"

#include <array>

#include "engine/card_table.h"

namespace {

bool inRange(int i, int first, int last) { return first >= 0 && i >= first && i <= last; }

}  // namespace

int cardsAboveNextHome(const SearchState& s, const CardTable& t) {
  if (t.foundationFirst < 0) return 0;
  std::array<int, 4> home{};
  for (int f = t.foundationFirst; f <= t.foundationLast; ++f)
    for (int k = 0; k < s.cardCount(f); ++k) {
      const std::uint8_t c = s.card(f, k) & ~SearchState::FaceDownBit;
      if (c < SearchState::GapByte) ++home[c & 3];
    }
  // The lowest rank of each suit still out, and the one after it; with
  // several packs, the copy lying shallowest is the one to dig for.
  std::array<int, 4> next{};
  std::array<std::array<int, 2>, 4> depth{};
  for (int suit = 0; suit < 4; ++suit) {
    // Whole division, ranks counting from 0: with two packs and five cards of a suit home, 5 / 2
    // gives rank 2.
    next[suit] = home[suit] / (t.deckCount > 0 ? t.deckCount : 1);
    depth[suit] = {-1, -1};
  }
  for (int i = 0; i < s.pileCount(); ++i) {
    if (!inRange(i, t.tableauFirst, t.tableauLast) && !inRange(i, t.reserveFirst, t.reserveLast)) continue;
    const int n = s.cardCount(i);
    for (int k = 0; k < n; ++k) {
      const std::uint8_t c = s.card(i, k) & ~SearchState::FaceDownBit;
      if (c >= SearchState::GapByte) continue;
      const int suit = c & 3, step = (c >> 2) - next[suit], above = n - 1 - k;
      if (step < 0 || step > 1) continue;
      int& d = depth[suit][step];
      if (d < 0 || above < d) d = above;
    }
  }
  int sum = 0;
  // A depth of -1 (no copy in these piles) adds nothing, like a card on top; depths 3 and 5 add 3
  // + 2.
  for (const auto& d : depth) sum += (d[0] > 0 ? d[0] : 0) + (d[1] > 0 ? d[1] / 2 : 0);
  return sum;
}
