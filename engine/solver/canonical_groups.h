#pragma once
#include <vector>

// A range of piles (inclusive) that play exactly alike wherever they lie, so
// that two positions differing only in their order are one position.
struct PileGroup {
  int first = -1, last = -1;
  bool operator==(const PileGroup&) const = default;
};

// The game's interchangeable ranges: those whose rules never tell their piles
// apart (no stock deals onto them one by one, no grid, no neighbours), and only
// where every pile of the range carries the same flags. With `stockEmpty`,
// the ranges once the stock pile holds no card: the piles it dealt onto by
// place join where nothing can refill it.
const std::vector<PileGroup>& canonicalGroups(int game, bool stockEmpty = false);

// The stock pile whose emptying joins more piles (see canonicalGroups), or -1
// where the ranges stay the same either way.
int joiningStock(int game);

// Where the stock deals one card onto each pile of a range in turn until it
// runs out: with `stockCount` cards left, fewer than the range has piles,
// the piles past the last it reaches are never dealt onto again, and where
// nothing else tells them apart they are interchangeable. An empty range
// where that does not hold (or the game is not one of these).
PileGroup undealtPiles(int game, int stockCount);

// Whether the game's rules read the piles' passes (a phase, a redeal limit);
// elsewhere passes only tally the cards redealt, and positions that differ
// in the tally alone play alike.
bool passesDecidePlay(int game);

// The piles no card ever leaves again and whose rules read only their top
// card and their count (a discard pile, a waste nothing is taken back from):
// the cards buried in them may lie in any order and the game plays on alike.
// An empty range where the game has none.
PileGroup sinkPiles(int game);

// Whether a rule reads the top card of the game's sink piles; where none
// does (a hidden discard pile), only their count plays on.
bool sinkTopPlays(int game);
