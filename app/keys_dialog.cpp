/*
 * Lists the main window's shortcuts in a read-only table. The rows are gathered first, by walking
 * the menu bar and then the window's own actions, with Escape added by hand. The table is then
 * filled, fitted to its contents and fixed at the height of its rows, so the measuring has to come
 * after the filling.
 */
#include "app/keys_dialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

struct KeyRow {
  QString keys;
  QString action;
};

// Joins the shortcuts in the action's own order, so the one the menu shows comes first.
QString keysOf(const QAction* a) {
  QStringList keys;
  for (const QKeySequence& k : a->shortcuts()) keys << k.toString(QKeySequence::NativeText);
  return keys.join(QStringLiteral(", "));
}

// Goes down into sub-menus at any depth; an action that opens a menu gives no row itself, and one
// without a shortcut is left out.
void addMenuRows(const QList<QAction*>& actions, QList<KeyRow>& rows) {
  for (const QAction* a : actions) {
    if (a->menu()) addMenuRows(a->menu()->actions(), rows);
    else if (!a->shortcuts().isEmpty()) rows.append({keysOf(a), a->iconText()});  // iconText drops '&' and "..."
  }
}

QList<KeyRow> keyRows(const QMainWindow& window) {
  QList<KeyRow> rows;
  addMenuRows(window.menuBar()->actions(), rows);
  // Catches keys that no menu item carries, such as the F11 action added to the window.
  addMenuRows(window.actions(), rows);
  // Escape is handled by the window's key handler, not by an action.
  rows.append({QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText), QStringLiteral("Minimise the window")});
  return rows;
}

}  // namespace

TKeysDlg::TKeysDlg(QMainWindow& window) : QDialog(&window) {
  setObjectName(QStringLiteral("KeysDlg"));
  setWindowTitle(QStringLiteral("Keyboard Shortcuts"));

  const QList<KeyRow> rows = keyRows(window);
  KeyTable = new QTableWidget(int(rows.size()), 2, this);
  KeyTable->setObjectName(QStringLiteral("KeyTable"));
  KeyTable->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Action")});
  KeyTable->verticalHeader()->hide();
  KeyTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  KeyTable->setSelectionMode(QAbstractItemView::NoSelection);
  KeyTable->setFocusPolicy(Qt::NoFocus);
  KeyTable->setShowGrid(false);
  KeyTable->setAlternatingRowColors(true);
  for (int r = 0; r < rows.size(); ++r) {
    KeyTable->setItem(r, 0, new QTableWidgetItem(rows[r].keys));
    KeyTable->setItem(r, 1, new QTableWidgetItem(rows[r].action));
  }
  KeyTable->resizeColumnsToContents();
  KeyTable->horizontalHeader()->setStretchLastSection(true);
  KeyTable->resizeRowsToContents();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so pressing it arrives as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(KeyTable);
  layout->addWidget(buttons);

  // Exactly tall enough to show every row without scrolling.
  int height = KeyTable->horizontalHeader()->sizeHint().height() + 2 * KeyTable->frameWidth();
  // Relies on resizeRowsToContents above: with a header of 26, a frame of 1 and three rows of 24
  // the height is 26 + 2 + 72 = 100.
  for (int r = 0; r < rows.size(); ++r) height += KeyTable->rowHeight(r);
  KeyTable->setFixedHeight(height);
  KeyTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Leaves 40 pixels beyond the columns and the frame, so the table cannot be squeezed narrower
  // than its text.
  KeyTable->setMinimumWidth(KeyTable->horizontalHeader()->length() + 2 * KeyTable->frameWidth() + 40);
}
