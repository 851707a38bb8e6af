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
};

// The window the engine talks to; null when there is none.
Window* mainWindow();
void setMainWindow(Window* window);
