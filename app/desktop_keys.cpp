/*
 * Gives existing menu items extra shortcuts and adds two actions of its own, one on the window and
 * one in the Help menu. The form's menu has to be built before the call, because the items are
 * looked up by name and used at once.
 */
#include "app/desktop_keys.h"

#include <QAction>
#include <QMenu>

#include "app/keys_dialog.h"
#include "app/main_form.h"

void addDesktopKeys(TSolvaneForm& form) {
  form.findItem("QuitMItm")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  form.findItem("HowMItm")->setShortcut(QKeySequence(Qt::Key_F1));
  // Ctrl+A stays first: it is the one the menu shows.
  form.findItem("RedoMItm")->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_A),
                                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                          QKeySequence(Qt::CTRL | Qt::Key_Y)});

  // Not a menu item: the window answers F11 itself, as its Escape.
  auto* fullScreen = new QAction(QStringLiteral("Full Screen"), &form);
  fullScreen->setObjectName(QStringLiteral("FullScreenAct"));
  fullScreen->setShortcut(QKeySequence(Qt::Key_F11));
  // The exclusive or flips only the full-screen bit, so a maximised window is still maximised
  // afterwards.
  QObject::connect(fullScreen, &QAction::triggered, &form,
                   [&form] { form.setWindowState(form.windowState() ^ Qt::WindowFullScreen); });
  // Being among the window's own actions makes the key work without a menu item and lets TKeysDlg
  // list it.
  form.addAction(fullScreen);

  QMenu* help = form.findChild<QMenu*>(QStringLiteral("HelpMItm"));
  auto* keys = new QAction(QStringLiteral("&Keyboard Shortcuts"), help);
  keys->setObjectName(QStringLiteral("KeysMItm"));
  help->insertAction(form.findItem("AboutMItm"), keys);
  QObject::connect(keys, &QAction::triggered, &form, [&form] {
    TKeysDlg dialog(form);
    dialog.exec();
  });
}
