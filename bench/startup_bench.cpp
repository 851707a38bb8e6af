#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/main_form.h"
#include "cards/card_renderer.h"
#include "persist/settings_file.h"

namespace {

// The main window opening as the program starts on its first run: the
// settings written and read, Pyramid selected and its cards rendered for the
// 640 x 521 window, the first deal laid and drawn; then closed again.
void openMainWindow(benchmark::State& state) {
  QTemporaryDir folder;
  setSettingsDirectory(folder.path().toStdString());
  for (auto _ : state) {
    TSolvaneForm form;
    form.flushPaint();
  }
  setSettingsDirectory({});
}
BENCHMARK(openMainWindow)->Unit(benchmark::kMillisecond);

// Rendering every face, the back, the empty mark and the shuffle card for one
// card size, as a game selection or a resize does: the classic 71 x 96, the
// largest design card, and that card on 1280 x 1000 and 1920 x 1200 windows.
void prepareCards(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  CardRenderer renderer;
  // Pictures are rendered when first asked for: ask for every one.
  auto renderAll = [&renderer] {
    for (int i = 0; i < CardRenderer::SlotCount; ++i) benchmark::DoNotOptimize(renderer.slot(i));
  };
  renderer.prepare(width, height, 55);
  renderAll();  // the design-size pictures decoded once, as the program keeps them
  for (auto _ : state) {
    renderer.release();
    renderer.prepare(width, height, 55);
    renderAll();
  }
}
BENCHMARK(prepareCards)->Args({71, 96})->Args({90, 120})->Args({142, 183})->Args({213, 231})->Unit(benchmark::kMillisecond);

}  // namespace
