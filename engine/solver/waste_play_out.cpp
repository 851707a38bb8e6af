#include "engine/solver/waste_play_out.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "games/game_def.h"
#include "engine/solver/waste_piles.h"

WastePlayOutMemo::WastePlayOutMemo() : slots_(std::size_t{1} << SlotBits) {}

bool WastePlayOutMemo::find(std::uint64_t key, int& home) const {
  const Slot& s = slots_[key & (slots_.size() - 1)];
  if (s.key != key) return false;
  home = s.home;
  return true;
}

void WastePlayOutMemo::keep(std::uint64_t key, int home) {
  slots_[key & (slots_.size() - 1)] = {key, static_cast<std::int8_t>(home)};
}

std::size_t WastePlayOutMemo::bytes() const { return slots_.capacity() * sizeof(Slot); }

namespace {

constexpr int CalculationGame = 6;
constexpr int Piles = 4, Never = 99;
// How deep the play-out looks before laying a turned card: 0 lays it by the
// rule alone; each level tries every pile and plays on one level shallower
// from each. Two levels find most wins at once in both games, at a cost a
// search of a few seconds still bears.
constexpr int LookAheadLevels = 2;

int rankOf(std::uint8_t byte) { return (byte & ~SearchState::FaceDownBit) % 52 / 4; }

// The position by ranks alone: what the rule reads.
struct PlayOut {
  bool calculation = false;
  std::array<int, 4> count{}, top{};  // each foundation's cards and top rank
  std::array<std::array<std::int8_t, 52>, Piles> pile{};
  std::array<int, Piles> height{};
  std::array<std::int8_t, 52> stock{};
  int stockLeft = 0, waste = -1, home = 0;
  int lookAhead = LookAheadLevels;  // levels left to look ahead
  WastePlayOutMemo* memo = nullptr;

  // The position where a turned card waits for its pile, and how far the
  // play-out looks ahead from it: all that decides what it ends with (the
  // stock being the same deal's, turned down to stockLeft).
  std::uint64_t key() const {
    std::uint64_t h = 0x9e3779b97f4a7c15ULL;
    auto mix = [&h](std::uint64_t v) { mixPlayOutKey(h, v); };
    mix(static_cast<std::uint64_t>(lookAhead) << 16 | static_cast<std::uint64_t>(stockLeft) << 8 |
        static_cast<std::uint64_t>(waste + 1) << 1 | (calculation ? 1 : 0));
    for (int f = 0; f < 4; ++f) mix(static_cast<std::uint64_t>(count[f]) << 8 | static_cast<std::uint64_t>(top[f] + 1));
    for (int p = 0; p < Piles; ++p) {
      std::uint64_t word = 0x100 | static_cast<std::uint64_t>(height[p]);
      for (int k = 0; k < height[p]; ++k) {
        word = word << 4 | static_cast<std::uint64_t>(pile[p][k]);
        if (k % 12 == 11) mix(word), word = 1;
      }
      mix(word);
    }
    return h | 1;  // 0 marks an empty slot
  }

  // The rank foundation f takes next, or -1 when it is full.
  int takes(int f) const {
    if (count[f] >= 13) return -1;
    if (!calculation) return count[f];
    return count[f] == 0 ? -1 : (top[f] + f + 1) % 13;
  }
  // How many cards foundation f takes before one of `rank`.
  int steps(int f, int rank) const {
    if (count[f] >= 13) return Never;
    if (!calculation) return rank >= count[f] ? rank - count[f] : Never;
    if (count[f] == 0) return Never;
    for (int j = 0; j < 13 - count[f]; ++j)
      if ((top[f] + (f + 1) * (j + 1)) % 13 == rank) return j;
    return Never;
  }
  // wait[r][j]: how many cards go home before the (j+1)th copy of rank
  // still out can: each foundation takes every rank once, so the second
  // copy waits for the second soonest foundation, and so on.
  std::array<std::array<int, 4>, 13> wait{};
  void reckon() {
    for (int r = 0; r < 13; ++r) {
      for (int f = 0; f < 4; ++f) wait[r][f] = steps(f, r);
      std::sort(wait[r].begin(), wait[r].end());
    }
  }
  // Sends the card home if some foundation takes it (in Calculation the one
  // holding fewest, as a click would).
  bool goHome(int rank) {
    int best = -1;
    for (int f = 0; f < 4; ++f)
      if (takes(f) == rank && (best < 0 || count[f] < count[best])) best = f;
    if (best < 0) return false;
    ++count[best];
    top[best] = rank;
    ++home;
    return true;
  }
  // The waste pile for a card that fits no foundation: the one whose top
  // waits least among those waiting no less than the card; else an empty
  // one; else the one whose top waits longest, burying the card wanted
  // least. Tops of one rank wait in turn, the card after them.
  int pileFor(int rank) const {
    std::array<int, 13> copies{};
    std::array<int, Piles> topWait{};
    for (int p = 0; p < Piles; ++p)
      if (height[p] > 0) {
        const int r = pile[p][height[p] - 1];
        topWait[p] = copies[r] < 4 ? wait[r][copies[r]] : Never;
        ++copies[r];
      }
    const int cardWait = copies[rank] < 4 ? wait[rank][copies[rank]] : Never;
    int fit = -1, empty = -1, latest = -1;
    for (int p = 0; p < Piles; ++p) {
      if (height[p] == 0) {
        if (empty < 0) empty = p;
        continue;
      }
      // On one of its own rank a card buries nothing, as either copy may go
      // first, unless that top already buries the card beneath it: then the
      // copy that waits longer would keep that card down too.
      const bool twin = pile[p][height[p] - 1] == rank &&
                        (height[p] == 1 || wait[pile[p][height[p] - 2]][0] >= topWait[p]);
      const int t = twin ? cardWait : topWait[p];
      if (t >= cardWait && (fit < 0 || t < topWait[fit])) fit = p;
      if (latest < 0 || t > topWait[latest]) latest = p;
    }
    return fit >= 0 ? fit : empty >= 0 ? empty : latest;
  }
  // Lays the turned card on pile p and plays on, looking one level less
  // far ahead: the cards home at the end.
  int layAndPlayOn(int p) const {
    PlayOut o = *this;
    o.lookAhead = lookAhead - 1;
    o.pile[p][o.height[p]++] = static_cast<std::int8_t>(o.waste);
    o.waste = -1;
    return o.run();
  }
  // The turned card, which fits no foundation, tried on every pile (one
  // empty pile standing for all) and played on from there: the pile that
  // plays out best, the rule's own choice among equals, and what it takes
  // home. As every pile is tried, the choice the shallower play-out would
  // make is among them, so looking ahead seldom ends worse than not.
  std::pair<int, int> bestPile() const {
    const int usual = pileFor(waste);
    std::pair<int, int> best{usual, layAndPlayOn(usual)};
    bool emptyTried = height[usual] == 0;
    for (int p = 0; p < Piles && best.second < 52; ++p) {
      if (p == usual || (height[p] == 0 && emptyTried)) continue;
      emptyTried = emptyTried || height[p] == 0;
      const int h = layAndPlayOn(p);
      if (h > best.second) best = {p, h};
    }
    return best;
  }
  int run() {
    // Every position this line waits at plays out to what the line ends
    // with: they are kept for the play-outs that come by them again.
    WaitedPositions<53> waits(memo);
    for (;;) {
      for (bool moved = true; moved;) {
        moved = false;
        if (waste >= 0 && goHome(waste)) waste = -1, moved = true;
        for (int p = 0; p < Piles; ++p)
          while (height[p] > 0 && goHome(pile[p][height[p] - 1])) --height[p], moved = true;
      }
      if (waste >= 0) {
        if (memo && lookAhead > 0) {
          if (int known = 0; waits.known(key(), known)) return waits.ends(known);
        }
        reckon();  // the waits as the cards just sent home leave them
        int p = pileFor(waste);
        if (lookAhead) {
          const auto [pileBest, homeBest] = bestPile();
          // A shallower play-out wins from here: so does this one.
          if (homeBest == 52) return waits.ends(52);
          p = pileBest;
        }
        pile[p][height[p]++] = static_cast<std::int8_t>(waste);
        waste = -1;
      }
      if (stockLeft == 0) return waits.ends(home);
      waste = stock[--stockLeft];
    }
  }
};

}  // namespace

int wastePlayOutHome(int game, const SearchState& s, WastePlayOutMemo* memo) {
  if (!hasWastePiles(game) || s.pileCount() != gameDef(game).pileCount) return 0;
  const GameDef& def = gameDef(game);
  PlayOut o;
  o.memo = memo;
  o.calculation = game == CalculationGame;
  for (int f = 0; f < 4; ++f) {
    const int n = s.cardCount(def.foundations.first + f);
    o.count[f] = n;
    o.top[f] = n > 0 ? rankOf(s.card(def.foundations.first + f, n - 1)) : -1;
    o.home += n;
  }
  for (int p = 0; p < Piles; ++p) {
    const int pile = def.tableau.first + p, n = s.cardCount(pile);
    for (int k = 0; k < n && k < 52; ++k) o.pile[p][k] = static_cast<std::int8_t>(rankOf(s.card(pile, k)));
    o.height[p] = n < 52 ? n : 52;
  }
  for (int k = 0; k < s.cardCount(def.stockPile) && k < 52; ++k)
    o.stock[o.stockLeft++] = static_cast<std::int8_t>(rankOf(s.card(def.stockPile, k)));
  if (s.cardCount(def.waste.first) > 0) o.waste = rankOf(s.card(def.waste.first, s.cardCount(def.waste.first) - 1));
  return o.run();
}
