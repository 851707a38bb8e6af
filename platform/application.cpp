/*
 * Sends message boxes, beeps, minimising and help through callbacks kept as file-wide state. An
 * installed message handler comes before the screen, while minimising and help do nothing until a
 * hook is set.
 */
#include "platform/application.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "platform/message_box.h"

namespace app {
namespace {
MessageHandler messageHandler;
std::function<void()> minimizeHook;
std::function<void(const std::string&)> helpHook;
int beeps = 0;

}  // namespace

void identifyApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("Solvane"));
  QCoreApplication::setApplicationVersion(QStringLiteral(SOLVANE_VERSION));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Solvane"));
  QGuiApplication::setDesktopFileName(QStringLiteral(SOLVANE_APP_ID));
}

int messageBox(const std::string& text, const std::string& caption, unsigned flags) {
  if (messageHandler) return messageHandler({text, caption, flags});
  // Without an application object no widget can be built, so the text goes to stderr and the
  // answer is IdOk, even for a Yes/No question.
  if (!qApp) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return IdOk;
  }
  const auto box = makeMessageBox({text, caption, flags}, QApplication::activeWindow());
  switch (box->exec()) {
    case QMessageBox::Cancel: return IdCancel;
    case QMessageBox::Yes: return IdYes;
    case QMessageBox::No: return IdNo;
    default: return IdOk;
  }
}

void beep() {
  // Counted before the test below, so a beep silenced by a handler still shows in beepCount().
  ++beeps;
  if (!messageHandler && qApp) QApplication::beep();
}

void minimize() {
  if (minimizeHook) minimizeHook();
}

void terminate() {
  if (QCoreApplication::instance()) QCoreApplication::quit();
}

void helpContents() {
  if (helpHook) helpHook(std::string());
}

void helpJump(const std::string& keyword) {
  if (helpHook) helpHook(keyword);
}

void showException(const std::string& what) {
  if (qApp && !messageHandler) {
    QMessageBox::critical(nullptr, QStringLiteral("Solvane"), QString::fromStdString(what));
  } else {
    // Reached with a handler set or no application, so messageBox() ends at the handler or at
    // stderr and opens no window.
    messageBox(what, "Solvane", MbIconHand);
  }
}

void setMessageHandler(MessageHandler handler) { messageHandler = std::move(handler); }
int beepCount() { return beeps; }
void setMinimizeHook(std::function<void()> hook) { minimizeHook = std::move(hook); }
void setHelpHook(std::function<void(const std::string&)> hook) { helpHook = std::move(hook); }

}  // namespace app
