#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "allocation_count.h"
#include "app/window_picture.h"
#include "engine/card_table.h"
#include "platform/bitmap.h"

namespace {

// One display frame of a drag as it reaches the screen: the window's
// rectangle that changed (the largest design card on a 1920 x 1200 window,
// 270 x 360, and the bands a 7 x 5 pixel move uncovered) painted from the
// pictures into a backing store of `screen` device pixels per pixel, half of
// it from the overlay. With a picture ratio of 1 the table is drawn in window
// pixels and the painter scales it up; with the screen's ratio it is drawn in
// device pixels and copied one to one.
void windowPaint(benchmark::State& state) {
  const int pictureRatio = static_cast<int>(state.range(0));
  const int screen = static_cast<int>(state.range(1));
  constexpr int width = 1920, height = 1200;
  QImage store(width * screen, height * screen, QImage::Format_RGB32);
  store.setDevicePixelRatio(screen);
  Bitmap table(width * pictureRatio, height * pictureRatio);
  table.canvas().brushColor = TableGreen;
  table.canvas().fillRect({0, 0, table.width(), table.height()});
  WindowPicture picture;
  picture.setSize(width, height, pictureRatio);
  Canvas& overlay = picture.canvas();
  overlay.brushColor = 0xFFFFFF;
  overlay.fillRect({600 * pictureRatio, 400 * pictureRatio, 740 * pictureRatio, 765 * pictureRatio});

  QPainter painter(&store);
  int step = 0;
  const long long allocatedBefore = allocationCount();
  for (auto _ : state) {
    const int shift = (step++ % 8) * 7;
    picture.paint(painter, QRect(460 + shift, 400, 277, 365), &table);
  }
  state.counters["allocs/frame"] =
      static_cast<double>(allocationCount() - allocatedBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(windowPaint)
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({2, 2})
    ->ArgNames({"picture", "screen"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
