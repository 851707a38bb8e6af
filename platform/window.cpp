#include "platform/window.h"

namespace {
Window* currentWindow = nullptr;
}

Window* mainWindow() { return currentWindow; }
void setMainWindow(Window* window) { currentWindow = window; }
