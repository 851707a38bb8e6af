#include "engine/solver/dead_ends_bakers.h"

#include <array>

#include "games/game_def.h"

namespace {

constexpr int BakersGame = 3;
constexpr int NotOut = -1;

}  // namespace

// Starting from every tableau card, cards that might move are let go until
// each one left is held by the others: covered by one of them, or unable to
// go home (a lower card of its suit is among them) and with every card one
// rank higher lying under one of them. Suppose one of those left ever moved,
// and take the first to move: whatever held it had not moved yet, so it was
// still covered, or still kept from home with each place it could go still
// covered. So none ever moves. A card one rank higher already home might
// come back to the tableau, so it always counts as a place to go.
bool bakersCardsFrozen(const SearchState& s) {
  const GameDef& def = gameDef(BakersGame);
  std::array<int, 52> pileOf{}, depthOf{};  // by card byte; pileOf NotOut once home
  pileOf.fill(NotOut);
  std::array<bool, 52> held{};
  for (int p = def.tableau.first; p <= def.tableau.last; ++p)
    for (int k = 0; k < s.cardCount(p); ++k) {
      const int byte = (s.card(p, k) & ~SearchState::FaceDownBit) % 52;
      pileOf[static_cast<std::size_t>(byte)] = p;
      depthOf[static_cast<std::size_t>(byte)] = k;
      held[static_cast<std::size_t>(byte)] = true;
    }
  // The highest place in each pile a held card lies at; cards under it are covered.
  std::array<int, MaxPiles> highestHeld{};
  auto covered = [&](int byte) {
    return depthOf[static_cast<std::size_t>(byte)] <
           highestHeld[static_cast<std::size_t>(pileOf[static_cast<std::size_t>(byte)])];
  };
  auto keptFromHome = [&](int byte) {
    for (int lower = byte % 4; lower < byte - byte % 4; lower += 4)
      if (held[static_cast<std::size_t>(lower)]) return true;
    return false;
  };
  auto noPlaceToGo = [&](int byte) {
    const int above = byte / 4 + 1;
    if (above == 13) return true;  // a King only ever goes home
    for (int suit = 0; suit < 4; ++suit) {
      const int target = above * 4 + suit;
      if (pileOf[static_cast<std::size_t>(target)] == NotOut || !covered(target)) return false;
    }
    return true;
  };
  for (bool changed = true; changed;) {
    changed = false;
    highestHeld.fill(-1);
    for (int byte = 0; byte < 52; ++byte)
      if (held[static_cast<std::size_t>(byte)]) {
        int& h = highestHeld[static_cast<std::size_t>(pileOf[static_cast<std::size_t>(byte)])];
        if (depthOf[static_cast<std::size_t>(byte)] > h) h = depthOf[static_cast<std::size_t>(byte)];
      }
    for (int byte = 0; byte < 52; ++byte) {
      if (!held[static_cast<std::size_t>(byte)] || covered(byte)) continue;
      if (keptFromHome(byte) && noPlaceToGo(byte)) continue;
      held[static_cast<std::size_t>(byte)] = false;
      changed = true;
    }
  }
  for (const bool h : held)
    if (h) return true;
  return false;
}
