#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/main_form.h"
#include "app/table_view.h"
#include "engine/animator.h"
#include "engine/drop_highlight.h"
#include "engine/history.h"
#include "platform/application.h"
#include "support/window_pixels.h"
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
    const ColumnAndHome piles = layColumnAndHome(layout, kind, 40, kind == 'Y' ? 150 : 30, 300, 200);
    column = piles.column;
    home = piles.home;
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

    // Hovering over the foundation asked the rule too, for the highlight.
    const int askedWhileDragging = asked;
    QTest::mouseRelease(view(), Qt::LeftButton, {}, overHome);
    EXPECT_EQ(asked, askedWhileDragging + 1);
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

// The outline is the only difference from the plain drag, it leaves no
// trace, and the option turns it off.
TEST_F(MouseTest, PileThatWouldTakeTheDragIsOutlinedUntilTheDragLeavesOrEnds) {
  TableRules::checkDrop = [this](Move* m) { return m->target == home ? m : nullptr; };
  int x = 0, y = 0;
  visiblePoint(column, 2, x, y);
  QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(x, y));
  ASSERT_NE(cardTable->drag, nullptr);
  const QImage lifted = cardTable->backBuffer.image().copy();
  const QPoint over(x + 265, y + 180), away(x + 120, y + 300);
  const TRect homeBox = home->bounds;

  // The window draws the drag, and with it the outline, at its next frame;
  // front() shows that frame.
  QTest::mouseMove(view(), over);
  const QImage outlined = form->front().image().copy();
  ASSERT_EQ(cardTable->highlight->outlined(), home);
  snapshot("drop_target_outlined");
  const QRgb gold = toArgb(DropHighlight::Colour);
  // Just outside the pile's left and top edges, clear of the drag image.
  EXPECT_EQ(outlined.pixel(homeBox.left - 1, homeBox.top + 30), gold);
  EXPECT_EQ(outlined.pixel(homeBox.left + 10, homeBox.top - 1), gold);
  EXPECT_NE(outlined, tableWithDragImage());
  EXPECT_EQ(cardTable->backBuffer.image(), lifted);
  EXPECT_EQ(cardTable->history->undoCount, 0);

  QTest::mouseMove(view(), away);
  EXPECT_EQ(form->front().image(), tableWithDragImage());
  EXPECT_EQ(cardTable->highlight->outlined(), nullptr);

  form->HighlightMItm->trigger();
  EXPECT_FALSE(form->HighlightMItm->isChecked());
  QTest::mouseMove(view(), over);
  EXPECT_EQ(form->front().image(), tableWithDragImage());
  form->HighlightMItm->trigger();
  QTest::mouseMove(view(), over + QPoint(2, 1));
  form->front();
  EXPECT_EQ(cardTable->highlight->outlined(), home);

  QTest::mouseRelease(view(), Qt::LeftButton, {}, over + QPoint(2, 1));
  EXPECT_EQ(home->count, 2);
  form->flushPaint();
  EXPECT_EQ(form->front().image(), cardTable->backBuffer.image());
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

TEST_F(MouseTest, FlightTimerRunsOnlyWhileCardsFly) {
  // Idle from the start: a table with nothing in the air never wakes up.
  EXPECT_FALSE(form->timer()->isActive());
  QTest::qWait(120);
  EXPECT_FALSE(form->timer()->isActive());

  TableRules::autoMove = [this](Canvas& canvas) -> Move* {
    if (column->plannedCount == 0 || column->busy) return nullptr;
    Card* card = column->popPlanned();
    home->pushPlanned(card);
    Move* step = newMove(MoveCards, column, home, 1);
    step->cards[0] = card;
    return cardTable->animator->enqueueChain(canvas, step);
  };
  // A release on the bare table runs the automatic moves: one card flies home.
  QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(600, 400));
  ASSERT_TRUE(cardTable->animating);
  EXPECT_TRUE(form->timer()->isActive());
  TableRules::autoMove = nullptr;
  // Tick by hand and look at the window in the air: the table everywhere but
  // under the flying card, which shows its face there.
  int inTheAir = 0;
  for (int ticks = 0; cardTable->animating && ticks < 100; ++ticks) {
    form->TimerTimer();
    const Flight* f = cardTable->animator->queued ? cardTable->animator->ring[cardTable->animator->head] : nullptr;
    if (!f || f->pending) continue;
    ++inTheAir;
    const QRect at(f->sprite->x, f->sprite->y, cardTable->cardWidth, cardTable->cardHeight);
    QImage expected = cardTable->backBuffer.image().copy();
    QPainter(&expected).drawImage(at.topLeft(), f->sprite->image->image(), QRect(QPoint(0, 0), at.size()));
    EXPECT_EQ(view()->grab().toImage().convertToFormat(QImage::Format_RGB32), expected) << "tick " << ticks;
  }
  EXPECT_GT(inTheAir, 0);
  EXPECT_FALSE(cardTable->animating);
  EXPECT_EQ(home->count, 2);
  EXPECT_FALSE(form->timer()->isActive());
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(MouseTest, WindowShowsTheDragOncePerFrameFromTheTableAndTheDragImage) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  int x = 0, y = 0;
  visiblePoint(column, 1, x, y);
  QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(x, y));
  ASSERT_NE(cardTable->drag, nullptr);
  QTest::qWait(50);
  PaintCounter counter;
  view()->installEventFilter(&counter);
  const int framesBefore = form->framesShown();
  QElapsedTimer clock;
  clock.start();
  constexpr int moves = 30;
  for (int i = 1; i <= moves; ++i) {
    QTest::mouseMove(view(), QPoint(x + 3 * i, y + 2 * i));
    QCoreApplication::processEvents();
  }
  const qint64 spent = clock.elapsed();
  QTest::qWait(60);
  view()->removeEventFilter(&counter);
  // One frame per display frame at most (60 Hz or faster), not one per move.
  const int frames = form->framesShown() - framesBefore;
  EXPECT_GE(frames, 1);
  EXPECT_LE(frames, 2 + static_cast<int>(spent / 4)) << "over " << spent << " ms";
  EXPECT_LT(frames, moves);
  // At one device pixel per logical pixel the frames go to the screen
  // without a repaint of the table.
  if (view()->devicePixelRatioF() == 1.0) {
    EXPECT_EQ(counter.paints, 0);
  }
  // What the screen shows, and what the window paints, is the table with the
  // drag image on it.
  EXPECT_EQ(tableOnScreen(*form), tableWithDragImage());
  EXPECT_EQ(view()->grab().toImage().convertToFormat(QImage::Format_RGB32), tableWithDragImage());
  QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(x + 3 * moves, y + 2 * moves));
  QTest::qWait(60);
  EXPECT_EQ(tableOnScreen(*form), cardTable->backBuffer.image());
  EXPECT_EQ(view()->grab().toImage().convertToFormat(QImage::Format_RGB32), cardTable->backBuffer.image());
}

TEST_F(MouseTest, AWidgetOverTheTableStaysOnTopWhileTheDragPassesUnderIt) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  int x = 0, y = 0;
  visiblePoint(column, 1, x, y);
  QWidget cover(view());
  QPalette red;
  red.setColor(QPalette::Window, Qt::red);
  cover.setPalette(red);
  cover.setAutoFillBackground(true);
  cover.setGeometry(x + 10, y + 10, 30, 30);
  cover.show();
  QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(x, y));
  ASSERT_NE(cardTable->drag, nullptr);
  // The drag image stays under the widget all the way.
  for (int i = 1; i <= 5; ++i) {
    QTest::mouseMove(view(), QPoint(x + 5 * i, y + 5 * i));
    QTest::qWait(20);
  }
  QImage expected = tableWithDragImage();
  QPainter(&expected).fillRect(cover.geometry(), Qt::red);
  EXPECT_TRUE(QTest::qWaitFor([&] { return tableOnScreen(*form) == expected; }, 1000));
  QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(x + 25, y + 25));
}

}  // namespace
