#include <QApplication>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/command_line.h"
#include "app/main_form.h"
#include "app/solve_command.h"
#include "app/quit_signals.h"
#include "app/single_instance.h"
#include "dialogs/dialog_set.h"
#include "persist/settings_file.h"
#include "platform/application.h"
#include "rules/end_of_game.h"

int main(int argc, char** argv) {
  // Solving and the census need no window system and no settings.
  if (const auto status = runSolveCommand(argc, argv)) return *status;
  CommandLine commandLine;
  {
    // --help, --version and a mistaken option answer without opening a display.
    QCoreApplication probe(argc, argv);
    app::identifyApplication();
    if (const auto reply = commandLineReply(QCoreApplication::arguments())) {
      std::fputs(reply->toLocal8Bit().constData(), stdout);
      return 0;
    }
    commandLine = readCommandLine(QCoreApplication::arguments());
    if (commandLine.exitCode) {
      std::fputs(commandLine.message.toLocal8Bit().constData(), stderr);
      return *commandLine.exitCode;
    }
  }
  try {
    QApplication application(argc, argv);
    app::identifyApplication();
    // From here on a stop signal ends the program through the event loop,
    // as Quit does, however early it comes.
    QuitSignals quitSignals([] { app::terminate(); });
    SingleInstance instance(QString::fromStdString(settingsDirectory()));
    if (!settingsDirectory().empty() && !instance.claim()) {
      std::fputs("Solvane is already running; its window was brought to the front.\n", stderr);
      return 0;
    }
    auto form = std::make_unique<TSolvaneForm>(commandLine.start);
    QObject::connect(&instance, &SingleInstance::frontRequested, form.get(), [window = form.get()] {
      if (window->isMinimized()) window->showNormal();
      window->raise();
      window->activateWindow();
    });
    // A later start waits until the table is on screen; the dialogs are
    // made when one is first wanted (a lost deal shows one too).
    std::unique_ptr<DialogSet> dialogs;
    form->afterFirstPaint = [&] { instance.answerLaterStarts(); };
    form->makeDialogs = [&] {
      if (!dialogs) dialogs = std::make_unique<DialogSet>(form.get());
    };
    showLossDialog = &TSolvaneForm::showLossMakingDialogs;
    form->show();
    const int result = QApplication::exec();
    showLossDialog = &showLossMessageBox;
    dialogs.reset();
    form.reset();
    return result;
  } catch (const std::exception& e) {
    app::showException(e.what());
  } catch (...) {
    app::showException("Unknown error");
  }
  return 1;
}
