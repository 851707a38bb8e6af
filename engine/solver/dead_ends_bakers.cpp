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
// covered. So none ever moves. A card already home may come back onto one
// a rank higher that is on top of its pile, or itself back from home, so it
// counts as a place to go unless every card a rank higher is covered, home
// with none a rank higher again to come back to, and so on up to the Kings,
// which never come back (empty piles take nothing).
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
  // By rank, whether a card of it could be on top of a tableau pile before
  // any held card moves: one lying uncovered, or one home that could come back.
  std::array<bool, 14> reachable{};
  auto noPlaceToGo = [&](int byte) { return !reachable[static_cast<std::size_t>(byte / 4 + 1)]; };
  for (bool changed = true; changed;) {
    changed = false;
    highestHeld.fill(-1);
    for (int byte = 0; byte < 52; ++byte)
      if (held[static_cast<std::size_t>(byte)]) {
        int& h = highestHeld[static_cast<std::size_t>(pileOf[static_cast<std::size_t>(byte)])];
        if (depthOf[static_cast<std::size_t>(byte)] > h) h = depthOf[static_cast<std::size_t>(byte)];
      }
    reachable.fill(false);  // no card ranks above a King, nor does a King ever come back
    for (int rank = 12; rank >= 0; --rank)
      for (int suit = 0; suit < 4; ++suit) {
        const int byte = rank * 4 + suit;
        const bool home = pileOf[static_cast<std::size_t>(byte)] == NotOut;
        if (home ? rank < 12 && reachable[static_cast<std::size_t>(rank + 1)] : !covered(byte))
          reachable[static_cast<std::size_t>(rank)] = true;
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
