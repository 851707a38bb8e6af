#pragma once
#include <string>

class Canvas;

// What the engine needs of the main window: its canvas (drawing on it shows at
// once), invalidation (a full repaint from the table picture), the caption and
// the flight timer. The main form implements it; tests can use HeadlessWindow.
class Window {
 public:
  virtual ~Window() = default;
  virtual Canvas& windowCanvas() = 0;
  virtual void invalidate() = 0;
  virtual void setCaption(const std::string& caption) = 0;
  virtual void setTimerEnabled(bool on) = 0;
  virtual bool timerEnabled() const = 0;
  // The screen's device pixels per pixel the desktop counts: the engine draws
  // and lays out in device pixels, the window's size is kept in the other.
  virtual double pixelRatio() const { return 1.0; }
};

// `devicePixels` of the main window as the desktop counts them, and back
// (rounded; the same number when there is no window). Lengths the table fixes
// in pixels (a text's size, a fan's widest step) are the desktop's.
int desktopPixels(int devicePixels);
int devicePixels(int desktopPixels);

// The window the engine talks to; null when there is none.
Window* mainWindow();
void setMainWindow(Window* window);
