#include "engine/solver/canonical_groups.h"

#include <array>

#include "games/game_def.h"

namespace {

enum Ranges : unsigned { Reserve = 1, Tableau = 2, Foundations = 4 };

// By game index. Games left at 0 keep every pile apart: their stocks deal
// onto the tableau pile by pile, or their piles have places of their own.
constexpr std::array<unsigned, GameCount> symmetricRanges = [] {
  std::array<unsigned, GameCount> r{};
  r[3] = Tableau | Foundations;             // Baker's Dozen
  r[6] = Tableau;                           // Calculation: waste piles any turned card may go on
  r[4] = Tableau | Foundations;             // Beleaguered Castle
  // Bouquet: one-card reserve piles that only give their card up, and a
  // tableau any card may start.
  r[5] = Reserve | Tableau | Foundations;
  // Demon: any emptied pile is refilled alike, and the base card read off
  // the first foundation never leaves it.
  r[10] = Tableau | Foundations;
  // Reno: an Ace goes onto any empty foundation. Not the tableau: a click
  // lays a King on the first Ace of the other colour it finds there.
  r[11] = Foundations;
  // Corners: the stock turns onto the waste only, and a card lifted off the
  // tableau is its top one, whether clicked or dragged, so any click lands
  // where a drag could too.
  r[9] = Tableau;
  r[12] = r[13] = r[14] = Tableau | Foundations;  // the Forty Thieves family
  r[20] = Tableau | Foundations;            // Klondike
  r[21] = Foundations;                      // Agnes I: the stock deals onto the tableau
  r[22] = Tableau | Foundations;            // Agnes II: the stock deals onto the reserve only
  r[27] = r[28] = Reserve | Tableau | Foundations;  // Seahaven Towers
  r[30] = Tableau | Foundations;            // Shamrocks
  // Scrooge: a click sends a card to the first building pile that fits it
  // best, but a drag reaches each of them, and the dealt columns only give
  // cards; the stock deals onto the cells by place.
  r[26] = Reserve | Tableau;
  r[31] = Tableau;                          // Curds and Whey
  r[33] = Tableau;                          // Mrs. Mop
  r[38] = r[39] = Tableau | Foundations;    // Sir Tommy, Strategy: piles that only wait
  r[40] = Tableau;                          // Sultan: one-card cells any card may fill
  return r;
}();

// Ranges alike within a wider range the stock treats pile by pile.
constexpr std::array<PileGroup, GameCount> partRanges = [] {
  std::array<PileGroup, GameCount> g{};
  // Corners: the foundations but the first, whose bottom card gives the
  // rank every empty one takes (and whose emptying ends the game).
  g[9] = {8, 10};
  g[34] = {4, 7};  // Scorpion: the columns the stock never deals onto
  return g;
}();

// Ranges alike but for one pile whose cards never change, which may be
// sorted in with them: two positions with the same words there differ only
// in the order of the others, as that pile's word is the same in both.
constexpr std::array<PileGroup, GameCount> oneFixedPileRanges = [] {
  std::array<PileGroup, GameCount> g{};
  // Sultan: the foundations, which no card leaves, all built up in suit from
  // what lies there; the centre pile 6 keeps its King of hearts alone, and
  // only it is passed over at the end.
  g[40] = {2, 10};
  return g;
}();

// Ranges the stock deals onto by place, in games where no redeal ever gathers
// cards back into it: once it is empty nothing tells their piles apart, and
// each replaces any narrower group within it.
constexpr std::array<PileGroup, GameCount> emptyStockRanges = [] {
  std::array<PileGroup, GameCount> g{};
  g[21] = {1, 7};  // Agnes I: the tableau
  g[22] = {1, 7};  // Agnes II: the reserve
  g[34] = {1, 7};  // Scorpion: all seven columns
  g[35] = {2, 11};  // Spider: the ten piles
  g[36] = {2, 8};  // Will-o-Wisp: the seven piles
  g[18] = {2, 5};  // Idiot: the four piles
  g[26] = {1, 4};  // Scrooge: the four cells
  return g;
}();

// Ranges the stock deals onto one card a pile, from the first pile on, in
// games where a deal stops when the stock runs out and nothing but that
// deal tells the piles apart (the same ranges and reasons as above).
constexpr std::array<PileGroup, GameCount> dealtAcrossRanges = [] {
  std::array<PileGroup, GameCount> g{};
  // Agnes I: the tableau. (Agnes II's reserve piles only give cards up, so
  // two of them never hold the same cards but empty, and ordering them
  // would join no positions.)
  g[21] = {1, 7};
  return g;
}();

bool flagsAlike(const GamePiles& p, int first, int last) {
  for (int i = first + 1; i <= last; ++i)
    if (p.dragMode[i] != p.dragMode[first] || p.buildRules[i] != p.buildRules[first] ||
        p.display[i] != p.display[first])
      return false;
  return true;
}

std::vector<PileGroup> groupsOf(int game, bool stockEmpty) {
  std::vector<PileGroup> groups;
  const GameDef& def = gameDef(game);
  const unsigned ranges = symmetricRanges[static_cast<size_t>(game)];
  auto add = [&](unsigned which, PileRange r) {
    if ((ranges & which) && r.first >= 0 && r.last > r.first && flagsAlike(*def.piles, r.first, r.last))
      groups.push_back({r.first, r.last});
  };
  add(Reserve, def.reserve);
  add(Tableau, def.tableau);
  add(Foundations, def.foundations);
  const PileGroup part = partRanges[static_cast<size_t>(game)];
  if (part.first >= 0 && part.last > part.first && flagsAlike(*def.piles, part.first, part.last)) groups.push_back(part);
  const PileGroup fixedIn = oneFixedPileRanges[static_cast<size_t>(game)];
  if (fixedIn.first >= 0 && fixedIn.last > fixedIn.first) groups.push_back(fixedIn);
  const PileGroup joined = emptyStockRanges[static_cast<size_t>(game)];
  if (stockEmpty && def.stockPile >= 0 && joined.first >= 0 && joined.last > joined.first &&
      flagsAlike(*def.piles, joined.first, joined.last)) {
    std::erase_if(groups, [&](PileGroup g) { return g.first >= joined.first && g.last <= joined.last; });
    groups.push_back(joined);
  }
  return groups;
}

struct GameGroups {
  int stock = -1;
  std::vector<PileGroup> held, emptied;
};

const GameGroups& gameGroups(int game) {
  static const std::array<GameGroups, GameCount> all = [] {
    std::array<GameGroups, GameCount> a;
    for (int g = 0; g < GameCount; ++g) {
      GameGroups& e = a[static_cast<size_t>(g)];
      e.held = groupsOf(g, false);
      e.emptied = groupsOf(g, true);
      if (e.emptied != e.held) e.stock = gameDef(g).stockPile;
    }
    return a;
  }();
  static const GameGroups none;
  return game >= 0 && game < GameCount ? all[static_cast<size_t>(game)] : none;
}

// By game index, from what each game's click, drop, automatic and end rules
// read. Left out: piles a redeal gathers back, foundations whose buried
// order is fixed anyway, and any pile a rule reads deeper (Corners reads its
// first foundation's bottom card).
constexpr std::array<PileGroup, GameCount> sinks = [] {
  std::array<PileGroup, GameCount> s{};
  s[0] = {7, 7};    // Accordion: the hidden discard pile, counted at the end
  s[6] = {6, 9};    // Calculation: foundations, built on their top card by any suit
  s[16] = {1, 1};   // Golf: the waste, built on by rank alone
  s[18] = {1, 1};   // Idiot: the hidden discard pile
  s[25] = {31, 31}; // Pyramid: the hidden discard pile
  s[38] = {6, 9};   // Sir Tommy: foundations, built up by any suit
  return s;
}();

}  // namespace

PileGroup sinkPiles(int game) {
  return game >= 0 && game < GameCount ? sinks[static_cast<size_t>(game)] : PileGroup{};
}

bool sinkTopPlays(int game) {
  // Idiot's discards are never looked at again, not even the last.
  return game != 18;
}

bool passesDecidePlay(int game) {
  switch (game) {
    case 7:   // Cat's Cradle: the phase
    case 13:  // Forty Thieves (w/ grace): the grace redeal
    case 24:  // Polyandry: the spread piles
    case 37:  // Flip-Flop: the one redeal
    case 40:  // Sultan: the redeal limit
    case 41:  // Terrace: the phase
      return true;
    default:
      return false;
  }
}

const std::vector<PileGroup>& canonicalGroups(int game, bool stockEmpty) {
  const GameGroups& g = gameGroups(game);
  return stockEmpty ? g.emptied : g.held;
}

int joiningStock(int game) { return gameGroups(game).stock; }

PileGroup undealtPiles(int game, int stockCount) {
  if (game < 0 || game >= GameCount) return {};
  const PileGroup range = dealtAcrossRanges[static_cast<size_t>(game)];
  // One pile left over is a group of one: nothing to order.
  if (range.first < 0 || stockCount <= 0 || range.first + stockCount >= range.last ||
      !flagsAlike(*gameDef(game).piles, range.first, range.last))
    return {};
  return {range.first + stockCount, range.last};
}
