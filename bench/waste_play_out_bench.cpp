#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/card_table.h"
#include "engine/solver/own_table.h"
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

}  // namespace
