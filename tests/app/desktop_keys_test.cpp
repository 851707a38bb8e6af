/*
 * Sends real key presses and mouse clicks to a shown main window and checks what they change in
 * the window, its dialogs and the global cardTable. The fixture builds a new form for each test,
 * so a test that needs a certain game selects it first. The last two tests compare the rows of the
 * keys dialog with a fixed list, then with the shortcuts held by the form's actions.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <memory>

#include "app/help_window.h"
#include "app/keys_dialog.h"
#include "app/main_form.h"
#include "app/table_view.h"
#include "cards/pile.h"
#include "dialogs/dialog_fixture.h"
#include "engine/card_table.h"
#include "engine/history.h"

namespace {

constexpr int KlondikeGame = 20;

// The real main window on screen and active, so its shortcuts answer keys as
// they do for a player.
class DesktopKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TSolvaneForm>();
    cardTable->askName = false;
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override { form.reset(); }
  // keyClick delivers the key before it returns, so a test can check the result on the next line,
  // unless the effect itself arrives later, as a resize does.
  void press(const QKeyCombination& key) { QTest::keyClick(form.get(), key.key(), key.keyboardModifiers()); }
  std::unique_ptr<TSolvaneForm> form;
};

TEST_F(DesktopKeysTest, F1ShowsHowToPlayTheGameOnTheTable) {
  form->GameMenuItems[KlondikeGame]->trigger();
  press(Qt::Key_F1);
  auto* help = form->findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->browser()->source(), HelpWindow::topicUrl("klondike"));
}

TEST_F(DesktopKeysTest, F11TogglesFullScreenAndTheTableFollows) {
  const int normalWidth = form->Width();
  press(Qt::Key_F11);
  EXPECT_TRUE(form->isFullScreen());
  // The resize comes through the event loop, so this check polls; reading the width once could
  // still see the old size.
  QTRY_COMPARE(cardTable->tableWidth, form->Width());
  press(Qt::Key_F11);
  EXPECT_FALSE(form->isFullScreen());
  QTRY_COMPARE(form->Width(), normalWidth);
  EXPECT_EQ(cardTable->tableWidth, normalWidth);
}

TEST_F(DesktopKeysTest, CtrlQQuits) {
  // Quitting ends the event loop; the guard ends it otherwise, with another code.
  QTimer::singleShot(0, form.get(), [this] { press(Qt::CTRL | Qt::Key_Q); });
  QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(7); });
  // The zero timer fires only once this loop runs, which matters because a quit requested before
  // exec() would be lost.
  EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST_F(DesktopKeysTest, EveryRedoKeyRedoesWhatCtrlZUndid) {
  form->GameMenuItems[KlondikeGame]->trigger();
  cardTable->autoMoveOn = false;
  const Pile* stock = cardTable->pile(cardTable->stockPile);
  const QPoint onStock(stock->x + 5, stock->y + 5);
  QTest::mouseClick(form->tableView(), Qt::LeftButton, {}, onStock);  // turns cards onto the waste
  const int afterTurn = stock->count;
  // A full deal leaves 24 cards in the stock: 52 less the 1 + 2 + ... + 7 = 28 in the columns. If
  // the click turned nothing, the undo and redo checks below would compare equal numbers and prove
  // nothing.
  ASSERT_LT(afterTurn, 24);

  for (const QKeyCombination redo : {Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}) {
    SCOPED_TRACE(QKeySequence(redo).toString().toStdString());
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(stock->count, 24);
    press(redo);
    EXPECT_EQ(stock->count, afterTurn);
  }
}

TEST_F(DesktopKeysTest, KeyboardShortcutsListsEveryKeyTheWindowAnswers) {
  QAction* item = form->findItem("KeysMItm");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("&Keyboard Shortcuts"));
  QStringList helpItems;
  for (QAction* a : form->findChild<QMenu*>(QStringLiteral("HelpMItm"))->actions()) helpItems << a->objectName();
  EXPECT_EQ(helpItems, (QStringList{"ContentsMItm", "HowMItm", "KeysMItm", "AboutMItm"}));

  QStringList rows;
  QString title;
  ModalAnswerer answerer([&rows, &title](QDialog* dialog) {
    title = dialog->windowTitle();
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("KeyTable"));
    for (int r = 0; table && r < table->rowCount(); ++r)
      rows << table->item(r, 0)->text() + QStringLiteral(" = ") + table->item(r, 1)->text();
    dialog->reject();
  });
  // The answerer has to exist before this call, because the modal dialog holds trigger() until it
  // is closed, and the handler both reads the dialog and closes it.
  item->trigger();
  ASSERT_EQ(answerer.met.size(), 1u);
  EXPECT_EQ(title, QStringLiteral("Keyboard Shortcuts"));
  // In menu order, the window's own keys last; other commands may add rows between.
  const QStringList expected{
      "Ctrl+N = New Game", "Ctrl+R = Restart Game", "Ctrl+Q = Quit", "Ctrl+Z = Undo",
      "Ctrl+A, Ctrl+Shift+Z, Ctrl+Y = Redo", "F1 = How to Play", "F11 = Full Screen", "Esc = Minimise the window",
  };
  // The first row still allowed to match, which keeps the order but tolerates extra rows: Ctrl+N
  // found at 0 makes it 1, and Ctrl+R found at 2 makes it 3. A missing row gives -1 and fails, but
  // leaves it unchanged so the later rows are still checked.
  qsizetype at = 0;
  for (const QString& row : expected) {
    const qsizetype found = rows.indexOf(row, at);
    EXPECT_GE(found, at) << row.toStdString() << " in " << rows.join(" | ").toStdString();
    if (found >= at) at = found + 1;
  }
  EXPECT_EQ(rows.last(), expected.last());
}

TEST_F(DesktopKeysTest, KeyboardShortcutsNamesEveryShortcutOfEveryAction) {
  // Whatever command gains a key later, the list shows it.
  TKeysDlg dialog(*form);
  QStringList listed;
  for (int r = 0; r < dialog.KeyTable->rowCount(); ++r) listed << dialog.KeyTable->item(r, 0)->text();
  // One row can hold several keys, as Redo does, so each shortcut is looked for inside the joined
  // text and not as a whole row.
  const QString all = listed.join(QStringLiteral(", "));
  for (const QAction* a : form->findChildren<QAction*>())
    for (const QKeySequence& key : a->shortcuts())
      EXPECT_TRUE(all.contains(key.toString(QKeySequence::NativeText))) << a->objectName().toStdString();
}

}  // namespace
