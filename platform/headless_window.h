#pragma once
#include <string>

#include "platform/bitmap.h"
#include "platform/window.h"

// A window without a screen: a front picture that records what the engine
// drew and how often it asked for a repaint.
class HeadlessWindow : public Window {
 public:
  HeadlessWindow(int width, int height) : front(width, height) {}
  Canvas& windowCanvas() override { return front.canvas(); }
  void invalidate() override { ++invalidations; }
  void setCaption(const std::string& c) override { caption = c; }
  void setTimerEnabled(bool on) override { timerOn = on; }
  bool timerEnabled() const override { return timerOn; }

  Bitmap front;
  int invalidations = 0;
  std::string caption;
  bool timerOn = false;
};
