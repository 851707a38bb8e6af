#pragma once
#include <atomic>
#include <cstdint>

#include "engine/solver/search_state.h"

// Strategy: until the stock is spent each turned card goes onto one of the
// eight tableau piles (an Ace home), and then the piles play out to the
// foundations, each card only from the top of its pile and only onto the
// next lower card of its suit. A card therefore waits for every card above
// it on its pile and for the lower cards of its suit; the table clears
// exactly when these waits never run round in a circle.

// Cheap checks that a position is lost whatever is played.
bool strategyCardHasNoPile(int game, const SearchState& s);
bool strategyPilesStick(int game, const SearchState& s);

// What playing every placement of the cards still to come gives.
struct StrategyPlayOut {
  enum Outcome { Cleared, Stuck, OutOfBudget };
  Outcome outcome = OutOfBudget;
  // For Cleared: the tableau pile the waste's card goes onto first on a
  // line that clears the table (-1 where the waste is empty).
  int firstPile = -1;
};

// Plays the placements of the cards to come, the waste's first and then
// the stock's from the top, as far as `budget` model positions allow. With
// `prove` it goes on through every placement, and only a run through all
// of them that clears nothing answers Stuck; without, it gives up sooner,
// having only looked for a line that clears. Once `stop` is set it soon
// gives up.
StrategyPlayOut playStrategyOut(const SearchState& s, std::int64_t budget, bool prove,
                                const std::atomic<bool>* stop = nullptr);

// Whether no line of play clears the table: the cheap checks, then the
// search over the orders home, then, where that runs out of budget, the
// play-out.
bool strategyCannotBeWon(int game, const SearchState& s, std::int64_t budget, const std::atomic<bool>* stop = nullptr);

// The budget a search gives each position it meets to prove it lost: kept
// small, since the search meets many and proves most losses with little.
inline constexpr std::int64_t StrategyPlayBudget = std::int64_t{1} << 14;
// The budget for looking for a line that clears the table, which lets the
// search take that line alone.
inline constexpr std::int64_t StrategyWinBudget = std::int64_t{1} << 20;
