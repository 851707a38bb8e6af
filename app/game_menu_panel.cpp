/*
 * Lays out the game actions as two columns of cells that the style paints like menu items.
 * GameMenuPanel makes one cell per single game and one per sub-menu. A cell triggers its action or
 * pops up its sub-menu, and the owning menu is closed once a game is chosen.
 */
#include "app/game_menu_panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "app/game_menu.h"

namespace {
// Shared by sizeHint and paintEvent, so a cell is measured with the same settings it is drawn
// with.
void initOption(QStyleOptionMenuItem& opt, const QWidget* w, const QString& text, bool sub, bool checked) {
  opt.initFrom(w);
  opt.text = text;
  opt.menuItemType = sub ? QStyleOptionMenuItem::SubMenu : QStyleOptionMenuItem::Normal;
  opt.checkType = sub ? QStyleOptionMenuItem::NotCheckable : QStyleOptionMenuItem::NonExclusive;
  opt.checked = checked;
  opt.maxIconWidth = 0;
  opt.reservedShortcutWidth = 0;
  opt.menuRect = w->rect();
  opt.rect = w->rect();
}
}  // namespace

GameMenuCell::GameMenuCell(const QString& text, QAction* action, QMenu* subMenu, QMenu* owner, QWidget* parent)
    : QWidget(parent), text_(text), action_(action), subMenu_(subMenu), owner_(owner) {
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover);
  // The check mark can change without the mouse touching the cell, so a change of the action
  // repaints it.
  if (action_) connect(action_, &QAction::changed, this, qOverload<>(&QWidget::update));
}

QSize GameMenuCell::sizeHint() const {
  QStyleOptionMenuItem opt;
  initOption(opt, this, text_, subMenu_ != nullptr, false);
  const QSize text = fontMetrics().size(Qt::TextShowMnemonic, text_);
  QSize s = style()->sizeFromContents(QStyle::CT_MenuItem, &opt, text, this);
  // Adds 36 pixels of width and keeps at least 8 pixels around the text's height: a style size of
  // 100 x 18 with text 16 high gives 136 x 24.
  return {s.width() + 36, std::max(s.height(), text.height() + 8)};
}

void GameMenuCell::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionMenuItem opt;
  initOption(opt, this, text_, subMenu_ != nullptr, action_ && action_->isChecked());
  if (hot_) opt.state |= QStyle::State_Selected;
  opt.state |= QStyle::State_Enabled;
  style()->drawControl(QStyle::CE_MenuItem, &opt, &p, this);
}

void GameMenuCell::enterEvent(QEnterEvent*) {
  hot_ = true;
  update();
  // The sub-menu waits 150 ms and opens only if the pointer is on the cell then, so sweeping
  // across the column does not open every one.
  if (subMenu_) QTimer::singleShot(150, this, [this] { if (hot_) openSubMenu(); });
}

void GameMenuCell::leaveEvent(QEvent*) {
  hot_ = false;
  update();
}

void GameMenuCell::openSubMenu() {
  if (!subMenu_ || subMenu_->isVisible()) return;
  subMenu_->popup(mapToGlobal(QPoint(width() - 2, 0)));
}

void GameMenuCell::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (subMenu_) {
    openSubMenu();
    return;
  }
  // Closed first, so the menu is no longer up while the action runs.
  if (owner_) owner_->close();
  if (action_) action_->trigger();
}

GameMenuPanel::GameMenuPanel(const std::vector<QAction*>& actions, QMenu* owner, QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  QVBoxLayout* column = nullptr;
  QMenu* currentSub = nullptr;
  const char* currentSubCaption = nullptr;
  for (size_t i = 0; i < actions.size() && i < gameMenuEntries.size(); ++i) {
    const GameMenuEntry& entry = gameMenuEntries[i];
    // A new column may only start between groups: a sub-menu's cell stays in the column where its
    // first entry stood.
    if (!column || static_cast<int>(i) == SecondColumnGame) {
      column = new QVBoxLayout;
      column->setContentsMargins(0, 0, 0, 0);
      column->setSpacing(0);
      row->addLayout(column);
    }
    if (entry.subMenu) {
      if (!currentSubCaption || QString::fromUtf8(currentSubCaption) != QString::fromUtf8(entry.subMenu)) {
        currentSub = new QMenu(QString::fromUtf8(entry.subMenu), this);
        currentSubCaption = entry.subMenu;
        column->addWidget(new GameMenuCell(QString::fromUtf8(entry.subMenu), nullptr, currentSub, owner, this));
        // A game picked in a sub-menu never passes through a cell's mouse handler, so the owner is
        // closed from here.
        connect(currentSub, &QMenu::triggered, owner, [owner] { owner->close(); });
      }
      currentSub->addAction(actions[i]);
    } else {
      currentSubCaption = nullptr;
      column->addWidget(new GameMenuCell(actions[i]->text(), actions[i], nullptr, owner, this));
    }
  }
  // The stretch at the bottom keeps the cells of the shorter column at the top.
  for (int i = 0; i < row->count(); ++i)
    if (auto* col = qobject_cast<QVBoxLayout*>(row->itemAt(i)->layout())) col->addStretch(1);
}

void GameMenuPanel::addOnFirstOpen(QMenu* menu, const std::vector<QAction*>& actions) {
  // The menu lays out its items after this signal, so it opens at its full size.
  QObject::connect(
      menu, &QMenu::aboutToShow, menu,
      [menu, actions] {
        auto* panel = new QWidgetAction(menu);
        // The widget action takes ownership of the panel. The action list was captured by value
        // because this runs long after the call that passed it.
        panel->setDefaultWidget(new GameMenuPanel(actions, menu));
        menu->addAction(panel);
      },
      Qt::SingleShotConnection);
}
