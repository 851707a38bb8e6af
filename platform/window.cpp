#include "platform/window.h"

namespace {
// Per thread: a table on another thread has no window to draw on.
thread_local Window* currentWindow = nullptr;
}

Window* mainWindow() { return currentWindow; }
void setMainWindow(Window* window) { currentWindow = window; }
