#pragma once
#include <array>
#include <atomic>
#include <cstdint>

#include "engine/solver/search_state.h"

// Strategy: once the stock is spent the piles give their cards up from the
// top, so the table clears exactly when there is an order of sending the
// cards home (each suit up from the Ace) in which every pile gives up its
// cards last laid first. This looks for such an order rather than for the
// placements: for a given order the best pile for each card to come is
// plain, so the search runs over the orders alone.
struct StrategyHomeOrder {
  enum Outcome { Found, None, OutOfBudget };
  Outcome outcome = OutOfBudget;
  // For Found: the tableau pile (0 for the first) each card to come goes
  // onto, in the order they come (the waste's first, then the stock's from
  // the top, Aces left out), on a line that clears the table.
  std::array<std::int8_t, 52> piles{};
  int toCome = 0;
};

// Whether the cards of the position, those on the piles as they lie and
// those to come on whatever piles suit them, can go home in some order:
// None only once every order has been tried, and then no line of play
// clears the table. Gives up after `budget` steps, or soon after `stop` is
// set.
StrategyHomeOrder strategyHomeOrder(const SearchState& s, std::int64_t budget,
                                    const std::atomic<bool>* stop = nullptr);

// The budget a search gives each position it meets to settle it this way.
inline constexpr std::int64_t StrategyHomeOrderBudget = std::int64_t{1} << 16;
