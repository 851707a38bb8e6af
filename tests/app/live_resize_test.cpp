#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWindow>
#include <memory>

#include "app/live_resize.h"
#include "app/main_form.h"
#include "app/table_view.h"
#include "cards/card_renderer.h"
#include "engine/card_table.h"
#include "platform/application.h"
#include "platform/bitmap.h"

namespace {

constexpr std::uint32_t Deal = 4242;

std::unique_ptr<TSolvaneForm> startAt(QSize table) {
  StartRequest start;
  start.deal = Deal;
  auto form = std::make_unique<TSolvaneForm>(start);
  form->setBounds(0, 0, table.width(), table.height());
  form->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  return form;
}

// Resized the way the desktop does it: through the platform window, so the
// window gets the spontaneous resize events a border drag gives.
void resizeFromDesktop(TSolvaneForm& form, QSize table) {
  const int bar = form.height() - form.tableView()->height();
  form.windowHandle()->resize(table.width(), table.height() - 41 + bar);
  QTest::qWait(0);
  ASSERT_EQ(form.tableView()->size(), QSize(table.width(), table.height() - 41));
}

QImage shown(TSolvaneForm& form) { return form.front().image().copy(); }

class LiveResizeTest : public ::testing::Test {
 protected:
  void SetUp() override { app::setMessageHandler([](const app::MessageRequest&) { return int(app::IdOk); }); }
  void TearDown() override { app::setMessageHandler(nullptr); }
};

// A burst of steps closer than the settle time draws stand-ins; once the
// steps stop, the window is exactly what a fresh start at the final size
// shows. A lone step renders exactly at once.
TEST_F(LiveResizeTest, TheSettledPictureIsAFreshStartsPicture) {
  struct Case {
    const char* what;
    std::vector<QSize> steps;
    bool live;
  };
  const Case cases[] = {
      {"growing", {{700, 560}, {760, 600}, {840, 650}, {1000, 760}, {1200, 900}}, true},
      {"shrinking past the design sizes", {{1100, 850}, {900, 700}, {700, 560}, {500, 400}}, true},
      {"one step", {{1000, 760}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QSize last = c.steps.back();
    QImage fresh;
    {
      auto form = startAt(last);
      form->flushPaint();
      fresh = shown(*form);
    }
    auto form = startAt({640, 521});
    // Long enough that no step of a burst outlasts it, even in a sanitizer build.
    LiveResize* live = form->findChild<LiveResize*>();
    ASSERT_NE(live, nullptr);
    live->setSettleMs(600);
    QTest::qWait(live->settleMs() + 50);  // a quiet spell before the first step
    for (const QSize step : c.steps) resizeFromDesktop(*form, step);
    EXPECT_EQ(cardTable->renderer->liveResize(), c.live);
    if (c.live) {
      EXPECT_NE(shown(*form), fresh) << "the cards were rendered at every step";
      ASSERT_TRUE(QTest::qWaitFor([] { return !cardTable->renderer->liveResize(); }, 5000));
    }
    form->flushPaint();
    EXPECT_EQ(shown(*form), fresh);
  }
}

}  // namespace
