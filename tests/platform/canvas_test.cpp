/*
 * Draws on small bitmaps and reads single pixels back to pin down how Canvas treats edges,
 * borders, copy modes and scaling, and how Bitmap keeps its canvas and pixels when its size
 * changes. A test sets the pen, brush or copy mode first, as the drawing calls take these from the
 * canvas. A new bitmap is expected to be white, so clWhite stands for a pixel that was not drawn
 * on.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/bitmap.h"
#include "platform/color.h"

namespace {

TEST(Color, WindowsValuesBecomeRgb) {
  // Windows colours keep red in the lowest byte, so the conversion swaps red and blue and sets the
  // alpha byte to FF.
  EXPECT_EQ(toArgb(0x0000FF), 0xFFFF0000u);  // red
  EXPECT_EQ(toArgb(clGreen), 0xFF008000u);
  EXPECT_EQ(toArgb(0xFF0000), 0xFF0000FFu);  // blue
  EXPECT_EQ(fromArgb(toArgb(0x123456)), 0x123456u);
}

TEST(Canvas, FillExcludesRightAndBottomEdges) {
  Bitmap b(10, 10);
  b.canvas().brushColor = clGreen;
  // The rectangle covers 2 to 4 in both directions.
  b.canvas().fillRect({2, 2, 5, 5});
  EXPECT_EQ(b.canvas().pixel(2, 2), clGreen);
  EXPECT_EQ(b.canvas().pixel(4, 4), clGreen);
  EXPECT_EQ(b.canvas().pixel(5, 5), clWhite);
}

TEST(Canvas, RectangleHasPenOutlineAndBrushInside) {
  Bitmap b(10, 10);
  Canvas& c = b.canvas();
  c.penColor = clBlack;
  c.brushColor = clRed;
  c.rectangle(1, 1, 6, 6);
  EXPECT_EQ(c.pixel(1, 1), clBlack);
  // The right and bottom edges are excluded, so the outline's last column and row are at 5.
  EXPECT_EQ(c.pixel(5, 5), clBlack);
  EXPECT_EQ(c.pixel(3, 3), clRed);
  EXPECT_EQ(c.pixel(6, 6), clWhite);
}

TEST(Canvas, FloodFillStopsAtBorderColour) {
  Bitmap b(20, 20);
  Canvas& c = b.canvas();
  c.penColor = clBlack;
  c.brushColor = clWhite;
  c.rectangle(5, 5, 15, 15);
  c.brushColor = clGreen;
  // The fill spreads over everything that is not the border colour, so the black frame keeps it
  // out of the inside.
  c.floodFill(0, 0, clBlack);
  EXPECT_EQ(c.pixel(0, 0), clGreen);
  EXPECT_EQ(c.pixel(19, 19), clGreen);
  EXPECT_EQ(c.pixel(5, 5), clBlack);
  EXPECT_EQ(c.pixel(10, 10), clWhite);  // inside the border stays
  c.floodFill(5, 5, clBlack);           // seeded on the border: nothing
  EXPECT_EQ(c.pixel(5, 5), clBlack);
}

TEST(Canvas, FloodFillOfSameColourTerminates) {
  Bitmap b(8, 8);
  b.canvas().brushColor = clWhite;
  // The area already has the fill colour, so a fill that tells finished pixels by their colour
  // alone would go on for ever.
  b.canvas().floodFill(3, 3, clBlack);
  EXPECT_EQ(b.canvas().pixel(7, 7), clWhite);
}

TEST(Canvas, RoundRectOutlineKeepsCornersOutside) {
  Bitmap b(40, 40);
  Canvas& c = b.canvas();
  c.penColor = clBlack;
  c.roundRectOutline(0, 0, 40, 40, 12, 12);
  c.brushColor = clGreen;
  // All four corners lie outside the arcs, and a gap in the outline would let green reach the
  // middle.
  for (auto [x, y] : {std::pair{0, 0}, {39, 0}, {0, 39}, {39, 39}}) c.floodFill(x, y, clBlack);
  EXPECT_EQ(c.pixel(0, 0), clGreen);
  EXPECT_EQ(c.pixel(39, 39), clGreen);
  EXPECT_EQ(c.pixel(20, 20), clWhite);  // the outline is closed
  EXPECT_EQ(c.pixel(20, 0), clBlack);
}

struct RopCase {
  CopyMode mode;
  TColor dest, src, expected;
};

TEST(Canvas, CopyModesCombinePixels) {
  // SrcAnd combines the bits with and: 00FFFF with FF00FF gives 0000FF, and a white source leaves
  // the destination as it is. SrcPaint uses or: 000080 with 008000 gives 008080, and a black
  // destination takes the source.
  const RopCase cases[] = {
      {CopyMode::SrcCopy, 0x00FF00, 0x0000FF, 0x0000FF},
      {CopyMode::SrcAnd, 0x00FFFF, 0xFF00FF, 0x0000FF},
      {CopyMode::SrcAnd, clGreen, clWhite, clGreen},
      {CopyMode::SrcPaint, clBlack, 0x123456, 0x123456},
      {CopyMode::SrcPaint, 0x000080, 0x008000, 0x008080},
  };
  for (const RopCase& k : cases) {
    Bitmap dest(4, 4), src(4, 4);
    dest.canvas().brushColor = k.dest;
    dest.canvas().fillRect({0, 0, 4, 4});
    src.canvas().brushColor = k.src;
    src.canvas().fillRect({0, 0, 4, 4});
    dest.canvas().copyMode = k.mode;
    // The copy covers only 1 and 2 in each direction, so pixel 0, 0 shows that the rest is
    // untouched.
    dest.canvas().copyRect({1, 1, 3, 3}, src.canvas(), {0, 0, 2, 2});
    EXPECT_EQ(dest.canvas().pixel(1, 1), k.expected) << static_cast<int>(k.mode);
    EXPECT_EQ(dest.canvas().pixel(0, 0), k.dest);
  }
}

TEST(Canvas, CopyRectStretchesToDestination) {
  Bitmap dest(10, 10), src(2, 2);
  src.canvas().brushColor = clBlack;
  src.canvas().fillRect({0, 0, 2, 2});
  dest.canvas().copyRect({0, 0, 8, 8}, src.canvas(), {0, 0, 2, 2});
  EXPECT_EQ(dest.canvas().pixel(7, 7), clBlack);
  EXPECT_EQ(dest.canvas().pixel(8, 8), clWhite);
}

TEST(Canvas, ReportsTouchedRectangles) {
  Bitmap b(10, 10);
  std::vector<TRect> seen;
  b.canvas().onChange = [&](const TRect& r) { seen.push_back(r); };
  b.canvas().fillRect({1, 2, 3, 4});
  b.canvas().fillRect({5, 5, 5, 9});  // empty: not reported
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (TRect{1, 2, 3, 4}));
}

TEST(Bitmap, ResizeKeepsPictureAndCanvas) {
  Bitmap b(4, 4);
  // The canvas must stay the same object through a resize, so that a pointer to it remains valid.
  Canvas* before = &b.canvas();
  b.canvas().brushColor = clRed;
  b.canvas().fillRect({0, 0, 4, 4});
  b.setSize(8, 6);
  EXPECT_EQ(&b.canvas(), before);
  EXPECT_EQ(b.width(), 8);
  EXPECT_EQ(b.height(), 6);
  EXPECT_EQ(b.canvas().pixel(3, 3), clRed);
  b.canvas().fillRect({6, 5, 8, 6});  // the canvas draws on the new picture
  EXPECT_EQ(b.canvas().pixel(7, 5), clRed);
}

TEST(Bitmap, ReshapeReusesThePixelsWhileTheyAreLargeEnough) {
  Bitmap b(4, 4);
  Canvas* canvas = &b.canvas();
  b.reshape(100, 80);
  const uchar* pixels = b.image().constBits();
  // Smaller, then a little larger within the room the first growth left.
  struct Step {
    int width, height;
  };
  for (const Step& s : {Step{90, 70}, Step{100, 80}, Step{110, 85}, Step{120, 80}}) {
    b.reshape(s.width, s.height);
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    EXPECT_EQ(b.width(), s.width);
    EXPECT_EQ(b.height(), s.height);
    // 90 x 70 and 100 x 80 fit in the first 8000 pixels, so the buffer must not move. 110 x 85 =
    // 9350 and 120 x 80 = 9600 may need a new one, so the address is not checked for them.
    if (s.width * s.height <= 100 * 80) {
      EXPECT_EQ(b.image().constBits(), pixels);
    }
    EXPECT_EQ(&b.canvas(), canvas);
    b.canvas().brushColor = clRed;
    // Drawing in the last corner shows that the canvas reaches the full new size.
    b.canvas().fillRect({s.width - 2, s.height - 2, s.width, s.height});
    EXPECT_EQ(b.canvas().pixel(s.width - 1, s.height - 1), clRed);
  }
  const uchar* grown = b.image().constBits();
  // 130 x 90 = 11700 is more than any size asked for so far, so this passes only if growing
  // reserves spare room.
  b.reshape(130, 90);  // within the room left when it grew past 100 x 80
  EXPECT_EQ(b.image().constBits(), grown);
  b.reshape(130, 90);
  EXPECT_EQ(b.image().constBits(), grown);
}

}  // namespace
