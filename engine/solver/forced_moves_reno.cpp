/*
 * Captures the table once and compares it with the state each listed move leads to, giving the
 * first move that turns one card up and changes nothing else.
 */
#include "engine/solver/forced_moves_reno.h"

#include "engine/card_table.h"

namespace {

constexpr int RenoGame = 11;

// Whether one card was turned up and nothing else changed.
bool turnedUpOnly(const SearchState& before, const SearchState& after) {
  if (before.pileCount() != after.pileCount()) return false;
  bool turned = false;
  for (int i = 0; i < before.pileCount(); ++i) {
    const int n = before.cardCount(i);
    if (after.cardCount(i) != n) return false;
    for (int k = 0; k < n; ++k) {
      const std::uint8_t was = before.card(i, k), now = after.card(i, k);
      if (was == now) continue;
      // A second difference fails, and so does a card turned down or replaced: the earlier byte
      // must be the present one plus the face-down bit.
      if (turned || (now & SearchState::FaceDownBit) || was != (now | SearchState::FaceDownBit)) return false;
      turned = true;
    }
  }
  return turned;
}

}  // namespace

int renoForcedMove(const CardTable& t, const std::vector<PositionMove>& moves) {
  if (t.gameIndex != RenoGame || moves.size() < 2) return -1;
  const SearchState before = SearchState::capture(t);
  for (std::size_t i = 0; i < moves.size(); ++i)
    if (moves[i].outcome == 0 && turnedUpOnly(before, moves[i].after)) return static_cast<int>(i);
  return -1;
}
