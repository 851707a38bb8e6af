#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/card_table.h"
#include "engine/solver/own_table.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/search_state.h"
#include "engine/solver/terrace_play_out.h"
#include "engine/solver/waste_play_out.h"
#include "games/game_def.h"

namespace {

// One play-out from each choice of base of the first deals, where the whole
// stock is still to come and looking ahead costs most (a memo for each
// deal, as a search keeps one); the counter gives
// the cards the best choice of each deal takes home, on average.
void terracePlayOut(benchmark::State& state) {
  const int index = findGame("Terrace");
  std::vector<std::vector<SearchState>> choices;
  for (std::uint32_t n = 1; n <= 10; ++n) {
    OwnTable own(index);
    own.table().numberDecks(n);
    own.table().newDeal();
    CardPool pool(own.table());
    choices.emplace_back();
    for (const PositionMove& m : listMoves(own.table(), pool)) choices.back().push_back(m.after);
  }
  int home = 0;
  for (auto _ : state) {
    home = 0;
    for (const auto& deal : choices) {
      state.PauseTiming();
      auto memo = std::make_unique<WastePlayOutMemo>();
      state.ResumeTiming();
      int best = 0;
      for (const SearchState& s : deal) best = std::max(best, terracePlayOutHome(index, s, memo.get()));
      home += best;
    }
  }
  state.counters["home"] = home / static_cast<double>(choices.size());
}

BENCHMARK(terracePlayOut)->Unit(benchmark::kMillisecond);

}  // namespace
