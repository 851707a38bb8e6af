#pragma once
#include <functional>
#include <string>

// The application services the program asks of its platform: message
// boxes, the beep, minimising, ending and help.
namespace app {

enum MessageFlags : unsigned {
  MbOk = 0x0,
  MbOkCancel = 0x1,
  MbYesNo = 0x4,
  MbIconHand = 0x10,
  MbIconQuestion = 0x20,
  MbIconExclamation = 0x30,
  MbIconAsterisk = 0x40,
};
enum MessageResult : int { IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7 };

struct MessageRequest {
  std::string text;
  std::string caption;
  unsigned flags = 0;
};

// Names the program to Qt and the desktop: name, version, and the desktop
// file name, which the window reports so the desktop shows its entry's icon.
void identifyApplication();

// Shows a modal message box and returns the button pressed.
int messageBox(const std::string& text, const std::string& caption, unsigned flags);
void beep();
void minimize();
void terminate();
// Opens the help at its contents, or at one game's topic.
void helpContents();
void helpJump(const std::string& keyword);
void showException(const std::string& what);

// Test seam: while set, message boxes go to the handler instead of the screen
// and beeps are counted, so a test can answer them and see what was said.
using MessageHandler = std::function<int(const MessageRequest&)>;
void setMessageHandler(MessageHandler handler);
int beepCount();
// Hooks the main window installs for minimise and help.
void setMinimizeHook(std::function<void()> hook);
void setHelpHook(std::function<void(const std::string& keyword)> hook);

}  // namespace app
