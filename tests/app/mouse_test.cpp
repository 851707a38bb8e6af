#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>
#include <memory>

#include "app/main_form.h"
#include "app/table_view.h"
#include "engine/history.h"
#include "platform/application.h"
#include "../engine/table_rules.h"

namespace {

// The real main window with piles and rules of the test's own, driven by
// Qt mouse events on the table view.
class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::setMessageHandler([this](const app::MessageRequest& r) {
      said.push_back(r.text);
      return static_cast<int>(app::IdOk);
    });
    form = std::make_unique<TSolvaneForm>();
    form->show();
    layOut('W');
  }
  // A three-card column of the given kind and a foundation at (300, 200).
  void layOut(char kind) {
    layout.clear();
    column = layout.add(kind, 40, kind == 'Y' ? 150 : 30, DragRun);
    home = layout.add('P', 300, 200, ClickOnly);
    layout.fill(column, {layout.card(12, 1), layout.card(11, 3), layout.card(10, 2)});
    layout.fill(home, {layout.card(0, 0)});
    TableRules::install(*cardTable);
    layout.finish();
    form->flushPaint();
  }
  void TearDown() override {
    form.reset();
    TableRules::reset();
    app::setMessageHandler(nullptr);
  }
  QWidget* view() const { return form->tableView(); }

  // What the window must show during a drag: the table picture with the
  // drag image over it, nothing else.
  QImage tableWithDragImage() const {
    QImage expected = cardTable->backBuffer.image().copy();
    const Move& m = *cardTable->drag;
    const int w = m.horizontal ? m.extent : cardTable->cardWidth;
    const int h = m.horizontal ? cardTable->cardHeight : m.extent;
    QPainter p(&expected);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(m.x, m.y), m.image->image(), QRect(0, 0, w, h));
    return expected;
  }
  // Saves the window's picture when SOLVANE_SNAPSHOTS names a folder.
  void snapshot(const char* name) const {
    const QByteArray dir = qgetenv("SOLVANE_SNAPSHOTS");
    if (!dir.isEmpty()) form->front().image().save(QString::fromUtf8(dir + "/" + name + ".png"));
  }

  HandLayout layout;  // outlives the form: it owns the cards
  std::unique_ptr<TSolvaneForm> form;
  Pile* column = nullptr;
  Pile* home = nullptr;
  std::vector<std::string> said;
};

TEST_F(MouseTest, DragImageFollowsThePointerAndARefusedDropPutsTheCardsBack) {
  for (char kind : {'W', 'J', 'Y'}) {
    SCOPED_TRACE(testing::Message() << "pile kind " << kind);
    layOut(kind);
    const QImage dealt = cardTable->backBuffer.image().copy();
    const std::vector<Card*> before = contents(column);
    int asked = 0;
    TableRules::checkDrop = [&](Move* m) {
      EXPECT_EQ(m->target, home);
      ++asked;
      return nullptr;
    };
    int x = 0, y = 0;
    visiblePoint(column, 1, x, y);
    QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(x, y));
    ASSERT_NE(cardTable->drag, nullptr);
    const Move& drag = *cardTable->drag;
    ASSERT_EQ(drag.count, 2);
    EXPECT_EQ(form->front().image(), tableWithDragImage());

    // The pressed card lies at the far end of the image of an upward fan.
    const int pressedAt = column->isReversed() ? column->spread : 0;
    const QPoint overHome(300 + 5 + drag.grabX - (column->isHorizontal() ? pressedAt : 0),
                          200 + 5 + drag.grabY - (column->isHorizontal() ? 0 : pressedAt));
    // Right, down, diagonally back, far away and onto the foundation.
    const QPoint path[] = {{x + 7, y}, {x + 7, y + 9}, {x - 4, y + 2}, {x + 160, y + 250}, overHome};
    for (const QPoint& to : path) {
      QTest::mouseMove(view(), to);
      SCOPED_TRACE(testing::Message() << "at " << to.x() << "," << to.y());
      EXPECT_EQ(drag.x, to.x() - drag.grabX);
      EXPECT_EQ(form->front().image(), tableWithDragImage());
    }
    if (kind == 'W') snapshot("mid_drag");

    QTest::mouseRelease(view(), Qt::LeftButton, {}, overHome);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(cardTable->drag, nullptr);
    EXPECT_EQ(contents(column), before);
    EXPECT_TRUE(cardTable->touched);
    form->flushPaint();
    if (kind == 'W') snapshot("after_refused_drop");
    EXPECT_EQ(cardTable->backBuffer.image(), dealt);
    EXPECT_EQ(form->front().image(), dealt);
  }
}

TEST_F(MouseTest, AcceptedDropThenRightButtonAndMenuUndoRedo) {
  TableRules::checkDrop = [](Move* m) { return m; };
  int x = 0, y = 0;
  visiblePoint(column, 2, x, y);
  const QPoint over(x + 265, y + 180);
  QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(x, y));
  QTest::mouseMove(view(), over);
  QTest::mouseRelease(view(), Qt::LeftButton, {}, over);
  ASSERT_EQ(home->count, 2);
  EXPECT_EQ(column->count, 2);
  form->flushPaint();
  snapshot("after_accepted_drop");
  EXPECT_EQ(form->front().image(), cardTable->backBuffer.image());

  // Shift and the right button show the covered card; the release restores.
  int cx = 0, cy = 0;
  visiblePoint(column, 0, cx, cy);
  const QImage shown = form->front().image().copy();
  QTest::mousePress(view(), Qt::RightButton, Qt::ShiftModifier, QPoint(cx, cy));
  EXPECT_NE(form->front().image(), shown);
  QTest::mouseRelease(view(), Qt::RightButton, Qt::ShiftModifier, QPoint(cx, cy));
  form->flushPaint();
  EXPECT_EQ(form->front().image(), shown);
  EXPECT_EQ(home->count, 2);

  QTest::mousePress(view(), Qt::RightButton, {}, QPoint(cx, cy));  // undo
  QTest::mouseRelease(view(), Qt::RightButton, {}, QPoint(cx, cy));
  EXPECT_EQ(home->count, 1);
  EXPECT_EQ(column->count, 3);

  QAction* redoItem = form->findItem("RedoMItm");
  QAction* undoItem = form->findItem("UndoMItm");
  ASSERT_NE(redoItem, nullptr);
  ASSERT_NE(undoItem, nullptr);
  cardTable->animating = true;  // cards in the air: both refused
  redoItem->trigger();
  EXPECT_EQ(home->count, 1);
  cardTable->animating = false;
  redoItem->trigger();
  EXPECT_EQ(home->count, 2);
  cardTable->animating = true;
  undoItem->trigger();
  EXPECT_EQ(home->count, 2);
  cardTable->animating = false;
  undoItem->trigger();
  undoItem->trigger();
  EXPECT_EQ(home->count, 1);
  EXPECT_EQ(said, std::vector<std::string>{"Nothing Left to Undo."});
}

TEST_F(MouseTest, UndoAndRedoWaitWhileACardIsHeld) {
  TableRules::checkDrop = [](Move* m) { return m; };
  auto dragTop = [&](QPoint to) {
    int x = 0, y = 0;
    visiblePoint(column, column->count - 1, x, y);
    QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(x, y));
    QTest::mouseMove(view(), to);
    QTest::mouseRelease(view(), Qt::LeftButton, {}, to);
  };
  const QPoint overHome(300 + 30, 200 + 40);
  dragTop(overHome);
  dragTop(overHome);
  form->findItem("UndoMItm")->trigger();  // one move to undo, one to redo
  const std::vector<Card*> columnBefore = contents(column), homeBefore = contents(home);
  ASSERT_EQ(columnBefore.size(), 2u);

  int x = 0, y = 0;
  visiblePoint(column, 1, x, y);
  QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(x, y));
  QTest::mouseMove(view(), QPoint(x + 30, y + 40));
  ASSERT_NE(cardTable->drag, nullptr);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const std::vector<Card*> held(columnBefore.begin(), columnBefore.begin() + 1);
  struct Command {
    const char* what;
    std::function<void()> run;
  };
  const Command commands[] = {
      {"Ctrl+Z", [&] { QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier); }},
      {"Undo menu item", [&] { form->findItem("UndoMItm")->trigger(); }},
      {"Ctrl+A", [&] { QTest::keyClick(form.get(), Qt::Key_A, Qt::ControlModifier); }},
      {"Redo menu item", [&] { form->findItem("RedoMItm")->trigger(); }},
  };
  for (const Command& c : commands) {
    c.run();
    EXPECT_EQ(contents(home), homeBefore) << c.what;
    EXPECT_EQ(contents(column), held) << c.what;
  }

  QTest::mouseMove(view(), QPoint(x, y));
  QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(x, y));  // back onto its own pile
  EXPECT_EQ(contents(column), columnBefore);
  form->findItem("RedoMItm")->trigger();  // both moves are still there
  EXPECT_EQ(home->count, 3);
  form->findItem("UndoMItm")->trigger();
  form->findItem("UndoMItm")->trigger();
  EXPECT_EQ(home->count, 1);
  EXPECT_EQ(column->count, 3);
  EXPECT_TRUE(said.empty());
}

TEST_F(MouseTest, DoubleClickRunsTheClickRuleThenTheAutomaticMoves) {
  std::vector<std::string> calls;
  TableRules::clickMove = [&](Card* c) -> Move* {
    calls.push_back(c == column->cards[2] ? "click top" : "click other");
    return nullptr;
  };
  TableRules::autoMove = [&](Canvas&) -> Move* {
    calls.push_back("auto");
    return nullptr;
  };
  TableRules::isWon = [&] {
    calls.push_back("won?");
    return 0;
  };
  int x = 0, y = 0;
  visiblePoint(column, 2, x, y);
  QTest::mouseDClick(view(), Qt::LeftButton, {}, QPoint(x, y));
  const std::vector<std::string> expected{"click top", "auto", "won?"};
  EXPECT_EQ(calls, expected);
  EXPECT_TRUE(cardTable->touched);
  calls.clear();
  QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(x, y));
  EXPECT_EQ(calls, (std::vector<std::string>{"auto", "won?"}));  // every left release
  EXPECT_EQ(column->count, 3);
}

}  // namespace
