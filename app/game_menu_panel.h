#pragma once
#include <QWidget>
#include <vector>

class QAction;
class QMenu;

// The body of the "&Select Game" menu: menu items laid out in two columns,
// the second starting at "Idiot". Each cell is drawn by the style as a
// real menu item (check mark, sub-menu arrow, highlight).
class GameMenuCell : public QWidget {
  Q_OBJECT
 public:
  GameMenuCell(const QString& text, QAction* action, QMenu* subMenu, QMenu* owner, QWidget* parent);
  QSize sizeHint() const override;
  QAction* action() const { return action_; }
  QMenu* subMenu() const { return subMenu_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  void openSubMenu();
  QString text_;
  QAction* action_;
  QMenu* subMenu_;
  QMenu* owner_;
  bool hot_ = false;
};

class GameMenuPanel : public QWidget {
  Q_OBJECT
 public:
  // actions: the 42 game items in game-index order.
  GameMenuPanel(const std::vector<QAction*>& actions, QMenu* owner, QWidget* parent = nullptr);
  // Puts the panel into the menu the first time the menu opens: the 42 cells
  // cost the start-up their making and styling, and most sessions never open
  // it. The actions themselves (and their keys) exist from the start.
  static void addOnFirstOpen(QMenu* menu, const std::vector<QAction*>& actions);
};
