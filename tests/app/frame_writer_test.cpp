#include "app/frame_writer.h"

#include <gtest/gtest.h>

#include <QRect>

namespace {

struct AreaCase {
  QRect area, bounds, expected;
};

// A frame's area is grown to whole steps and kept inside the view by moving
// it back in, so its size does not change near an edge.
TEST(FrameWriter, AreaGrowsToWholeStepsAndStaysInsideTheView) {
  const QRect view(0, 0, 640, 480);
  const AreaCase cases[] = {
      {QRect(100, 100, 71, 96), view, QRect(100, 100, 80, 96)},
      {QRect(100, 100, 80, 97), view, QRect(100, 100, 80, 112)},
      {QRect(600, 460, 30, 20), view, QRect(600, 448, 32, 32)},  // moved back in at the bottom
      {QRect(0, 0, 1, 1), view, QRect(0, 0, 16, 16)},
      {QRect(10, 10, 630, 470), view, QRect(0, 0, 640, 480)},    // wider than the view: the view itself
      {QRect(630, 10, 10, 10), view, QRect(624, 10, 16, 16)},    // and at the right
      {QRect(5, 7, 20, 20), QRect(0, 0, 20, 30), QRect(0, 0, 20, 30)},
  };
  for (const AreaCase& c : cases) {
    const QRect got = roundedFrameArea(c.area, c.bounds);
    EXPECT_EQ(got, c.expected) << "area " << c.area.x() << "," << c.area.y() << " " << c.area.width() << "x"
                               << c.area.height();
    EXPECT_TRUE(got.contains(c.area) || got == c.bounds);
    EXPECT_TRUE(c.bounds.contains(got));
  }
}

// Kept regions are moved rather than made again; whichever is handed out must
// be exactly the rectangle asked for, also after sizes come and go.
TEST(FrameWriter, RegionsHandedOutAreTheRectanglesAskedFor) {
  FrameRegions regions;
  const QRect asked[] = {
      QRect(10, 10, 80, 96),  QRect(14, 12, 80, 96),  QRect(20, 30, 80, 96),  QRect(0, 0, 96, 112),
      QRect(25, 33, 80, 96),  QRect(1, 2, 16, 16),    QRect(3, 4, 32, 16),    QRect(5, 6, 48, 16),
      QRect(7, 8, 64, 16),    QRect(40, 50, 80, 96),  QRect(41, 51, 80, 96),  QRect(600, 400, 96, 112),
  };
  for (const QRect& r : asked) EXPECT_EQ(regions.of(r), QRegion(r)) << r.x() << "," << r.y();
}

}  // namespace
