/*
 * Keeps one window pointer per thread and converts lengths by that window's pixel ratio, so a
 * thread that set none gets its lengths back unchanged.
 */
#include "platform/window.h"

#include <cmath>

namespace {
// Per thread: a table on another thread has no window to draw on.
thread_local Window* currentWindow = nullptr;
}

Window* mainWindow() { return currentWindow; }
void setMainWindow(Window* window) { currentWindow = window; }

int devicePixels(int desktopPixels) {
  const double ratio = currentWindow ? currentWindow->pixelRatio() : 1.0;
  if (ratio == 1.0 || ratio <= 0) return desktopPixels;
  // At ratio 1.5, 5 desktop pixels make 7.5, which rounds to 8.
  return static_cast<int>(std::lround(desktopPixels * ratio));
}

int desktopPixels(int devicePixels) {
  const double ratio = currentWindow ? currentWindow->pixelRatio() : 1.0;
  if (ratio == 1.0 || ratio <= 0) return devicePixels;
  return static_cast<int>(std::lround(devicePixels / ratio));
}
