#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <vector>

#include "app/main_form.h"
#include "app/table_view.h"
#include "engine/animator.h"
#include "engine/history.h"
#include "platform/application.h"
#include "../engine/table_rules.h"

namespace {

// The real window with a three-card column at the top left and a foundation
// far from it, so that each card flies for several timer ticks.
class FlightFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::setMessageHandler([](const app::MessageRequest&) { return static_cast<int>(app::IdOk); });
    form = std::make_unique<TSolvaneForm>();
    form->setBounds(0, 0, 640, 521);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const ColumnAndHome piles = layColumnAndHome(layout, 'W', 40, 30, 480, 330);
    column = piles.column;
    home = piles.home;
    form->flushPaint();
  }
  void TearDown() override {
    form.reset();
    TableRules::reset();
    app::setMessageHandler(nullptr);
  }

  // The column's top cards fly home one after the other, as one chain.
  void flyHome(int cards) {
    Move* chain = nullptr;
    Move* last = nullptr;
    for (int i = 0; i < cards; ++i) {
      Move* step = newMove(MoveCards, column, home, 1);
      step->cards[0] = column->popPlanned();
      home->pushPlanned(step->cards[0]);
      (last ? last->next : chain) = step;
      last = step;
    }
    ASSERT_TRUE(cardTable->history->push(cardTable->animator->enqueueChain(form->windowCanvas(), chain)));
  }
  Flight* inTheAir() const {
    const Animator& a = *cardTable->animator;
    Flight* f = a.queued ? a.ring[a.head] : nullptr;
    return f && !f->pending && f->card ? f : nullptr;
  }
  QImage window() const { return form->tableView()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The table picture with the flying card where the window shows it.
  QImage tableWithCard(const Flight& f) const {
    QImage expected = cardTable->backBuffer.image().copy();
    QPainter p(&expected);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(f.shownX, f.shownY), f.sprite->image->image(),
                QRect(0, 0, cardTable->cardWidth, cardTable->cardHeight));
    return expected;
  }

  HandLayout layout;  // outlives the form: it owns the cards
  std::unique_ptr<TSolvaneForm> form;
  Pile* column = nullptr;
  Pile* home = nullptr;
};

// What each flight-timer tick leaves: flights queued, cards home, and the
// front flight's state and place.
using TickState = std::tuple<int, int, bool, int, int, int>;

TEST_F(FlightFramesTest, FramesBetweenTicksChangeNeitherTheTicksNorTheTable) {
  struct Run {
    std::vector<TickState> ticks;
    QImage table;
    int paints = 0;
  };
  auto fly = [this](bool smooth) {
    Run run;
    TearDown();
    SetUp();
    form->smoothFlights = smooth;
    struct Painted : QObject {
      int* n;
      explicit Painted(int* count) : n(count) {}
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++*n;
        return false;
      }
    } painted(&run.paints);
    form->tableView()->installEventFilter(&painted);
    // Connected after the form's own handler, so it sees each tick's outcome.
    QObject::connect(form->timer(), &QTimer::timeout, form.get(), [&] {
      const Animator& a = *cardTable->animator;
      const Flight* f = a.queued ? a.ring[a.head] : nullptr;
      run.ticks.emplace_back(a.queued, home->count, f && f->pending, f ? f->stepsLeft : -1,
                             f ? f->sprite->x : 0, f ? f->sprite->y : 0);
    });
    flyHome(2);
    EXPECT_TRUE(QTest::qWaitFor([] { return !cardTable->animating; }, 10000));
    QTest::qWait(60);
    form->tableView()->removeEventFilter(&painted);
    EXPECT_FALSE(form->timer()->isActive());
    run.table = cardTable->backBuffer.image().copy();
    EXPECT_EQ(window(), run.table) << "smooth " << smooth;
    return run;
  };
  const Run stepped = fly(false);
  const Run smooth = fly(true);

  EXPECT_GT(stepped.ticks.size(), 6u);
  EXPECT_EQ(smooth.ticks, stepped.ticks);
  EXPECT_EQ(smooth.table, stepped.table);
  EXPECT_GT(smooth.paints, stepped.paints) << "no frame was drawn between the ticks";
}

TEST_F(FlightFramesTest, FrameBetweenTicksShowsTheCardOnItsWayAndNothingElse) {
  flyHome(1);
  form->timer()->stop();  // ticked by hand
  form->TimerTimer();     // lift-off
  Flight* f = inTheAir();
  ASSERT_NE(f, nullptr);
  ASSERT_GT(f->stepsLeft, 5);
  const int stepX = f->sprite->stepX, stepY = f->sprite->stepY;
  ASSERT_NE(stepX, 0);
  ASSERT_NE(stepY, 0);

  // Drawn straight by the engine at set fractions of a step.
  for (const double fraction : {0.25, 0.5, 0.9, 1.0}) {
    SCOPED_TRACE(fraction);
    const int x = f->sprite->x, y = f->sprite->y;
    cardTable->animator->drawBetweenTicks(form->windowCanvas(), fraction);
    EXPECT_EQ(f->shownX, x + static_cast<int>(std::lround(stepX * fraction)));
    EXPECT_EQ(f->shownY, y + static_cast<int>(std::lround(stepY * fraction)));
    EXPECT_EQ(window(), tableWithCard(*f));
    EXPECT_EQ(f->sprite->x, x);  // the flight itself stays where the tick left it
    form->TimerTimer();
    ASSERT_EQ(inTheAir(), f);
    EXPECT_EQ(f->sprite->x, x + stepX);
    EXPECT_EQ(f->shownX, f->sprite->x);
    EXPECT_EQ(window(), tableWithCard(*f));
  }

  // Drawn by the window's own display frames after a tick.
  const int x = f->sprite->x, y = f->sprite->y;
  QTest::qWait(35);
  EXPECT_NE(std::make_pair(f->shownX, f->shownY), std::make_pair(x, y));
  EXPECT_EQ((f->shownX - x) * stepX >= 0 && std::abs(f->shownX - x) <= std::abs(stepX), true);
  EXPECT_EQ((f->shownY - y) * stepY >= 0 && std::abs(f->shownY - y) <= std::abs(stepY), true);
  EXPECT_EQ(window(), tableWithCard(*f));

  for (int i = 0; i < 100 && cardTable->animating; ++i) {
    form->TimerTimer();
    cardTable->animator->drawBetweenTicks(form->windowCanvas(), 0.6);
  }
  EXPECT_FALSE(cardTable->animating);
  EXPECT_EQ(home->count, 2);
  EXPECT_EQ(window(), cardTable->backBuffer.image());
}

}  // namespace
