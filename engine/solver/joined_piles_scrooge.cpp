#include "engine/solver/joined_piles_scrooge.h"

#include <algorithm>
#include <array>

namespace {

constexpr int ScroogeGame = 26;
// The cells, then the dealt columns.
constexpr std::array<int, 8> JoinedPiles{1, 2, 3, 4, 9, 10, 11, 12};

}  // namespace

void sortJoinedPiles(int game, bool stockEmpty, std::uint64_t* words, int pileCount) {
  // Before the stock is dealt the cells are not alike the columns: the deal
  // lays a card on each cell.
  if (game != ScroogeGame || !stockEmpty || pileCount <= JoinedPiles.back()) return;
  std::array<std::uint64_t, JoinedPiles.size()> joined;
  for (std::size_t k = 0; k < JoinedPiles.size(); ++k) joined[k] = words[JoinedPiles[k]];
  std::sort(joined.begin(), joined.end());
  for (std::size_t k = 0; k < JoinedPiles.size(); ++k) words[JoinedPiles[k]] = joined[k];
}
