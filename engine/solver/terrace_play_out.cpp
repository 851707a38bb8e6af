#include "engine/solver/terrace_play_out.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/solver/waste_play_out.h"
#include "games/game_def.h"
#include "rules/rules.h"

namespace {

constexpr int TerraceGame = 41;
constexpr int Columns = 9, Foundations = 8, Cards = 104, Never = 99;
// The stock's pass counter: 0 while the base is chosen, 2 after the one redeal.
constexpr int FirstPass = 1, SecondPass = 2;
// How deep the play-out looks before laying a card that goes nowhere home:
// 0 lays it by the rule alone; each level tries every place and plays on
// one level shallower from each.
constexpr int LookAheadLevels = 1;

int plain(std::uint8_t byte) { return (byte & ~SearchState::FaceDownBit) % 52; }
int rankOf(int card) { return card / 4; }
int suitOf(int card) { return card % 4; }
bool isRed(int card) { return ((suitOf(card) + 1) & 2) != 0; }
// The columns build down in alternate colours, a King on an Ace.
bool buildsOn(int card, int below) { return isRed(card) != isRed(below) && rankOf(card) == (rankOf(below) + 12) % 13; }

struct PlayOut {
  int base = 0;  // the rank every foundation starts from
  // Each foundation's suit (-1 while empty: it takes any card of the base
  // rank) and how many cards it holds.
  std::array<std::int8_t, Foundations> suit{}, count{};
  std::array<std::array<std::int8_t, Cards>, Columns> column{};
  std::array<int, Columns> height{};
  // Stock, waste and terrace, each with its top last.
  std::array<std::int8_t, Cards> stock{}, waste{}, terrace{};
  int stockLeft = 0, wasteLeft = 0, terraceLeft = 0, phase = FirstPass, home = 0;
  int lookAhead = LookAheadLevels;
  WastePlayOutMemo* memo = nullptr;

  // The position where a card waits to be laid, and how far the play-out
  // looks ahead from it: all that decides what it ends with (the terrace
  // being the same deal's, taken down to terraceLeft).
  std::uint64_t key() const {
    std::uint64_t h = 0x9e3779b97f4a7c15ULL;
    auto mix = [&h](std::uint64_t v) { mixPlayOutKey(h, v); };
    mix(static_cast<std::uint64_t>(lookAhead) << 24 | static_cast<std::uint64_t>(phase) << 16 |
        static_cast<std::uint64_t>(terraceLeft));
    std::uint64_t f = 0;
    for (int i = 0; i < Foundations; ++i) f = f << 8 | static_cast<std::uint64_t>((suit[i] + 1) << 4 | count[i]);
    mix(f);
    const auto mixCards = [&mix](const std::array<std::int8_t, Cards>& cards, int n) {
      std::uint64_t word = 0x100 | static_cast<std::uint64_t>(n);
      for (int k = 0; k < n; ++k) {
        word = word << 6 | static_cast<std::uint64_t>(cards[static_cast<std::size_t>(k)]);
        if (k % 9 == 8) mix(word), word = 1;
      }
      mix(word);
    };
    for (int c = 0; c < Columns; ++c) mixCards(column[c], height[c]);
    mixCards(stock, stockLeft);
    mixCards(waste, wasteLeft);
    return h | 1;  // 0 marks an empty slot
  }

  int takerOf(int card) const {
    const int place = (rankOf(card) - base + 13) % 13;
    for (int f = 0; f < Foundations; ++f) {
      if (suit[f] < 0 ? place == 0 : suit[f] == suitOf(card) && count[f] == place) return f;
    }
    return -1;
  }
  bool goHome(int card) {
    const int f = takerOf(card);
    if (f < 0) return false;
    suit[f] = static_cast<std::int8_t>(suitOf(card));
    ++count[f];
    ++home;
    return true;
  }
  // How many cards of its suit go home before a foundation takes the card.
  int wait(int card) const {
    const int place = (rankOf(card) - base + 13) % 13;
    int best = Never, ofSuit = 0;
    for (int f = 0; f < Foundations; ++f) {
      if (suit[f] != suitOf(card)) continue;
      ++ofSuit;
      if (count[f] <= place) best = std::min(best, place - count[f]);
    }
    return ofSuit < 2 ? std::min(best, place) : best;
  }
  // Every top card that fits goes home, the terrace's first, for as long as any does.
  void sendHome() {
    for (bool moved = true; moved;) {
      moved = false;
      while (terraceLeft > 0 && goHome(terrace[terraceLeft - 1])) --terraceLeft, moved = true;
      while (wasteLeft > 0 && goHome(waste[wasteLeft - 1])) --wasteLeft, moved = true;
      for (int c = 0; c < Columns; ++c)
        while (height[c] > 0 && goHome(column[c][height[c] - 1])) --height[c], moved = true;
    }
  }
  int emptyColumns() const {
    return static_cast<int>(std::count(height.begin(), height.end(), 0));
  }
  // Where the run on top of a column starts.
  int runStart(int c) const {
    int k = height[c] - 1;
    while (k > 0 && buildsOn(column[c][k], column[c][k - 1])) --k;
    return k;
  }
  void moveRun(int from, int k, int to) {
    for (int i = k; i < height[from]; ++i) column[to][height[to]++] = column[from][i];
    height[from] = k;
  }
  // One run moved across the columns where that empties its column or lays
  // bare a card that goes home: each such move leaves one column fewer in
  // use or one more card to go home, so they come to an end.
  bool moveAcross() {
    const int empty = emptyColumns();
    for (int from = 0; from < Columns; ++from) {
      if (height[from] == 0) continue;
      const int start = runStart(from);
      for (int to = 0; to < Columns; ++to) {
        if (to == from) continue;
        if (height[to] > 0) {
          const int top = column[to][height[to] - 1];
          for (int k = start; k < height[from]; ++k) {
            if (!buildsOn(column[from][k], top)) continue;
            if (height[from] - k > maxRunByFreeSpaces(empty)) break;
            if (k == 0 || takerOf(column[from][k - 1]) >= 0) return moveRun(from, k, to), true;
          }
        } else {
          for (int k = std::max(start, 1); k < height[from]; ++k) {
            if (height[from] - k <= maxRunByFreeSpaces(empty - 1) && takerOf(column[from][k - 1]) >= 0)
              return moveRun(from, k, to), true;
          }
        }
      }
    }
    return false;
  }
  void settle() {
    do sendHome();
    while (moveAcross());
  }
  // The places a card that goes nowhere home may be laid: the columns it
  // builds on and one empty column; -1 stands for leaving it where it is.
  int placesFor(int card, std::array<int, Columns + 1>& places) const {
    int n = 0;
    bool emptyListed = false;
    for (int c = 0; c < Columns; ++c) {
      if (height[c] == 0 ? !emptyListed : buildsOn(card, column[c][height[c] - 1])) {
        emptyListed = emptyListed || height[c] == 0;
        places[n++] = c;
      }
    }
    return n;
  }
  // The rule's own choice: on the column whose top waits longest, which it
  // buries; else on an empty column where leaving it would end the play.
  int ruleChoice(const std::array<int, Columns + 1>& places, int n, bool mayLeave) const {
    int best = -1;
    for (int i = 0; i < n; ++i) {
      const int c = places[i];
      if (height[c] == 0) continue;
      if (best < 0 || wait(column[c][height[c] - 1]) > wait(column[best][height[best] - 1])) best = c;
    }
    if (best >= 0) return best;
    if (!mayLeave && n > 0) return places[n - 1];
    return -1;
  }
  // Lays the top of `from` (the waste or the terrace) on column c, or leaves it at -1.
  void lay(std::array<std::int8_t, Cards>& from, int& left, int c) {
    if (c < 0) return;
    column[c][height[c]++] = from[--left];
  }
  // Where to lay the top card of the waste or the terrace: by the rule, or
  // where playing on from takes most home.
  int choose(bool fromWaste, bool mayLeave) const {
    const int card = fromWaste ? waste[wasteLeft - 1] : terrace[terraceLeft - 1];
    std::array<int, Columns + 1> places{};
    int n = placesFor(card, places);
    const int usual = ruleChoice(places, n, mayLeave);
    if (lookAhead == 0) return usual;
    if (mayLeave) places[n++] = -1;
    int best = usual, bestHome = playOnFrom(fromWaste, usual);
    for (int i = 0; i < n && bestHome < Cards; ++i) {
      if (places[i] == usual) continue;
      const int h = playOnFrom(fromWaste, places[i]);
      if (h > bestHome) best = places[i], bestHome = h;
    }
    return best;
  }
  int playOnFrom(bool fromWaste, int c) const {
    PlayOut o = *this;
    o.lookAhead = lookAhead - 1;
    return o.run(fromWaste, c);
  }
  // Plays on; the first step lays the waste's or terrace's top on column
  // `firstPlace` (-1: leaves it) when `firstFromWaste` says which.
  int run(int firstFromWaste = -1, int firstPlace = -1) {
    if (firstFromWaste >= 0) {
      if (firstFromWaste) {
        lay(waste, wasteLeft, firstPlace);
        if (firstPlace < 0 && !turn()) return home;
      } else {
        if (firstPlace < 0) return home;
        lay(terrace, terraceLeft, firstPlace);
      }
    }
    // Every position this line waits at plays out to what the line ends
    // with: they are kept for the play-outs that come by them again.
    WaitedPositions<2 * Cards + 2> waits(memo);
    for (;;) {
      settle();
      if (memo && (wasteLeft > 0 || stockLeft == 0)) {
        if (int known = 0; waits.known(key(), known)) return waits.ends(known);
      }
      if (stockLeft == 0 && wasteLeft == 0) {
        // Stock and waste spent: the terrace's cards may go onto the columns.
        if (terraceLeft == 0) return waits.ends(home);
        const int c = choose(false, true);
        if (c < 0) return waits.ends(home);
        lay(terrace, terraceLeft, c);
        continue;
      }
      if (wasteLeft > 0) {
        // After the redeal a card is turned only onto an empty waste.
        const int c = choose(true, phase == FirstPass || stockLeft == 0 ? phase == FirstPass : false);
        if (c >= 0) {
          lay(waste, wasteLeft, c);
          continue;
        }
      }
      if (!turn()) return waits.ends(home);
    }
  }
  // The next card turned, or the one redeal; false once no card can be turned.
  bool turn() {
    if (phase == SecondPass && wasteLeft > 0) return false;
    if (stockLeft > 0) {
      waste[wasteLeft++] = stock[--stockLeft];
      return true;
    }
    if (phase != FirstPass || wasteLeft == 0) return false;
    for (int i = 0; i < wasteLeft; ++i) stock[i] = waste[wasteLeft - 1 - i];
    stockLeft = wasteLeft;
    wasteLeft = 0;
    phase = SecondPass;
    return true;
  }
};

void readPile(const SearchState& s, int pile, std::array<std::int8_t, Cards>& into, int& left) {
  left = std::min(s.cardCount(pile), Cards);
  for (int k = 0; k < left; ++k) into[static_cast<std::size_t>(k)] = static_cast<std::int8_t>(plain(s.card(pile, k)));
}

}  // namespace

int terracePlayOutHome(int game, const SearchState& s, WastePlayOutMemo* memo) {
  if (game != TerraceGame) return 0;
  const GameDef& def = gameDef(game);
  if (s.pileCount() != def.pileCount) return 0;
  const int phase = s.passes(def.stockPile);
  if (phase < FirstPass || s.cardCount(def.foundations.first) == 0) return 0;
  PlayOut o;
  o.memo = memo;
  o.phase = phase;
  o.base = rankOf(plain(s.card(def.foundations.first, 0)));
  for (int f = 0; f < Foundations; ++f) {
    const int pile = def.foundations.first + f, n = s.cardCount(pile);
    o.suit[f] = static_cast<std::int8_t>(n > 0 ? suitOf(plain(s.card(pile, 0))) : -1);
    o.count[f] = static_cast<std::int8_t>(std::min(n, 13));
    o.home += n;
  }
  for (int c = 0; c < Columns; ++c) readPile(s, def.tableau.first + c, o.column[c], o.height[c]);
  readPile(s, def.stockPile, o.stock, o.stockLeft);
  readPile(s, def.waste.first, o.waste, o.wasteLeft);
  readPile(s, def.reserve.first, o.terrace, o.terraceLeft);
  return o.run();
}
