#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "cards/card.h"
#include "cards/card_sizes.h"
#include "cards/pile.h"
#include "cards/pile_factory.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "platform/headless_window.h"

namespace {

// A 1920 x 1200 window on a screen of `ratio` device pixels per pixel: the
// table is that many times larger in device pixels.
struct TableSize {
  explicit TableSize(int ratio) : width(1920 * ratio), height(1200 * ratio) {}
  int width, height;
};

// A green table with the largest design card (entry 18) and a white drag
// image strip.
void setUpLargeTable(CardTable& table, int width, int height) {
  table.tableWidth = width;
  table.tableHeight = height + 41;
  const CardSize design = designCardSize(18);
  table.cardWidth = design.width * width / 640;
  table.cardHeight = design.height * height / 480;
  table.backBuffer.setSize(width, height);
  table.columnStrip.setSize(table.cardWidth, height);
  table.backBuffer.canvas().brushColor = TableGreen;
  table.backBuffer.canvas().fillRect({0, 0, width, height});
  table.columnStrip.canvas().brushColor = 0xFFFFFF;
  table.columnStrip.canvas().fillRect({0, 0, table.cardWidth, height});
}

// One mouse move of a drag with the largest design card (entry 18, 90 x 120)
// on a 1920 x 1200 window: the image is copied to the window and only the
// two bands it uncovered are restored from the table picture. `run` cards
// fanned 22 pixels apart make the image longer; the second argument is the
// screen's pixel ratio (the pointer moves as far in the window's pixels).
void dragMove(benchmark::State& state) {
  const int run = static_cast<int>(state.range(0));
  const int ratio = static_cast<int>(state.range(1));
  const TableSize size(ratio);
  const int width = size.width, height = size.height;
  HeadlessWindow window(width, height);
  setMainWindow(&window);
  CardTable table(1, 64);
  cardTable = &table;
  setUpLargeTable(table, width, height);

  Move* drag = newMove(MoveCards, nullptr, nullptr, run);
  drag->image = &table.columnStrip;
  drag->extent = table.cardHeight + (run - 1) * 22 * ratio;
  table.drag = drag;

  long long touched = 0;
  window.front.canvas().onChange = [&](const TRect& r) { touched += static_cast<long long>(r.width()) * r.height(); };
  int x = 300 * ratio, y = 200 * ratio, dx = 7 * ratio, dy = 5 * ratio;
  const long long allocatedBefore = allocationCount();
  for (auto _ : state) {
    x += dx;
    y += dy;
    if (x < 0 || x + table.cardWidth > width) dx = -dx;
    if (y < 0 || y + drag->extent > height) dy = -dy;
    table.dragTo(x, y);
  }
  const double moves = static_cast<double>(state.iterations());
  state.counters["allocs/move"] = static_cast<double>(allocationCount() - allocatedBefore) / moves;
  state.counters["pixels/move"] = static_cast<double>(touched) / moves;
  state.counters["image pixels"] = static_cast<double>(table.cardWidth) * drag->extent;

  table.drag = nullptr;
  freeChain(drag);
  cardTable = nullptr;
  setMainWindow(nullptr);
}
BENCHMARK(dragMove)->ArgsProduct({{1, 13}, {1, 2}})->ArgNames({"run", "ratio"})->Unit(benchmark::kMicrosecond);

// One mouse move of a one-card drag over a pile that takes it, with the drop
// target outlined, on the same 1920 x 1200 table. Arg 0: the drag stays over
// the pile (the rule is asked once, each move repairs the outline where the
// image uncovered it); arg 1: it leaves and enters the pile every 8 moves
// (each entry asks the rule and draws the whole outline, each exit removes it).
void dragOverTarget(benchmark::State& state) {
  const bool crossing = state.range(0) != 0;
  const TableSize size(1);
  HeadlessWindow window(size.width, size.height);
  setMainWindow(&window);
  CardTable table(1, 64);
  cardTable = &table;
  setUpLargeTable(table, size.width, size.height);
  Pile* home = makePile('P', 800, 400);
  table.addPile(home);
  table.computeOverlaps();
  table.callbacks.checkDrop = [](Move* m) { return m; };

  Move* drag = newMove(MoveCards, nullptr, nullptr, 1);
  drag->image = &table.columnStrip;
  drag->extent = table.cardHeight;
  table.drag = drag;

  long long touched = 0;
  window.front.canvas().onChange = [&](const TRect& r) { touched += static_cast<long long>(r.width()) * r.height(); };
  int step = 0;
  const long long allocatedBefore = allocationCount();
  for (auto _ : state) {
    const int phase = step++ % 16;
    const int wiggle = (phase < 8 ? phase : 16 - phase) * 5;
    const int away = crossing && phase >= 8 ? 2 * table.cardWidth : 0;
    table.dragTo(800 + wiggle + away, 400 + wiggle / 2);
  }
  const double moves = static_cast<double>(state.iterations());
  state.counters["allocs/move"] = static_cast<double>(allocationCount() - allocatedBefore) / moves;
  state.counters["pixels/move"] = static_cast<double>(touched) / moves;

  table.drag = nullptr;
  freeChain(drag);
  cardTable = nullptr;
  setMainWindow(nullptr);
}
BENCHMARK(dragOverTarget)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
