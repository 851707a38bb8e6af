#include <QApplication>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/command_line.h"
#include "app/main_form.h"
#include "dialogs/dialog_set.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  {
    // --help and --version answer without opening a display.
    QCoreApplication probe(argc, argv);
    app::identifyApplication();
    if (const auto reply = commandLineReply(QCoreApplication::arguments())) {
      std::fputs(reply->toLocal8Bit().constData(), stdout);
      return 0;
    }
  }
  try {
    QApplication application(argc, argv);
    app::identifyApplication();
    auto form = std::make_unique<TSolvaneForm>();
    auto dialogs = std::make_unique<DialogSet>(form.get());
    form->show();
    const int result = QApplication::exec();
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
