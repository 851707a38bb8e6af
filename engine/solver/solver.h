#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/solver/position_moves.h"
#include "engine/solver/promise.h"
#include "engine/solver/search_plan.h"

// How much a search may spend before it gives up with Unknown.
struct SolveBudget {
  std::chrono::milliseconds time{5000};
  std::size_t memoryBytes = std::size_t{256} << 20;
  // Positions to try at most: the same search on any machine.
  std::int64_t positions = std::numeric_limits<std::int64_t>::max();
};

enum class Verdict {
  Won,      // `moves` wins the deal from the position
  Lost,     // every position the player can reach was tried; none wins
  Unknown,  // the budget ran out (or the search was cancelled) first
};

struct SolveResult {
  Verdict verdict = Verdict::Unknown;
  std::vector<PlayerAction> moves;  // for Won: the actions, in order, from the position
  std::int64_t positions = 0;  // positions searched
  double seconds = 0;
  std::size_t memoryBytes = 0;  // the most the search held at once, as the budget counts it
  bool cancelled = false;
};

// The verdict as the window and the command line word it.
const char* verdictText(Verdict verdict);

// Searches from a position written by writeSnapshot for a way to win it,
// in the order its game is searched best in (searchPlan), never visiting a
// position twice (positions with interchangeable piles swapped
// count as one). Works on a table of its own on the calling thread, so it
// can run on any thread; shares nothing with any other table. `autoMove` is
// the AutoMove option the moves are made with. Setting `cancel` stops it
// within one position's work.
SolveResult solvePosition(const std::string& snapshot, bool autoMove, const SolveBudget& budget,
                          const std::atomic<bool>* cancel = nullptr);
// The same in the order given rather than the game's own, to weigh one
// order against another.
SolveResult solvePositionInOrder(const std::string& snapshot, bool autoMove, const SolveBudget& budget,
                                 SearchOrder order, const std::atomic<bool>* cancel = nullptr);
