#include <benchmark/benchmark.h>

#include <deque>
#include <utility>

#include "cards/card.h"
#include "cards/card_renderer.h"
#include "cards/card_sizes.h"
#include "cards/pile.h"
#include "cards/pile_factory.h"
#include "engine/animator.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/move.h"
#include "platform/headless_window.h"

namespace {

// One card flying corner to corner and back across a 1920 x 1200 table with
// the largest design card (entry 18): every timer tick copies the card and
// two bands to the window; only lifting and landing redraw the table picture.
void cardFlight(benchmark::State& state) {
  constexpr int width = 1920, height = 1200;
  HeadlessWindow window(width, height);
  setMainWindow(&window);
  CardTable table(1, 64);
  cardTable = &table;
  table.relayout(width, height + 41);
  const CardSize design = designCardSize(18);
  table.cardWidth = design.width * width / 640;
  table.cardHeight = design.height * height / 480;
  table.renderer->prepare(table.cardWidth, table.cardHeight, 55);

  Pile* near = makePile('P', 10, 10);
  Pile* far = makePile('P', width - table.cardWidth - 10, height - table.cardHeight - 10);
  table.addPile(near);
  table.addPile(far);
  std::deque<Card> cards;
  near->push(&cards.emplace_back(0, 2));
  table.computeOverlaps();
  table.redrawAll();

  long long touched = 0;
  window.front.canvas().onChange = [&](const TRect& r) { touched += static_cast<long long>(r.width()) * r.height(); };
  long long ticks = 0;
  Pile* from = near;
  Pile* to = far;
  for (auto _ : state) {
    if (!table.animating) {
      state.PauseTiming();
      table.history->clear();
      Move* m = newMove(MoveCards, from, to, 1);
      m->cards[0] = from->popPlanned();
      to->pushPlanned(m->cards[0]);
      table.history->push(table.animator->enqueueChain(window.windowCanvas(), m));
      std::swap(from, to);
      state.ResumeTiming();
    }
    table.animator->tick(window.windowCanvas());
    ++ticks;
  }
  state.counters["pixels/tick"] = static_cast<double>(touched) / static_cast<double>(ticks);
  state.counters["card pixels"] = static_cast<double>(table.cardWidth) * table.cardHeight;

  table.reset();
  cardTable = nullptr;
  setMainWindow(nullptr);
}
BENCHMARK(cardFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
