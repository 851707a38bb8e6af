// The table in device pixels. These tests run at whatever pixel ratio the
// process has; the test list runs them again with QT_SCALE_FACTOR 1.5 and 2,
// and the expectations are the same numbers at every ratio.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <memory>
#include <optional>

#include "app/device_pixels.h"
#include "app/main_form.h"
#include "app/table_view.h"
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "persist/settings_file.h"
#include "platform/application.h"
#include "support/settings_files.h"
#include "support/window_pixels.h"

namespace {

TEST(DevicePixelsMapping, RoundsOutwardSoARepaintCoversEveryChangedDevicePixel) {
  const TRect rects[] = {{0, 0, 1, 1}, {3, 3, 4, 4}, {5, 7, 6, 40}, {63, 64, 129, 128}, {0, 0, 1921, 1201}, {17, 1, 18, 999}};
  for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
    for (const TRect& r : rects) {
      SCOPED_TRACE(testing::Message() << "ratio " << ratio << " rect " << r.left << "," << r.top << "," << r.right << ","
                                      << r.bottom);
      const QRect logical = device_pixels::toLogical(r, ratio);
      const TRect back = device_pixels::fromLogical(logical, ratio);
      EXPECT_TRUE(back.left <= r.left && back.top <= r.top && back.right >= r.right && back.bottom >= r.bottom);
      // Never more than one logical pixel of slack on a side.
      EXPECT_LT(r.left - back.left, ratio + 1);
      EXPECT_LT(back.right - r.right, ratio + 1);
      if (ratio == 1.0) {
        EXPECT_EQ(back, r);
      }
    }
  }
}

TEST(DevicePixelsMapping, APointerOnADevicePixelMapsBackToThatPixel) {
  for (double ratio : {1.0, 1.25, 1.5, 2.0, 2.5}) {
    for (int device = 0; device < 4000; ++device)
      ASSERT_EQ(device_pixels::pointToDevice(device / ratio, ratio), device) << "ratio " << ratio;
  }
}

struct Hit {
  int x, y;        // logical, in the table view
  int rank, suit;  // of the card picked up; -1: none
};

// The first tableau column (its one card, the ace of hearts, 69 x 92 at
// 40, 110), the second's seven of spades on a face-down card and the six of
// hearts at the foot of the last column (where the fan's steps add up); next
// to the edges is where a wrong mapping shows.
constexpr Hit hits[] = {
    {77, 160, 0, 2},    {41, 160, 0, 2},   {77, 111, 0, 2},  {108, 201, 0, 2}, {39, 160, -1, -1},
    {110, 160, -1, -1}, {77, 204, -1, -1}, {157, 180, 6, 3}, {157, 131, 6, 3}, {157, 105, -1, -1},
    {557, 300, 5, 2},   {557, 237, 5, 2},  {600, 450, -1, -1},
};

// Klondike deal 5 at 640 x 521 (the table area 640 x 480, the design size).
class DevicePixelsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    app::setMessageHandler([](const app::MessageRequest&) { return static_cast<int>(app::IdOk); });
    StartRequest start;
    start.game = 20;
    start.deal = 5;
    form = std::make_unique<TSolvaneForm>(start);
    form->setBounds(0, 0, 640, 521);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    cardTable->autoMoveOn = false;  // a card put back stays where it was
    form->flushPaint();
  }
  void TearDown() override {
    form.reset();
    app::setMessageHandler(nullptr);
  }
  double ratio() const { return form->tableView()->devicePixelRatioF(); }

  void expectPressesPickTheirCards() {
    for (const Hit& h : hits) {
      SCOPED_TRACE(testing::Message() << "press at " << h.x << ", " << h.y << ", ratio " << ratio());
      QTest::mousePress(form->tableView(), Qt::LeftButton, Qt::NoModifier, QPoint(h.x, h.y));
      std::optional<std::pair<int, int>> picked;
      if (cardTable->drag && !cardTable->drag->cards.empty())
        picked = std::pair{cardTable->drag->cards[0]->rank, cardTable->drag->cards[0]->suit};
      QTest::mouseRelease(form->tableView(), Qt::LeftButton, Qt::NoModifier, QPoint(h.x, h.y));
      ASSERT_FALSE(cardTable->drag);
      const auto expected = h.rank < 0 ? std::nullopt : std::optional{std::pair{h.rank, h.suit}};
      EXPECT_EQ(picked, expected);
    }
  }

  QImage shownOnScreen() const { return tableOnScreen(*form); }

  std::unique_ptr<TSolvaneForm> form;
};

TEST_F(DevicePixelsWindow, TheTableHasTheWindowsSizeInDevicePixels) {
  EXPECT_EQ(form->tableView()->width(), 640);
  EXPECT_EQ(form->tableView()->height(), 480);
  EXPECT_EQ(cardTable->tableWidth, device_pixels::toDevice(640, ratio()));
  EXPECT_EQ(cardTable->tableHeight, device_pixels::toDevice(480, ratio()) + 41);
  EXPECT_EQ(cardTable->backBuffer.width(), device_pixels::toDevice(640, ratio()));
  EXPECT_EQ(cardTable->backBuffer.height(), device_pixels::toDevice(480, ratio()));
}

TEST_F(DevicePixelsWindow, APressPicksUpTheSameCardAtEveryRatio) { expectPressesPickTheirCards(); }

TEST_F(DevicePixelsWindow, TheWindowShowsTheTablePixelForPixel) {
  // Mid-drag, so part of the window comes from the overlay picture, with
  // repaints of rectangles that need not fall on whole logical pixels.
  QTest::mousePress(form->tableView(), Qt::LeftButton, Qt::NoModifier, QPoint(77, 160));
  ASSERT_TRUE(cardTable->drag);
  for (const QPoint p : {QPoint(200, 250), QPoint(333, 301), QPoint(401, 377)}) {
    QTest::mouseMove(form->tableView(), p);
    form->front();
    form->flushPaint();
    QCoreApplication::processEvents();
  }
  const QImage shown = shownOnScreen();
  ASSERT_FALSE(shown.isNull());
  EXPECT_TRUE(shown == form->front().image().convertToFormat(QImage::Format_RGB32));
  QTest::mouseRelease(form->tableView(), Qt::LeftButton, Qt::NoModifier, QPoint(401, 377));
}

TEST_F(DevicePixelsWindow, ADragsOwnFramesShowTheTablePixelForPixel) {
  // The frames the drag shows by itself, as the pointer moves, with no
  // repaint asked for.
  QTest::mousePress(form->tableView(), Qt::LeftButton, Qt::NoModifier, QPoint(77, 160));
  ASSERT_TRUE(cardTable->drag);
  for (const QPoint p : {QPoint(90, 170), QPoint(200, 250), QPoint(333, 301), QPoint(401, 377)}) {
    SCOPED_TRACE(testing::Message() << "at " << p.x() << ", " << p.y() << ", ratio " << ratio());
    QTest::mouseMove(form->tableView(), p);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shownOnScreen() == form->front().image().convertToFormat(QImage::Format_RGB32); }, 1000));
  }
  QTest::mouseRelease(form->tableView(), Qt::LeftButton, Qt::NoModifier, QPoint(401, 377));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return shownOnScreen() == cardTable->backBuffer.image().convertToFormat(QImage::Format_RGB32); }, 1000));
}

TEST_F(DevicePixelsWindow, TheSettingsKeepTheWindowsSizeAsTheDesktopCountsIt) {
  form->setBounds(0, 0, 700, 561);
  QCoreApplication::processEvents();
  form.reset();
  int left = 0, top = 0, width = 0, height = 0;
  ASSERT_TRUE(readWindowGeometry(left, top, width, height));
  EXPECT_EQ(width, 700);
  EXPECT_EQ(height, 561);
}

// Runs where the test list gives the process two screens of different ratios
// (moving from one to the other is what a laptop and a monitor side by side do).
TEST_F(DevicePixelsWindow, MovingToAScreenOfAnotherRatioLaysTheTableOutAgain) {
  QScreen* other = nullptr;
  for (QScreen* s : QGuiApplication::screens())
    if (s->devicePixelRatio() != ratio()) other = s;
  if (!other) GTEST_SKIP() << "every screen has the same pixel ratio";
  form->move(other->geometry().topLeft() + QPoint(10, 10));
  for (int i = 0; i < 100 && ratio() != other->devicePixelRatio(); ++i) QTest::qWait(10);
  ASSERT_EQ(ratio(), other->devicePixelRatio());
  form->flushPaint();
  for (int i = 0; i < 100 && shownOnScreen().isNull(); ++i) QTest::qWait(10);

  EXPECT_EQ(cardTable->tableWidth, device_pixels::toDevice(640, ratio()));
  EXPECT_EQ(cardTable->tableHeight, device_pixels::toDevice(480, ratio()) + 41);
  EXPECT_TRUE(shownOnScreen() == form->front().image().convertToFormat(QImage::Format_RGB32));
  expectPressesPickTheirCards();
}

TEST(DevicePixelsStart, ThePilesAreMadeForTheSavedWindowInDevicePixels) {
  putFile("[Options]\nInitial= Cat's Cradle\nAsk4Name= 0\n[Window]\nxpos= 0\nypos= 0\nwidth= 700\nheight= 561\n");
  app::setMessageHandler([](const app::MessageRequest&) { return static_cast<int>(app::IdOk); });
  {
    TSolvaneForm form;
    const double ratio = form.tableView()->devicePixelRatioF();
    ASSERT_EQ(cardTable->gameName, "Cat's Cradle");
    // A fan that squeezes is at most 125 / 640 of the table's width wide;
    // the table it was made for is the saved window in device pixels.
    const Pile* fan = cardTable->piles[2];
    EXPECT_EQ(fan->maxWidth, 125 * device_pixels::toDevice(700, ratio) / 640);
  }
  app::setMessageHandler(nullptr);
}

}  // namespace
