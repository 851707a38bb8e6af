#pragma once
#include <atomic>
#include <cstdint>

#include "engine/solver/search_state.h"

// Whether no line of play clears Idiot's table down to its four Aces from
// this position. Every card still to come is known, in the order the stock
// deals it, so every line is played out on a compact copy of the four piles,
// as far as `budget` positions allow; only a run through every line that
// wins none answers true. Once `stop` is set it soon gives up.
bool idiotCannotBeWon(const SearchState& state, std::int64_t budget, const std::atomic<bool>* stop = nullptr);

// A move of the four piles by the pile numbers of the table (the first
// tableau pile is 0): a discard from `from`, a card moved from `from` onto
// the empty pile `to`, or a deal; None where no win was found.
struct IdiotMove {
  enum Kind { None, Discard, Shift, Deal } kind = None;
  int from = -1, to = -1;
};

// The first move of a winning line from this position, found as
// idiotCannotBeWon plays lines out; None where none is found in `budget`
// positions.
IdiotMove idiotWinningMove(const SearchState& state, std::int64_t budget, const std::atomic<bool>* stop = nullptr);

// The budget a search gives each position it meets: the deal as dealt
// (nothing discarded, the stock full) stands for the whole deal, and is
// played out as far as a few seconds allow, to prove it lost at its start
// or to find the line that wins it; a later position gets a budget of a
// few milliseconds.
std::int64_t idiotPlayBudget(const SearchState& state);
