#include "engine/solver/corners_play_out.h"

#include <array>
#include <cstdint>

#include "engine/solver/waste_play_out.h"
#include "games/game_def.h"

namespace {

constexpr int CornersGame = 9;
// The waste and the five tableau piles, each a stack only its top card
// leaves; the waste is stack 0.
constexpr int Waste = 0, Stacks = 6, Never = 99;
// How deep the play-out looks before laying a turned card: 0 lays it by the
// rule alone; each level tries every place and plays on one level shallower
// from each. Two levels guide the search to more wins in the same time than
// one, though each position costs more; three cost more than they guide.
constexpr int LookAheadLevels = 2;

struct PlayOut {
  int base = 0;                // the rank the foundations start from
  std::array<int, 4> homeOf{};  // cards of each suit home
  std::array<std::array<std::int8_t, 52>, Stacks> stack{};
  std::array<int, Stacks> height{};
  std::array<std::int8_t, 52> stock{};
  int stockLeft = 0, home = 0;
  int lookAhead = LookAheadLevels;
  WastePlayOutMemo* memo = nullptr;

  // How many cards of its suit go home before this one can: one pack, so
  // each suit climbs from the base rank on a foundation of its own.
  int wait(int card) const { return ((card >> 2) - base + 13) % 13 - homeOf[static_cast<std::size_t>(card & 3)]; }
  int top(int p) const { return stack[static_cast<std::size_t>(p)][static_cast<std::size_t>(height[p] - 1)]; }
  int topWait(int p) const { return height[p] > 0 ? wait(top(p)) : Never; }
  // Whether a tableau pile takes the card: any suit, one rank lower with
  // the ranks wrapping, or anything on an empty pile.
  bool takes(int p, int card) const { return p != Waste && (height[p] == 0 || top(p) >> 2 == ((card >> 2) + 1) % 13); }
  void push(int p, int card) {
    stack[static_cast<std::size_t>(p)][static_cast<std::size_t>(height[p]++)] = static_cast<std::int8_t>(card);
  }
  void goHome(int card) { ++homeOf[static_cast<std::size_t>(card & 3)], ++home; }

  std::uint64_t key(int card) const {
    std::uint64_t h = 0x9e3779b97f4a7c15ULL;
    auto mix = [&h](std::uint64_t v) { mixPlayOutKey(h, v); };
    mix(static_cast<std::uint64_t>(lookAhead) << 24 | static_cast<std::uint64_t>(stockLeft) << 16 |
        static_cast<std::uint64_t>(card) << 8 | static_cast<std::uint64_t>(base));
    mix(static_cast<std::uint64_t>(homeOf[0]) | static_cast<std::uint64_t>(homeOf[1]) << 8 |
        static_cast<std::uint64_t>(homeOf[2]) << 16 | static_cast<std::uint64_t>(homeOf[3]) << 24);
    for (int p = 0; p < Stacks; ++p) {
      std::uint64_t word = 0x100 | static_cast<std::uint64_t>(height[p]);
      for (int k = 0; k < height[p]; ++k) {
        word = word << 6 | static_cast<std::uint64_t>(stack[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)]);
        if (k % 9 == 8) mix(word), word = 1;
      }
      mix(word);
    }
    return h | 1;  // 0 marks an empty slot
  }

  // Sends home every top card that fits, and steps a top card aside onto a
  // tableau pile that takes it where the card under it then goes home.
  void settle() {
    for (bool moved = true; moved;) {
      moved = false;
      for (int p = 0; p < Stacks; ++p)
        while (height[p] > 0 && wait(top(p)) == 0) goHome(top(p)), --height[p], moved = true;
      // The waste top onto a tableau card one rank higher, uncovering the
      // waste: a run down the tableau is dug out card by card as the
      // foundations climb, the waste only from the top. Nothing ever goes
      // back onto the waste, so this ends.
      for (int q = 1; q < Stacks && !moved && height[Waste] > 0; ++q)
        if (height[q] > 0 && takes(q, top(Waste)))
          push(q, top(Waste)), --height[Waste], moved = true;
      for (int p = 0; p < Stacks && !moved; ++p) {
        if (height[p] < 2 || wait(stack[static_cast<std::size_t>(p)][static_cast<std::size_t>(height[p] - 2)]) != 0)
          continue;
        for (int q = 1; q < Stacks; ++q)
          if (q != p && takes(q, top(p))) {
            push(q, top(p)), --height[p], moved = true;
            break;
          }
      }
      // A top card that buries one wanted sooner, or lies alone on its
      // pile, onto a tableau card one rank higher that waits for it: a pile
      // opens or a card comes free, and no card is buried for it. Each such
      // step lessens the buried cards and busy piles together, so this ends.
      for (int p = 0; p < Stacks && !moved; ++p) {
        if (height[p] == 0) continue;
        const int c = top(p);
        const bool alone = p != Waste && height[p] == 1;
        if (!alone && (height[p] < 2 || wait(stack[static_cast<std::size_t>(p)][static_cast<std::size_t>(height[p] - 2)]) > wait(c)))
          continue;
        for (int q = 1; q < Stacks; ++q)
          if (q != p && height[q] > 0 && takes(q, c) && topWait(q) > wait(c)) {
            push(q, c), --height[p], moved = true;
            break;
          }
      }
    }
  }

  // The place for a turned card that fits no foundation: the one whose top
  // waits least among those waiting longer than the card (the card leaves
  // before it, burying nothing); else an empty pile; else the one whose top
  // waits longest, burying the card wanted least.
  int placeFor(int card) const {
    const int w = wait(card);
    int fit = -1, empty = -1, latest = -1;
    for (int p = 0; p < Stacks; ++p) {
      if (!(p == Waste || takes(p, card))) continue;
      if (height[p] == 0) {
        if (empty < 0) empty = p;
        continue;
      }
      const int t = topWait(p);
      if (t > w && (fit < 0 || t < topWait(fit))) fit = p;
      if (latest < 0 || t > topWait(latest)) latest = p;
    }
    return fit >= 0 ? fit : empty >= 0 ? empty : latest >= 0 ? latest : Waste;
  }
  int layAndPlayOn(int p, int card) const {
    PlayOut o = *this;
    o.lookAhead = lookAhead - 1;
    o.push(p, card);
    return o.run();
  }
  // The turned card tried on every place that takes it (one empty pile
  // standing for all) and played on from there: the best, the rule's own
  // choice among equals.
  int bestPlace(int card, int& homeBest) const {
    int best = placeFor(card);
    homeBest = layAndPlayOn(best, card);
    bool emptyTried = height[best] == 0;
    for (int p = 0; p < Stacks && homeBest < 52; ++p) {
      if (p == best || !(p == Waste || takes(p, card)) || (height[p] == 0 && emptyTried)) continue;
      emptyTried = emptyTried || height[p] == 0;
      const int h = layAndPlayOn(p, card);
      if (h > homeBest) best = p, homeBest = h;
    }
    return best;
  }
  int run() {
    // Every position this line waits at plays out to what the line ends
    // with: they are kept for the play-outs that come by them again.
    WaitedPositions<53> waits(memo);
    for (;;) {
      settle();
      if (stockLeft == 0) return waits.ends(home);
      const int card = stock[static_cast<std::size_t>(--stockLeft)];
      if (wait(card) == 0) {
        goHome(card);
        continue;
      }
      int p = placeFor(card);
      if (lookAhead > 0) {
        if (memo) {
          if (int known = 0; waits.known(key(card), known)) return waits.ends(known);
        }
        int homeBest = 0;
        p = bestPlace(card, homeBest);
        if (homeBest == 52) return waits.ends(52);
      }
      push(p, card);
    }
  }
};

}  // namespace

int cornersPlayOutHome(int game, const SearchState& s, WastePlayOutMemo* memo) {
  if (game != CornersGame || s.pileCount() != gameDef(game).pileCount) return 0;
  const GameDef& def = gameDef(game);
  const int first = def.foundations.first;
  if (s.cardCount(first) == 0) return 0;
  PlayOut o;
  o.memo = memo;
  o.base = (s.card(first, 0) & ~SearchState::FaceDownBit) >> 2;
  for (int f = first; f <= def.foundations.last; ++f)
    for (int k = 0; k < s.cardCount(f); ++k) o.goHome(s.card(f, k) & ~SearchState::FaceDownBit);
  const auto load = [&o, &s](int stack, int pile) {
    for (int k = 0; k < s.cardCount(pile) && k < 52; ++k) o.push(stack, s.card(pile, k) & ~SearchState::FaceDownBit);
  };
  load(Waste, def.waste.first);
  for (int p = 0; p < Stacks - 1; ++p) load(1 + p, def.tableau.first + p);
  for (int k = 0; k < s.cardCount(def.stockPile) && k < 52; ++k)
    o.stock[static_cast<std::size_t>(o.stockLeft++)] = static_cast<std::int8_t>(s.card(def.stockPile, k) & ~SearchState::FaceDownBit);
  return o.run();
}
