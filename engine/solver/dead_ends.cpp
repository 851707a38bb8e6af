#include "engine/solver/dead_ends.h"

#include <array>
#include <bit>

#include "engine/solver/dead_ends_accordion.h"
#include "engine/solver/dead_ends_bakers.h"
#include "engine/solver/dead_ends_golf.h"
#include "engine/solver/dead_ends_klondike.h"
#include "engine/solver/dead_ends_pyramid.h"
#include "games/game_def.h"

namespace {

constexpr int AccordionGame = 0, BakersGame = 3, GolfGame = 16, KlondikeGame = 20, AgnesIGame = 21, StrategyGame = 39;

// Strategy's tableau piles only wait: a card comes onto them from the waste
// and leaves only for its suit's foundation, built up from the Ace. Cards
// still in the stock or on the waste are taken as ready at any time, and
// every card that can go up does at once: each card has one place to go, so
// putting it there never takes anything from another card. If even this
// leaves a card behind, no play can clear the table.
bool strategyPilesStick(int game, const SearchState& s) {
  const GameDef& def = gameDef(game);
  std::array<std::uint8_t, 52> ready{};  // by card byte
  int readyCount = 0;
  for (const int pile : {static_cast<int>(def.stockPile), static_cast<int>(def.waste.first)})
    for (int k = 0; k < s.cardCount(pile); ++k) {
      ready[(s.card(pile, k) & ~SearchState::FaceDownBit) % 52] = 1;
      ++readyCount;
    }
  std::array<int, 4> next{};  // the rank each suit's foundation takes next
  for (int f = def.foundations.first; f <= def.foundations.last; ++f)
    if (const int n = s.cardCount(f); n > 0) next[(s.card(f, 0) & ~SearchState::FaceDownBit) % 4] = n;
  auto fits = [&](int byte) { return next[static_cast<std::size_t>(byte % 4)] == byte / 4; };
  std::array<int, MaxPiles> left{};
  int waiting = 0;
  for (int p = def.tableau.first; p <= def.tableau.last; ++p) waiting += left[static_cast<std::size_t>(p)] = s.cardCount(p);
  for (bool moved = true; moved && waiting + readyCount > 0;) {
    moved = false;
    for (int byte = 0; byte < 52; ++byte)
      if (ready[static_cast<std::size_t>(byte)] && fits(byte)) {
        ready[static_cast<std::size_t>(byte)] = 0;
        --readyCount;
        ++next[static_cast<std::size_t>(byte % 4)];
        moved = true;
      }
    for (int p = def.tableau.first; p <= def.tableau.last; ++p) {
      int& n = left[static_cast<std::size_t>(p)];
      for (int byte; n > 0 && fits(byte = (s.card(p, n - 1) & ~SearchState::FaceDownBit) % 52); --n, --waiting) {
        ++next[static_cast<std::size_t>(byte % 4)];
        moved = true;
      }
    }
  }
  return waiting + readyCount > 0;
}

// Strategy keeps every card but the Aces on the tableau until the stock is
// spent, and a card above a lower one of its suit buries it for good, so on
// every pile each suit must run downwards. Suit by suit, the cards still to
// come (the waste's, then the stock's from the top) must each find a pile
// whose lowest card of that suit is higher. Taking the pile whose lowest is
// the nearest above keeps the most room for the cards after it.
bool strategyCardHasNoPile(int game, const SearchState& s) {
  const GameDef& def = gameDef(game);
  const int first = def.tableau.first, piles = def.tableau.last - first + 1;
  std::array<std::array<int, MaxPiles>, 4> lowest;  // by suit, then pile
  for (auto& bySuit : lowest) bySuit.fill(13);
  for (int p = 0; p < piles; ++p)
    for (int k = 0; k < s.cardCount(first + p); ++k) {
      const int byte = (s.card(first + p, k) & ~SearchState::FaceDownBit) % 52;
      int& low = lowest[static_cast<std::size_t>(byte % 4)][static_cast<std::size_t>(p)];
      if (byte / 4 < low) low = byte / 4;
    }
  auto comes = [&](int byte) {
    const int rank = byte / 4;
    if (rank == 0) return true;  // an Ace goes up at once
    auto& bySuit = lowest[static_cast<std::size_t>(byte % 4)];
    int best = -1;
    for (int p = 0; p < piles; ++p)
      if (bySuit[static_cast<std::size_t>(p)] > rank && (best < 0 || bySuit[static_cast<std::size_t>(p)] < bySuit[static_cast<std::size_t>(best)]))
        best = p;
    if (best < 0) return false;
    bySuit[static_cast<std::size_t>(best)] = rank;
    return true;
  };
  for (int k = s.cardCount(def.waste.first) - 1; k >= 0; --k)
    if (!comes((s.card(def.waste.first, k) & ~SearchState::FaceDownBit) % 52)) return true;
  for (int k = s.cardCount(def.stockPile) - 1; k >= 0; --k)
    if (!comes((s.card(def.stockPile, k) & ~SearchState::FaceDownBit) % 52)) return true;
  return false;
}

}  // namespace

bool cannotBeWon(int game, const SearchState& state, const std::atomic<bool>* stop) {
  if (game < 0 || game >= GameCount || state.pileCount() != gameDef(game).pileCount) return false;
  switch (game) {
    case AccordionGame: return accordionCardStuck(state);
    case BakersGame: return bakersCardsFrozen(state);
    case GolfGame: return golfCannotBeWon(state, GolfPlayBudget, stop);
    case PyramidGame: return pyramidCannotBeWon(state, PyramidPlayBudget, stop);
    case StrategyGame: return strategyCardHasNoPile(game, state) || strategyPilesStick(game, state);
    case KlondikeGame:
    case AgnesIGame:
    case AgnesIIGame: return klondikeCardStuck(game, state);
    default: return false;
  }
}
