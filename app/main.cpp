#include <QApplication>
#include <exception>
#include <memory>

#include "app/command_line.h"
#include "app/main_form.h"
#include "dialogs/dialog_set.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  if (const auto status = runCommandLine(argc, argv)) return *status;
  try {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Solvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Solvane"));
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
