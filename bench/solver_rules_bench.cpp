/*
 * Times the solver on two numbered deals of a game with a cap on positions instead of a short time
 * limit, so the rate compares the cost of the same work. Deals are prepared as snapshot text
 * outside the timed loop, then solved in turn on every iteration.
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

// Positions per second over a fixed number of positions from the start of
// two deals: the same search every run, so two builds compare on equal work.
void solverFixedWork(benchmark::State& state, const char* game) {
  const int index = findGame(game);
  std::vector<std::string> deals;
  for (std::uint32_t n = 1; n <= 2; ++n) {
    OwnTable own(index);
    own.table().numberDecks(n);
    own.table().newDeal();
    deals.push_back(writeSnapshot(own.table()));
  }
  SolveBudget budget;
  // Far above what the position cap should need: if time ran out first, the amount of work would
  // depend on the machine's speed.
  budget.time = std::chrono::seconds(60);
  // Applies to each solve, so a run counts about 2 x 3 x 15000 = 90000 positions at most, fewer
  // when a search finishes early.
  budget.positions = 15000;
  std::int64_t positions = 0;
  for (auto _ : state)
    for (const std::string& deal : deals) positions += solvePosition(deal, true, budget).positions;
  state.counters["positions"] = benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
}

#define SOLVER_FIXED_WORK(name, game) \
  BENCHMARK_CAPTURE(solverFixedWork, name, game)->Unit(benchmark::kMillisecond)->Iterations(3)

SOLVER_FIXED_WORK(Klondike, "Klondike");
SOLVER_FIXED_WORK(Spider, "Spider");
SOLVER_FIXED_WORK(FortyThieves, "Forty Thieves");
SOLVER_FIXED_WORK(BakersDozen, "Baker's Dozen");
SOLVER_FIXED_WORK(MissMilligan, "Miss Milligan");
SOLVER_FIXED_WORK(MrsMop, "Mrs. Mop");
SOLVER_FIXED_WORK(Club, "Club");
SOLVER_FIXED_WORK(CurdsAndWhey, "Curds and Whey");
SOLVER_FIXED_WORK(WillOWisp, "Will-o-Wisp");

}  // namespace
