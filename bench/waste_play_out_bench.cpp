#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "engine/solver/own_table.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/search_state.h"
#include "engine/solver/waste_play_out.h"
#include "games/game_def.h"

namespace {

// One play-out from the start of a few deals, where the whole stock is
// still to come and looking ahead costs most: what the search pays for each
// position it weighs early on.
void wastePlayOut(benchmark::State& state, const char* game) {
  const int index = findGame(game);
  std::vector<SearchState> starts;
  for (std::uint32_t n = 40; n <= 43; ++n) {
    OwnTable own(index);
    own.table().numberDecks(n);
    own.table().newDeal();
    starts.push_back(SearchState::capture(own.table()));
  }
  for (auto _ : state)
    for (const SearchState& s : starts) benchmark::DoNotOptimize(wastePlayOutHome(index, s));
}

BENCHMARK_CAPTURE(wastePlayOut, Calculation, "Calculation")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wastePlayOut, SirTommy, "Sir Tommy")->Unit(benchmark::kMillisecond);

// A deal's start and every position one move on, weighed as the search
// weighs a position it tries and then its moves: with a memo (fresh each
// round, as for a new search) or without.
void wastePlayOutOfMoves(benchmark::State& state, const char* game, bool withMemo) {
  const int index = findGame(game);
  std::vector<SearchState> positions;
  for (std::uint32_t n = 40; n <= 43; ++n) {
    OwnTable own(index);
    own.table().numberDecks(n);
    own.table().newDeal();
    CardPool pool(own.table());
    positions.push_back(SearchState::capture(own.table()));
    for (const PositionMove& m : listMoves(own.table(), pool)) positions.push_back(m.after);
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto memo = withMemo ? std::make_unique<WastePlayOutMemo>() : nullptr;
    state.ResumeTiming();
    for (const SearchState& s : positions) benchmark::DoNotOptimize(wastePlayOutHome(index, s, memo.get()));
  }
}

BENCHMARK_CAPTURE(wastePlayOutOfMoves, SirTommy, "Sir Tommy", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wastePlayOutOfMoves, SirTommyMemo, "Sir Tommy", true)->Unit(benchmark::kMillisecond);

}  // namespace
