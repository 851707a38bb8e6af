/*
 * Times solvePosition on the first four numbered deals of a game, each cut off by a time budget,
 * so a faster solver shows up as more positions, not as a shorter run. The deals are laid and
 * written to snapshot text before timing starts, and the timed loop works from that text alone.
 * Two sums run over all solves and become the counters.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "games/game_def.h"
#include "engine/solver/own_table.h"
#include "engine/solver/solver.h"

namespace {

// Positions the solver searches per second from the start of a few deals of
// a game, each deal given a short budget.
void solverPositions(benchmark::State& state, const char* game) {
  const int index = findGame(game);
  std::vector<std::string> deals;
  for (std::uint32_t n = 1; n <= 4; ++n) {
    // A fresh table for each deal; only its snapshot text outlives this pass.
    OwnTable own(index);
    own.table().numberDecks(n);
    own.table().newDeal();
    deals.push_back(writeSnapshot(own.table()));
  }
  SolveBudget budget;
  budget.time = std::chrono::milliseconds(250);
  std::int64_t positions = 0;
  double bytes = 0;
  for (auto _ : state)
    for (const std::string& deal : deals) {
      const SolveResult result = solvePosition(deal, true, budget);
      positions += result.positions;
      // Summed and divided once at the end, so long searches weigh more: 1000 bytes for 100
      // positions and 1000 for 300 give 2000 / 400 = 5, not the mean of 10 and 3.3.
      bytes += static_cast<double>(result.memoryBytes);
    }
  state.counters["positions"] = benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
  // What the search holds for each position tried: how far the memory budget goes.
  state.counters["bytes/position"] = bytes / static_cast<double>(positions > 0 ? positions : 1);
}

// The fixed count gives 2 x 4 = 8 solves, about 2 s of budget at most.
BENCHMARK_CAPTURE(solverPositions, Klondike, "Klondike")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(solverPositions, Demon, "Demon")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(solverPositions, AgnesII, "Agnes II")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(solverPositions, Spider, "Spider")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(solverPositions, Club, "Club")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(solverPositions, WillOWisp, "Will-o-Wisp")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(solverPositions, SeahavenTowers, "Seahaven Towers (wide)")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(solverPositions, Golf, "Golf")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(solverPositions, FortyThieves, "Forty Thieves")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(solverPositions, Pyramid, "Pyramid")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(solverPositions, BakersDozen, "Baker's Dozen")->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
