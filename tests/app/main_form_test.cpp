/*
 * Drives the real main form through its menu actions, keys and bounds, then reads the outcome from
 * the form, the game panel and the globals cardTable and statsStore. The fixture makes a new form
 * for each test, and the globals live only as long as that form. Tests of the game panel first
 * call openSelectGame(), because there is no panel until the menu has opened. Tests that depend on
 * the screen show the form and wait for exposure before they look.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>
#include <string_view>

#include "app/game_menu.h"
#include "app/game_menu_panel.h"
#include "app/main_form.h"
#include "app/table_view.h"
#include "engine/card_table.h"
#include "persist/stats_store.h"
#include "platform/pictures.h"

namespace {

class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override { form = std::make_unique<TSolvaneForm>(); }
  void TearDown() override { form.reset(); }
  QMenu* selectMenu() const { return form->findChild<QMenu*>(QStringLiteral("SelectMItm")); }
  // Opens "&Select Game" the way the keyboard does, through Alt+S on the
  // shown window, and gives its panel.
  GameMenuPanel* openSelectGame() {
    // A second call skips this, so a test can reopen the menu on the same window.
    if (!form->isVisible()) {
      form->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier);
    // This is an EXPECT because gtest's ASSERT macros work only in functions that return void. A
    // menu that fails to open therefore does not stop the helper, and callers have to check the
    // panel they get.
    EXPECT_TRUE(QTest::qWaitFor([this] { return selectMenu()->isVisible(); }, 2000));
    return form->findChild<GameMenuPanel*>();
  }
  std::unique_ptr<TSolvaneForm> form;
};

// The name is the key for findItem(), and the caption keeps its ampersand because QAction::text()
// returns it too.
struct ItemCase {
  const char* name;
  const char* caption;
  QKeySequence shortcut;  // the one the menu shows; empty for none
};

TEST_F(MainFormTest, MenuItemsHaveTheirCaptionsAndShortcuts) {
  // Ctrl plus a letter is stored as 16384 + the key code (Ctrl+N 16462...).
  const auto ctrl = [](int stored) { return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(stored - 16384)); };
  // The stored numbers decode by subtraction: 16474 leaves 90, which is Key_Z, and 16449 leaves
  // 65, which is Key_A, so Redo is expected on Ctrl+A.
  const ItemCase items[] = {
      {"NewMItm", "&New Game", ctrl(16462)},
      {"RestartMItm", "&Restart Game", ctrl(16466)},
      {"QuitMItm", "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"UndoMItm", "Undo", ctrl(16474)},
      {"RedoMItm", "Redo", ctrl(16449)},
      {"ThisStatsMItm", "For This Game", {}},
      {"AllStatsMItm", "For All Games", {}},
      {"AutoMoveMItm", "AutoMove Cards", {}},
      {"HighlightMItm", "&Highlight Drop Targets", {}},
      {"DesignMItm", "&Card Design", {}},
      {"SetNameMItm", "Set Player's Name", {}},
      {"ContentsMItm", "&Contents", {}},
      {"HowMItm", "&How to Play...", QKeySequence(Qt::Key_F1)},
      {"KeysMItm", "&Keyboard Shortcuts", {}},
      {"AboutMItm", "&About Solvane", {}},
      {"StatsMItm", "&Statistics", {}},
  };
  for (const ItemCase& c : items) {
    QAction* a = form->findItem(c.name);
    ASSERT_NE(a, nullptr) << c.name;
    EXPECT_EQ(a->text(), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_TRUE(a->isEnabled() && a->isVisible()) << c.name;
    // An item listed with {} must have no shortcut at all, since an empty sequence equals only
    // another empty one.
    EXPECT_EQ(a->shortcut(), c.shortcut) << c.name;
  }
  QStringList top;
  for (QAction* a : form->menuBar()->actions()) top << a->text();
  EXPECT_EQ(top, (QStringList{"&Game", "&Select Game", "&Options", "&Help"}));
  EXPECT_TRUE(form->AutoMoveMItm->isCheckable());
  EXPECT_TRUE(form->AutoMoveMItm->isChecked());
}

TEST_F(MainFormTest, GameItemsCarryTheirIndexAndSubMenus) {
  // Asserted rather than expected, because the loop indexes positions 0 to 41 without a check of
  // its own.
  ASSERT_EQ(form->GameMenuItems.size(), 42u);
  for (int i = 0; i < 42; ++i) {
    QAction* a = form->GameMenuItems[static_cast<size_t>(i)];
    // The action's data has to equal its position, since other tests use it as the game's index.
    EXPECT_EQ(a->data().toInt(), i);
    EXPECT_EQ(a->text(), QString::fromUtf8(gameMenuEntries[static_cast<size_t>(i)].caption));
    EXPECT_EQ(a->objectName(), QString::fromUtf8(gameMenuEntries[static_cast<size_t>(i)].component));
  }
  // The sub-menus hold their games in order.
  auto* panel = openSelectGame();
  ASSERT_NE(panel, nullptr);
  QStringList spider;
  // A cell stands for either a game or a sub-menu, so subMenu() can be null and is tested before
  // its title is read.
  for (auto* cell : panel->findChildren<GameMenuCell*>())
    if (cell->subMenu() && cell->subMenu()->title() == "Spider")
      for (QAction* a : cell->subMenu()->actions()) spider << a->text();
  EXPECT_EQ(spider, (QStringList{"Curds and Whey", "Microbe", "Mrs. Mop", "Scorpion", "Spider", "Will-o-Wisp"}));
}

TEST_F(MainFormTest, IdiotStartsTheSecondColumn) {
  auto* panel = openSelectGame();
  ASSERT_NE(panel, nullptr);
  GameMenuCell* accordion = nullptr;
  GameMenuCell* idiot = nullptr;
  GameMenuCell* heads = nullptr;
  for (auto* cell : panel->findChildren<GameMenuCell*>()) {
    // Cells of sub-menus have no action, and the text comparisons below would dereference null.
    if (!cell->action()) continue;
    if (cell->action()->text() == "Accordion") accordion = cell;
    if (cell->action()->text() == "Idiot") idiot = cell;
    if (cell->action()->text() == "Heads and Tails") heads = cell;
  }
  ASSERT_TRUE(accordion && idiot && heads);
  // A larger x at the same y puts Idiot level with Accordion but in a column further right.
  EXPECT_GT(idiot->x(), accordion->x());
  EXPECT_EQ(idiot->y(), accordion->y());
  EXPECT_EQ(heads->x(), accordion->x());  // the last game before the break
}

// The panel is made when the menu first opens; the menu must open from the
// keyboard at its full size, show the same panel every time, and play.
TEST_F(MainFormTest, SelectGameOpensFromTheKeyboardWithEveryGame) {
  GameMenuPanel* panel = openSelectGame();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  // A cell for every game outside a sub-menu and one for every sub-menu.
  qsizetype cells = 0;
  // Neighbouring entries with the same sub-menu share one cell: none, Spider, Spider, none gives 1
  // + 1 + 0 + 1 = 3. The order of the tests matters: i == 0 guards the look at i - 1, and both
  // names are known to be non-null before they are compared as string views.
  for (size_t i = 0; i < gameMenuEntries.size(); ++i)
    if (!gameMenuEntries[i].subMenu || i == 0 || !gameMenuEntries[i - 1].subMenu ||
        std::string_view(gameMenuEntries[i].subMenu) != gameMenuEntries[i - 1].subMenu)
      ++cells;
  EXPECT_EQ(panel->findChildren<GameMenuCell*>().size(), cells);
  const QSize opened = selectMenu()->size();
  EXPECT_GE(opened.width(), panel->sizeHint().width());
  EXPECT_GE(opened.height(), panel->sizeHint().height());

  // The key goes to the menu itself, since Escape sent to the form minimises the window.
  QTest::keyClick(selectMenu(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !selectMenu()->isVisible(); }, 2000));
  EXPECT_EQ(openSelectGame(), panel);
  EXPECT_EQ(form->findChildren<GameMenuPanel*>().size(), 1);
  // The size must match the first opening, when the panel had only just been made.
  EXPECT_EQ(selectMenu()->size(), opened);

  GameMenuCell* golf = nullptr;
  for (auto* cell : panel->findChildren<GameMenuCell*>())
    if (cell->action() && cell->action()->text() == "Golf") golf = cell;
  ASSERT_NE(golf, nullptr);
  QTest::mouseClick(golf, Qt::LeftButton, {}, golf->rect().center());
  EXPECT_FALSE(selectMenu()->isVisible());
  // The expected index comes from the action's data, so Golf may move in the list without breaking
  // this.
  EXPECT_EQ(cardTable->gameIndex, golf->action()->data().toInt());
  EXPECT_TRUE(golf->action()->isChecked());
}

TEST_F(MainFormTest, TableAreaIsWidthByHeightLessFortyOne) {
  form->setBounds(0, 0, 640, 521);
  EXPECT_EQ(form->Width(), 640);
  EXPECT_EQ(form->Height(), 521);
  EXPECT_EQ(form->tableView()->height(), 480);
  EXPECT_EQ(cardTable->tableWidth, 640);
  // tableHeight keeps the form's full 521, while the view and the back buffer have 521 - 41 = 480
  // rows. Code that mixes the two is off by 41 pixels.
  EXPECT_EQ(cardTable->tableHeight, 521);
  EXPECT_EQ(cardTable->backBuffer.height(), 480);
}

TEST_F(MainFormTest, WindowCannotShrinkBelowFiftyByHundred) {
  // Both values lie under their limits, so width and height are each clamped: 20 becomes 50 and 30
  // becomes 100.
  form->setBounds(0, 0, 20, 30);
  EXPECT_EQ(form->Width(), 50);
  EXPECT_EQ(form->Height(), 100);
}

TEST_F(MainFormTest, ShowsTheGreenTable) {
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  form->flushPaint();
  const Bitmap& front = form->front();
  // The sample lies 3 pixels from the right edge and 10 below mid-height, so the check relies on
  // the opening deal leaving that spot bare.
  EXPECT_EQ(front.canvas().pixel(front.width() - 3, front.height() / 2 + 10), TableGreen);
}

TEST_F(MainFormTest, WindowHasTheProgramIconOnceTheTableIsOnScreen) {
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  // The icon may arrive after the window is exposed, hence the wait of up to two seconds.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !form->windowIcon().isNull(); }, 2000));
  // QImage equality also compares size and format, so both pictures are converted to ARGB32 first.
  const QImage shown = form->windowIcon().pixmap(QSize(128, 128)).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(shown, picture("SolvaneIcon").convertToFormat(QImage::Format_ARGB32));
}

TEST_F(MainFormTest, EscapeMinimises) {
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_TRUE(form->isMinimized());
}

TEST_F(MainFormTest, AutoMoveTogglesItsCheckMark) {
  // The option starts checked, so the first trigger turns it off, and the table's flag must follow
  // the check mark both ways.
  form->AutoMoveMItm->trigger();
  EXPECT_FALSE(cardTable->autoMoveOn);
  EXPECT_FALSE(form->AutoMoveMItm->isChecked());
  form->AutoMoveMItm->trigger();
  EXPECT_TRUE(cardTable->autoMoveOn);
  EXPECT_TRUE(form->AutoMoveMItm->isChecked());
}

TEST_F(MainFormTest, ClosingFreesTheSingletons) {
  EXPECT_NE(cardTable, nullptr);
  EXPECT_NE(statsStore, nullptr);
  // Destroying the form must also set both globals to null, not leave them dangling. The reset in
  // TearDown() then finds an empty pointer and does nothing.
  form.reset();
  EXPECT_EQ(cardTable, nullptr);
  EXPECT_EQ(statsStore, nullptr);
}

}  // namespace
