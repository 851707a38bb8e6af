#include "engine/solver/dead_ends_interregnum.h"

#include <array>
#include <vector>

#include "games/game_def.h"

namespace {

constexpr int InterregnumGame = 19;
constexpr int Ranks = 13;
// A foundation that holds this many takes no more by play: its indicator
// closes it.
constexpr int FoundationFullByPlay = 12;

int rankOf(std::uint8_t byte) { return (byte & ~SearchState::FaceDownBit) / 4 % Ranks; }
int rankBelow(int rank) { return (rank + Ranks - 1) % Ranks; }

// By rank, whether some foundation would take a card of it now.
std::array<bool, Ranks> ranksTakenNow(const SearchState& s, const GameDef& def) {
  std::array<bool, Ranks> takes{};
  const int offset = def.foundations.first - def.reserve.first;
  for (int f = def.foundations.first; f <= def.foundations.last; ++f) {
    const int n = s.cardCount(f), indicator = f - offset;
    if (n == 0 && s.cardCount(indicator) > 0)
      takes[static_cast<std::size_t>((rankOf(s.card(indicator, s.cardCount(indicator) - 1)) + 1) % Ranks)] = true;
    else if (n > 0 && n < FoundationFullByPlay)
      takes[static_cast<std::size_t>((rankOf(s.card(f, n - 1)) + 1) % Ranks)] = true;
  }
  return takes;
}

}  // namespace

// Starting from every card in the tableau and the stock, cards that might
// move are let go until each one left is held by the others: a tableau card
// lying under one of them, or a card no foundation takes now whose every
// card of the rank below still to go home is among them. Suppose one of
// those left ever moved, and take the first to move: it was on top, so the
// cards above it had gone, none of them held; and a foundation took it, one
// that took its rank already or came to by taking a card of the rank below,
// which was not held. Either way it would have been let go. A stock card is
// let go without regard to where it will lie: it may be dealt onto any pile
// and moved before anything covers it, which can only let more go.
bool interregnumCardsFrozen(const SearchState& s) {
  const GameDef& def = gameDef(InterregnumGame);
  const std::array<bool, Ranks> takesNow = ranksTakenNow(s, def);
  std::array<int, Ranks> toGo{}, held{};  // by rank: cards out of their foundations, and of those held
  std::vector<int> heldTop;               // per tableau pile: cards from the bottom still held under or at the top held
  std::vector<int> stockHeld(static_cast<std::size_t>(s.cardCount(def.stockPile)), 1);
  for (int k = 0; k < s.cardCount(def.stockPile); ++k) ++toGo[static_cast<std::size_t>(rankOf(s.card(def.stockPile, k)))];
  for (int p = def.tableau.first; p <= def.tableau.last; ++p) {
    heldTop.push_back(s.cardCount(p));
    for (int k = 0; k < s.cardCount(p); ++k) ++toGo[static_cast<std::size_t>(rankOf(s.card(p, k)))];
  }
  held = toGo;
  auto mayGoHome = [&](int rank) {
    const auto below = static_cast<std::size_t>(rankBelow(rank));
    return takesNow[static_cast<std::size_t>(rank)] || held[below] < toGo[below];
  };
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t k = 0; k < stockHeld.size(); ++k) {
      const int rank = rankOf(s.card(def.stockPile, static_cast<int>(k)));
      if (!stockHeld[k] || !mayGoHome(rank)) continue;
      stockHeld[k] = 0;
      --held[static_cast<std::size_t>(rank)];
      changed = true;
    }
    // Each pile lets its held cards go from the top down while they may.
    for (int p = def.tableau.first; p <= def.tableau.last; ++p) {
      int& top = heldTop[static_cast<std::size_t>(p - def.tableau.first)];
      while (top > 0 && mayGoHome(rankOf(s.card(p, top - 1)))) {
        --top;
        --held[static_cast<std::size_t>(rankOf(s.card(p, top)))];
        changed = true;
      }
    }
  }
  for (const int n : held)
    if (n > 0) return true;
  return false;
}
