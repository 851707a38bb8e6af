#include "engine/solver/dead_ends.h"

#include <array>
#include <bit>

#include "games/game_def.h"

namespace {

// Pyramid's piles: the stock, the reserve (the turned card), the waste,
// then the 28 cells and the hidden discard pile.
constexpr int Waste = 2, LastCell = 30;
constexpr int NotInWaste = -1;

// Every card but a King leaves together with a card of the rank that adds
// up to 13 with it, so each rank must be matched card for card with its
// partner rank among the pairs that can ever be free together. Only the
// waste's top card is ever free, and nothing is laid between two waste
// cards, so two partners in the waste never meet. (Pyramid cells can: a
// card covered by a single card is free while that one is picked.)
bool pyramidCannotBeWon(const SearchState& s) {
  std::array<std::array<int, 4>, 12> heights{};  // in the waste, by rank
  std::array<int, 12> count{};
  for (int pile = 0; pile <= LastCell; ++pile) {
    const int n = s.cardCount(pile);
    for (int k = 0; k < n; ++k) {
      const int rank = (s.card(pile, k) & ~SearchState::FaceDownBit) / 4;
      if (rank >= 12 || count[rank] >= 4) continue;
      heights[rank][count[rank]++] = pile == Waste ? k : NotInWaste;
    }
  }
  for (int low = 0; low <= 5; ++low) {
    const int high = 11 - low, n = count[low];
    if (n != count[high]) return false;  // not a position play can reach
    std::array<unsigned, 4> partners{};
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b)
        if (heights[low][a] == NotInWaste || heights[high][b] == NotInWaste) partners[a] |= 1u << b;
    // Hall: every set of cards of the low rank can reach as many partners.
    for (unsigned set = 1; set < (1u << n); ++set) {
      unsigned reach = 0;
      for (int a = 0; a < n; ++a)
        if (set & (1u << a)) reach |= partners[a];
      if (std::popcount(reach) < std::popcount(set)) return true;
    }
  }
  return false;
}

}  // namespace

bool cannotBeWon(int game, const SearchState& state) {
  return game == PyramidGame && state.pileCount() > LastCell && pyramidCannotBeWon(state);
}
