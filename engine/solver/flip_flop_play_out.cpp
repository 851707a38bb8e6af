#include "engine/solver/flip_flop_play_out.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "engine/solver/waste_play_out.h"
#include "games/game_def.h"

namespace {

constexpr int FlipFlopGame = 37;
constexpr int Columns = 6, Foundations = 8, Cards = 104, Never = 99;
// How deep the play-out looks before laying a turned card: 0 lays it by the
// rule alone; each level tries every column and plays on one level
// shallower from each. A level costs as much again as there are cards to
// come, so the second is looked only with few enough cards left.
constexpr int LookAheadLevels = 1;
constexpr int DeepLookCards = 56;
// How many columns a look two levels deep plays on from in full: the rule's
// own and those the rule alone plays out best from. The others seldom turn
// out best, and passing them by makes the look cheap enough to start it
// with more cards to come.
constexpr int DeepColumns = 3;

int plain(std::uint8_t byte) { return (byte & ~SearchState::FaceDownBit) % 52; }
int rankOf(int card) { return card / 4; }
int suitOf(int card) { return card % 4; }

struct PlayOut {
  // Each foundation's suit (-1 while empty: it takes any Ace) and the rank
  // it takes next (13 once full).
  std::array<std::int8_t, Foundations> suit{}, next{};
  // The columns bottom first, each with how many cards turned under lie
  // face down at its bottom.
  std::array<std::array<std::int8_t, Cards>, Columns> column{};
  std::array<int, Columns> height{}, under{};
  std::array<std::int8_t, Cards> stock{};
  int stockLeft = 0, waste = -1, home = 0;
  bool underBarred = false;  // a card turned face up bars turning the columns under
  int lookAhead = LookAheadLevels;
  WastePlayOutMemo* memo = nullptr;

  // The position where a turned card waits for its column, and how far the
  // play-out looks ahead from it: all that decides what it ends with (the
  // stock being the same deal's, turned down to stockLeft).
  std::uint64_t key() const {
    std::uint64_t h = 0x9e3779b97f4a7c15ULL;
    auto mix = [&h](std::uint64_t v) { mixPlayOutKey(h, v); };
    mix(static_cast<std::uint64_t>(underBarred) << 24 | static_cast<std::uint64_t>(lookAhead) << 16 |
        static_cast<std::uint64_t>(stockLeft) << 8 | static_cast<std::uint64_t>(waste + 1));
    std::uint64_t f = 0;
    for (int i = 0; i < Foundations; ++i) f = f << 8 | static_cast<std::uint64_t>((suit[i] + 1) << 4 | next[i]);
    mix(f);
    for (int c = 0; c < Columns; ++c) {
      mix(static_cast<std::uint64_t>(height[c]) << 8 | static_cast<std::uint64_t>(under[c]));
      std::uint64_t word = 1;
      for (int k = 0; k < height[c]; ++k) {
        word = word << 6 | static_cast<std::uint64_t>(column[c][k]);
        if (k % 9 == 8) mix(word), word = 1;
      }
      mix(word);
    }
    return h | 1;  // 0 marks an empty slot
  }

  // The foundation that takes each card now, or -1: worked out afresh for
  // the cards a foundation's step concerns, as the play-out asks often.
  std::array<std::int8_t, 52> taker{};
  int takerOf(int card) const {
    for (int f = 0; f < Foundations; ++f)
      if (next[f] == rankOf(card) && (suit[f] == suitOf(card) || (suit[f] < 0 && rankOf(card) == 0))) return f;
    return -1;
  }
  void reckonTakers() {
    for (int c = 0; c < 52; ++c) taker[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(takerOf(c));
  }
  bool goHome(int card) {
    const int f = taker[static_cast<std::size_t>(card)];
    if (f < 0) return false;
    const bool wasEmpty = suit[f] < 0;
    suit[f] = static_cast<std::int8_t>(suitOf(card));
    ++next[f];
    ++home;
    // Only the card itself and the next of its suit change hands, but for
    // an empty foundation that took its Ace: then no longer any Ace.
    if (wasEmpty) reckonTakers();
    else {
      taker[static_cast<std::size_t>(card)] = static_cast<std::int8_t>(takerOf(card));
      if (rankOf(card) < 12) taker[static_cast<std::size_t>(card + 4)] = static_cast<std::int8_t>(takerOf(card + 4));
    }
    return true;
  }
  // How many cards of its suit go home before a foundation takes the card.
  int wait(int card) const {
    int best = Never;
    for (int f = 0; f < Foundations; ++f)
      if (suit[f] == suitOf(card) && next[f] <= rankOf(card)) best = std::min(best, rankOf(card) - next[f]);
    return best;
  }
  // Every face-up top card that fits goes home, as long as any does.
  void sendHome() {
    for (bool moved = true; moved;) {
      moved = false;
      for (int c = 0; c < Columns; ++c)
        while (height[c] > under[c] && goHome(column[c][height[c] - 1])) --height[c], moved = true;
    }
  }
  // The column for a card that fits no foundation: the one whose top waits
  // least among those waiting no less than the card; else an empty one;
  // else the one whose top waits longest, burying the card wanted least.
  int columnFor(int card) const {
    const int cardWait = wait(card);
    int fit = -1, empty = -1, latest = -1;
    std::array<int, Columns> topWait{};
    for (int c = 0; c < Columns; ++c) {
      if (height[c] == 0) {
        if (empty < 0) empty = c;
        continue;
      }
      topWait[c] = wait(column[c][height[c] - 1]);
      if (topWait[c] >= cardWait && (fit < 0 || topWait[c] < topWait[fit])) fit = c;
      if (latest < 0 || topWait[c] > topWait[latest]) latest = c;
    }
    return fit >= 0 ? fit : empty >= 0 ? empty : latest;
  }
  int layAndPlayOn(int c, int levels) const {
    PlayOut o = *this;
    o.lookAhead = levels;
    o.column[c][o.height[c]++] = static_cast<std::int8_t>(o.waste);
    o.waste = -1;
    return o.run();
  }
  // The turned card tried on every column (one empty column standing for
  // all) and played on from there: the column that plays out best, the
  // rule's own choice among equals, and what it takes home. Looking two
  // levels or more ahead, the columns are first played on by the rule
  // alone, and only the rule's own column and the few that did best so
  // are looked at as deep as asked.
  std::pair<int, int> bestColumn() const {
    const int usual = columnFor(waste);
    std::array<int, Columns> tried{};
    int count = 0;
    bool emptyTried = height[usual] == 0;
    for (int c = 0; c < Columns; ++c) {
      if (c == usual || (height[c] == 0 && emptyTried)) continue;
      emptyTried = emptyTried || height[c] == 0;
      tried[count++] = c;
    }
    if (lookAhead >= 2 && count > DeepColumns - 1) {
      std::array<int, Columns> quick{};
      for (int i = 0; i < count; ++i) {
        quick[tried[i]] = layAndPlayOn(tried[i], 0);
        if (quick[tried[i]] == Cards) return {tried[i], Cards};
      }
      std::stable_sort(tried.begin(), tried.begin() + count, [&](int x, int y) { return quick[x] > quick[y]; });
      count = DeepColumns - 1;
    }
    std::pair<int, int> best{usual, layAndPlayOn(usual, lookAhead - 1)};
    for (int i = 0; i < count && best.second < Cards; ++i) {
      const int h = layAndPlayOn(tried[i], lookAhead - 1);
      if (h > best.second) best = {tried[i], h};
    }
    return best;
  }
  // The stock spent: each column's top goes under it while nothing goes
  // home and no top lies face down; once one does, it and every card below
  // it can be turned up in turn, and the columns are plain piles.
  int playOutColumns() {
    for (;;) {
      sendHome();
      bool any = false, faceDownTop = false;
      for (int c = 0; c < Columns; ++c) {
        any = any || height[c] > 0;
        faceDownTop = faceDownTop || (height[c] > 0 && under[c] >= height[c]);
      }
      if (!any) return home;
      if (underBarred || faceDownTop) break;
      for (int c = 0; c < Columns; ++c) {
        if (height[c] == 0) continue;
        const std::int8_t top = column[c][height[c] - 1];
        std::copy_backward(column[c].begin(), column[c].begin() + height[c] - 1, column[c].begin() + height[c]);
        column[c][0] = top;
        ++under[c];
      }
    }
    under.fill(0);
    sendHome();
    return home;
  }
  int run() {
    // Every position this line waits at plays out to what the line ends
    // with: they are kept for the play-outs that come by them again.
    WaitedPositions<Cards + 1> waits(memo);
    for (;;) {
      sendHome();
      if (waste >= 0 && goHome(waste)) {
        waste = -1;
        sendHome();
      }
      if (waste >= 0) {
        if (memo && lookAhead > 0) {
          if (int known = 0; waits.known(key(), known)) return waits.ends(known);
        }
        int c = columnFor(waste);
        if (lookAhead) {
          const auto [columnBest, homeBest] = bestColumn();
          // A shallower play-out clears the table from here: so does this one.
          if (homeBest == Cards) return waits.ends(Cards);
          c = columnBest;
        }
        column[c][height[c]++] = static_cast<std::int8_t>(waste);
        waste = -1;
      }
      if (stockLeft == 0) return waits.ends(playOutColumns());
      waste = stock[--stockLeft];
    }
  }
};

}  // namespace

int flipFlopPlayOutHome(int game, const SearchState& s, WastePlayOutMemo* memo) {
  const GameDef& def = gameDef(game);
  if (game != FlipFlopGame || s.pileCount() != def.pileCount) return 0;
  PlayOut o;
  o.memo = memo;
  for (int f = 0; f < Foundations; ++f) {
    const int pile = def.foundations.first + f, n = s.cardCount(pile);
    o.suit[f] = static_cast<std::int8_t>(n > 0 ? suitOf(plain(s.card(pile, 0))) : -1);
    o.next[f] = static_cast<std::int8_t>(std::min(n, 13));
    o.home += n;
  }
  for (int c = 0; c < Columns; ++c) {
    const int pile = def.tableau.first + c, n = std::min(s.cardCount(pile), Cards);
    for (int k = 0; k < n; ++k) {
      o.column[c][k] = static_cast<std::int8_t>(plain(s.card(pile, k)));
      // Cards turned under lie at the bottom; any face-down card counts
      // among them.
      if (s.card(pile, k) & SearchState::FaceDownBit) o.under[c] = k + 1;
    }
    o.height[c] = n;
  }
  o.reckonTakers();
  o.underBarred = s.passes(def.stockPile) != 0;
  o.lookAhead = s.cardCount(def.stockPile) <= DeepLookCards ? LookAheadLevels + 1 : LookAheadLevels;
  for (int k = 0; k < s.cardCount(def.stockPile) && k < Cards; ++k)
    o.stock[o.stockLeft++] = static_cast<std::int8_t>(plain(s.card(def.stockPile, k)));
  const int wasteCards = s.cardCount(def.waste.first);
  if (wasteCards > 0) o.waste = plain(s.card(def.waste.first, wasteCards - 1));
  return o.run();
}
