#include "engine/solver/dead_ends_bouquet.h"

#include <array>

#include "games/game_def.h"

namespace {

constexpr int BouquetGame = 5;
constexpr int Home = -1;

}  // namespace

// Starting from every card out, cards that might move are let go until each
// one left is held by the others: covered by one of them in its tableau pile,
// or unable to go home (a lower card of its suit is among them) with no place
// on the tableau: every pile holds one of them, so none can empty, and every
// card it could lie on is covered by one of them or home. Suppose one of
// those left ever moved, and take the first move that carries any of them,
// and in it the uppermost one carried: nothing of the set lies over it, so
// what held it was being kept from home, and the move lays it (with only
// cards outside the set above it) home, onto a pile that has emptied, or on
// a card one rank higher lying on top of its pile. None of these can be: the
// lower card of its suit is still out, each pile still holds a card of the
// set, and each card it could lie on is still covered or home. So none ever
// moves.
bool bouquetCardsFrozen(const SearchState& s) {
  const GameDef& def = gameDef(BouquetGame);
  // By card byte: the pile holding it (Home once home) and its place there.
  std::array<int, 52> pileOf{}, depthOf{};
  pileOf.fill(Home);
  std::array<bool, 52> held{};
  auto take = [&](PileRange range) {
    for (int p = range.first; p <= range.last; ++p)
      for (int k = 0; k < s.cardCount(p); ++k) {
        const int byte = (s.card(p, k) & ~SearchState::FaceDownBit) % 52;
        pileOf[static_cast<std::size_t>(byte)] = p;
        depthOf[static_cast<std::size_t>(byte)] = k;
        held[static_cast<std::size_t>(byte)] = true;
      }
  };
  take(def.tableau);
  take(def.reserve);
  auto inTableau = [&](int byte) {
    const int p = pileOf[static_cast<std::size_t>(byte)];
    return p >= def.tableau.first && p <= def.tableau.last;
  };
  // The highest place in each pile a held card lies at; cards under it are covered.
  std::array<int, MaxPiles> highestHeld{};
  auto covered = [&](int byte) {
    return inTableau(byte) &&
           depthOf[static_cast<std::size_t>(byte)] <
               highestHeld[static_cast<std::size_t>(pileOf[static_cast<std::size_t>(byte)])];
  };
  auto keptFromHome = [&](int byte) {
    for (int lower = byte % 4; lower < byte - byte % 4; lower += 4)
      if (held[static_cast<std::size_t>(lower)]) return true;
    return false;
  };
  // By rank, whether a card of it could lie on top of a tableau pile before
  // any held card moves: one out and not covered (a reserve card may be
  // laid there).
  std::array<bool, 13> reachable{};
  auto noPlaceToGo = [&](int byte) {
    const int above = byte / 4 + 1;  // a King goes onto an Ace
    return !reachable[static_cast<std::size_t>(above % 13)];
  };
  for (bool changed = true; changed;) {
    changed = false;
    highestHeld.fill(-1);
    for (int byte = 0; byte < 52; ++byte)
      if (held[static_cast<std::size_t>(byte)] && inTableau(byte)) {
        int& h = highestHeld[static_cast<std::size_t>(pileOf[static_cast<std::size_t>(byte)])];
        if (depthOf[static_cast<std::size_t>(byte)] > h) h = depthOf[static_cast<std::size_t>(byte)];
      }
    // A pile holding no held card may empty, and then takes anything.
    bool roomAhead = false;
    for (int p = def.tableau.first; p <= def.tableau.last; ++p)
      if (highestHeld[static_cast<std::size_t>(p)] < 0) roomAhead = true;
    reachable.fill(false);
    for (int byte = 0; byte < 52; ++byte)
      if (pileOf[static_cast<std::size_t>(byte)] != Home && !covered(byte))
        reachable[static_cast<std::size_t>(byte / 4)] = true;
    for (int byte = 0; byte < 52; ++byte) {
      if (!held[static_cast<std::size_t>(byte)] || covered(byte)) continue;
      if (!roomAhead && keptFromHome(byte) && noPlaceToGo(byte)) continue;
      held[static_cast<std::size_t>(byte)] = false;
      changed = true;
    }
  }
  for (const bool h : held)
    if (h) return true;
  return false;
}
