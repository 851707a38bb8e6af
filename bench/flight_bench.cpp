#include <benchmark/benchmark.h>

#include <deque>
#include <utility>

#include "allocation_count.h"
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

// One card flying corner to corner and back across a 1920 x 1200 window with
// the largest design card (entry 18), on a screen of `ratio` device pixels
// per pixel (the table is that many times larger in device pixels).
class FlightTable {
 public:
  explicit FlightTable(int ratio = 1)
      : width(1920 * ratio), height(1200 * ratio), window(width, height), table(1, 64) {
    setMainWindow(&window);
    cardTable = &table;
    table.relayout(width, height + 41);
    const CardSize design = designCardSize(18);
    table.cardWidth = design.width * width / 640;
    table.cardHeight = design.height * height / 480;
    table.renderer->prepare(table.cardWidth, table.cardHeight, 55);
    from = makePile('P', 10, 10);
    to = makePile('P', width - table.cardWidth - 10, height - table.cardHeight - 10);
    table.addPile(from);
    table.addPile(to);
    from->push(&cards.emplace_back(0, 2));
    table.computeOverlaps();
    table.redrawAll();
  }
  ~FlightTable() {
    table.reset();
    cardTable = nullptr;
    setMainWindow(nullptr);
  }
  FlightTable(const FlightTable&) = delete;
  FlightTable& operator=(const FlightTable&) = delete;

  // Sends the card back the other way once it has landed.
  void keepFlying() {
    if (table.animating) return;
    table.history->clear();
    Move* m = newMove(MoveCards, from, to, 1);
    m->cards[0] = from->popPlanned();
    to->pushPlanned(m->cards[0]);
    table.history->push(table.animator->enqueueChain(window.windowCanvas(), m));
    std::swap(from, to);
  }
  double cardPixels() const { return static_cast<double>(table.cardWidth) * table.cardHeight; }

  const int width, height;
  HeadlessWindow window;
  CardTable table;
  std::deque<Card> cards;
  Pile* from = nullptr;
  Pile* to = nullptr;
};

// Every timer tick copies the card and two bands to the window; only lifting
// and landing redraw the table picture.
void cardFlight(benchmark::State& state) {
  FlightTable f;
  long long touched = 0;
  f.window.front.canvas().onChange = [&](const TRect& r) { touched += static_cast<long long>(r.width()) * r.height(); };
  long long ticks = 0;
  for (auto _ : state) {
    if (!f.table.animating) {
      state.PauseTiming();
      f.keepFlying();
      state.ResumeTiming();
    }
    f.table.animator->tick(f.window.windowCanvas());
    ++ticks;
  }
  state.counters["pixels/tick"] = static_cast<double>(touched) / static_cast<double>(ticks);
  state.counters["card pixels"] = f.cardPixels();
}
BENCHMARK(cardFlight)->Unit(benchmark::kMicrosecond);

// One display frame between two ticks (three of them, at 16 ms of a 50 ms
// tick): the card on its way and what it uncovered since the last frame. The
// ticks themselves are not timed. The argument is the screen's pixel ratio.
void cardFlightFrame(benchmark::State& state) {
  FlightTable f(static_cast<int>(state.range(0)));
  long long touched = 0;
  f.window.front.canvas().onChange = [&](const TRect& r) { touched += static_cast<long long>(r.width()) * r.height(); };
  long long frames = 0, untimed = 0, allocatedUntimed = 0;
  const long long allocatedBefore = allocationCount();
  int frame = 3;
  for (auto _ : state) {
    if (++frame == 4) {
      state.PauseTiming();
      const long long before = touched, allocated = allocationCount();
      f.keepFlying();
      f.table.animator->tick(f.window.windowCanvas());
      untimed += touched - before;
      allocatedUntimed += allocationCount() - allocated;
      frame = 1;
      state.ResumeTiming();
    }
    f.table.animator->drawBetweenTicks(f.window.windowCanvas(), 0.32 * frame);
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(allocationCount() - allocatedBefore - allocatedUntimed) / static_cast<double>(frames);
  state.counters["pixels/frame"] = static_cast<double>(touched - untimed) / static_cast<double>(frames);
  state.counters["card pixels"] = f.cardPixels();
}
BENCHMARK(cardFlightFrame)->Arg(1)->Arg(2)->ArgName("ratio")->Unit(benchmark::kMicrosecond);

}  // namespace
