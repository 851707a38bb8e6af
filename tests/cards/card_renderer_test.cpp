/*
 * Checks the bitmaps that CardRenderer prepares and how it paints them. prepare() renders a set
 * for one card size and keeps it until the size changes or release() drops it; the paint calls
 * then copy from those slots. The tests therefore prepare first, paint on a GreenTable and compare
 * single pixels or whole images with the slot bitmaps. A face's slot is rank * 4 + suit with both
 * counted from 0, and backs and marks have named slots.
 */
#include "cards/card_renderer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "cards/card.h"
#include "engine/card_table.h"
#include "games/game_def.h"
#include "platform/color.h"
#include "platform/pictures.h"

namespace {

constexpr int Diamonds = 1, Hearts = 2;

// A table-green surface to paint on.
struct GreenTable {
  // The image is declared before the canvas, since members are built in this order and the canvas
  // takes the image's address.
  QImage image{200, 200, QImage::Format_RGB32};
  Canvas canvas{&image};
  GreenTable() { image.fill(QColor::fromRgb(toArgb(clGreen))); }
};

TEST(CardRendererTest, SizeClassAndStripFollowTheRequestedWidth) {
  struct Case {
    int width, sizeClass;
    const char* strip;
  };
  // The widths sit on both sides of each border: 54 is the last of class 0 and 55 the first of
  // class 1, then 68 and 69, 87 and 88.
  const Case cases[] = {
      {30, 0, "Cards8Image"},   {54, 0, "Cards8Image"},   {55, 1, "Cards10Image"}, {68, 1, "Cards10Image"},
      {69, 2, "Cards12Image"},  {87, 2, "Cards12Image"},  {88, 3, "Cards14Image"}, {120, 3, "Cards14Image"},
  };
  for (const Case& c : cases) {
    CardRenderer renderer;
    renderer.prepare(c.width, c.width * 4 / 3, 55);
    EXPECT_EQ(renderer.sizeClass(), c.sizeClass) << c.width;
    EXPECT_STREQ(CardRenderer::stripName(renderer.sizeClass()), c.strip) << c.width;
  }
}

TEST(CardRendererTest, StartsUnpreparedInSizeClassOne) {
  CardRenderer renderer;
  EXPECT_FALSE(renderer.prepared());
  EXPECT_EQ(renderer.sizeClass(), 1);
  EXPECT_EQ(renderer.slot(0), nullptr);
  GreenTable table;
  const QImage before = table.image.copy();
  Card ace(0, 0);
  renderer.paintCard(&ace, table.canvas, 10, 10, 0);  // nothing to paint with yet
  EXPECT_EQ(table.image, before);
}

TEST(CardRendererTest, PrepareRendersOnlyWhenTheSizeChanges) {
  CardRenderer renderer;
  renderer.prepare(71, 96, 55);
  EXPECT_EQ(renderer.renderCount(), 1);
  const Bitmap* firstAce = renderer.slot(0);
  // Another back code at the same size: the render count and the address of the first ace's bitmap
  // must both stay.
  renderer.prepare(71, 96, 60);
  EXPECT_EQ(renderer.renderCount(), 1);
  EXPECT_EQ(renderer.slot(0), firstAce);

  renderer.prepare(54, 72, 55);
  EXPECT_EQ(renderer.renderCount(), 2);
  EXPECT_EQ(renderer.sizeClass(), 0);
  for (int i = 0; i < CardRenderer::SlotCount; ++i) {
    // Faces fill slots 0 to 51; the slots from 52 up to ShuffleSlot hold no bitmap, and the ones
    // from there on do.
    if (i >= 52 && i < CardRenderer::ShuffleSlot) {
      EXPECT_EQ(renderer.slot(i), nullptr) << i;
      continue;
    }
    ASSERT_NE(renderer.slot(i), nullptr) << i;
    EXPECT_EQ(renderer.slot(i)->width(), 54) << i;
    EXPECT_EQ(renderer.slot(i)->height(), 72) << i;
  }

  renderer.release();
  EXPECT_FALSE(renderer.prepared());
  EXPECT_EQ(renderer.slot(CardRenderer::BackSlot), nullptr);
  // The size is the same as before, but release() dropped the bitmaps, so they are rendered a
  // third time.
  renderer.prepare(54, 72, 55);
  EXPECT_EQ(renderer.renderCount(), 3);
}

TEST(CardRendererTest, TinyCardsRenderAtTheFloorSizeOnce) {
  CardRenderer renderer;
  renderer.prepare(20, 30, 55);
  EXPECT_EQ(renderer.width(), 39);
  EXPECT_EQ(renderer.height(), 52);
  EXPECT_EQ(renderer.slot(5)->width(), 39);
  // The request of 20 x 30 differs from the 39 x 52 that was rendered, yet asking again must not
  // count as a new size.
  renderer.prepare(20, 30, 55);
  EXPECT_EQ(renderer.renderCount(), 1);
}

TEST(CardRendererTest, FaceOutlineHasGreenCornersAndBlackEdges) {
  CardRenderer renderer;
  renderer.prepare(71, 96, 55);
  EXPECT_EQ(renderer.cornerX(), 12);
  EXPECT_EQ(renderer.cornerY(), 17);
  // Slot 37 is 9 * 4 + 1, the ten of diamonds; 0 and 51 are the first and last faces. The edge
  // pixels follow from 71 x 96: the last column is 70 and the last row 95.
  for (int slot : {0, 37, 51, CardRenderer::EmptyMarkSlot}) {
    const Canvas& face = renderer.slot(slot)->canvas();
    SCOPED_TRACE(slot);
    EXPECT_EQ(face.pixel(0, 0), clGreen);
    EXPECT_EQ(face.pixel(70, 0), clGreen);
    EXPECT_EQ(face.pixel(0, 95), clGreen);
    EXPECT_EQ(face.pixel(70, 95), clGreen);
    EXPECT_EQ(face.pixel(35, 0), clBlack);
    EXPECT_EQ(face.pixel(0, 48), clBlack);
    EXPECT_EQ(face.pixel(70, 48), clBlack);
    EXPECT_EQ(face.pixel(35, 95), clBlack);
  }
  // The frame of a number card: black outline, white inside.
  const Canvas& five = renderer.slot(4 * 4 + Hearts)->canvas();
  EXPECT_EQ(five.pixel(14, 17), clBlack);  // (20%, 18%) of 71 x 96
  // 80% of 71 is 56.8 and 82% of 96 is 78.72, cut to 56 and 78. The frame's right and bottom ends
  // are exclusive, so its last black pixel is (55, 77).
  EXPECT_EQ(five.pixel(55, 77), clBlack);  // just inside (80%, 82%)
  EXPECT_EQ(five.pixel(56, 78), clWhite);
  EXPECT_EQ(five.pixel(15, 18), clWhite);
}

TEST(CardRendererTest, PaintedFaceKeepsTheTableInItsCorners) {
  CardRenderer renderer;
  renderer.prepare(71, 96, 55);
  GreenTable table;
  const int x = 20, y = 30;
  const int slot = 11 * 4 + Diamonds;
  // Set to a known mode first, so the check after the call shows that paintFace hands the canvas
  // back in the mode it found.
  table.canvas.copyMode = CopyMode::SrcCopy;
  renderer.paintFace(table.canvas, x, y, slot);
  EXPECT_EQ(table.canvas.copyMode, CopyMode::SrcCopy);

  // On the green table black-or-face is the face inside, green-or-green in the corners.
  const Canvas& face = renderer.slot(slot)->canvas();
  for (int fy = 0; fy < 96; ++fy) {
    for (int fx = 0; fx < 71; ++fx) {
      ASSERT_EQ(table.canvas.pixel(x + fx, y + fy), face.pixel(fx, fy)) << fx << "," << fy;
    }
  }
  EXPECT_EQ(table.canvas.pixel(x, y), clGreen);
  EXPECT_EQ(table.canvas.pixel(x + 70, y + 95), clGreen);
  EXPECT_EQ(table.canvas.pixel(x + 35, y + 40), face.pixel(35, 40));
  // Nothing outside the card's rectangle changes.
  EXPECT_EQ(table.canvas.pixel(x - 1, y + 48), clGreen);
  EXPECT_EQ(table.canvas.pixel(x + 71, y + 48), clGreen);
  EXPECT_EQ(table.canvas.pixel(x + 35, y + 96), clGreen);
}

TEST(CardRendererTest, PaintCardDrawsOnlyRealCardsAndTheGap) {
  CardRenderer renderer;
  renderer.prepare(54, 72, 55);
  struct Case {
    int rank, suit, faceDown;
    bool drawn;
    int slot;  // the bitmap expected at (10, 10)
  };
  // The last two cases are one past the end of rank and suit. Rank 0 with suit 4 gives 0 * 4 + 4 =
  // 4, a slot that exists, so checking the slot number alone would paint a wrong card.
  const Case cases[] = {
      {EmptyCardRank, EmptyCardRank, 0, false, -1},
      {EmptyCardRank, EmptyCardRank, 1, false, -1},
      {GapCardRank, GapCardRank, 0, true, CardRenderer::ShuffleSlot},
      {5, Hearts, 1, true, CardRenderer::BackSlot},
      {13, 0, 0, false, -1},
      {0, 4, 0, false, -1},
  };
  for (const Case& c : cases) {
    GreenTable table;
    const QImage before = table.image.copy();
    Card card(c.rank, c.suit);
    card.faceDown = c.faceDown;
    renderer.paintCard(&card, table.canvas, 10, 10, 0);
    SCOPED_TRACE(std::to_string(c.rank) + "/" + std::to_string(c.suit));
    if (!c.drawn) {
      EXPECT_EQ(table.image, before);
      continue;
    }
    EXPECT_EQ(table.image.copy(10, 10, 54, 72), renderer.slot(c.slot)->image());
  }
  GreenTable table;
  const QImage before = table.image.copy();
  renderer.paintCard(nullptr, table.canvas, 10, 10, 0);
  EXPECT_EQ(table.image, before);
}

TEST(CardRendererTest, PaintAtKinds) {
  CardRenderer renderer;
  renderer.prepare(54, 72, 55);
  GreenTable table;
  // White ground makes the green of Clear visible, and shows which pixels a kind leaves alone.
  table.canvas.brushColor = clWhite;
  table.canvas.fillRect({0, 0, 200, 200});
  renderer.paintAt(table.canvas, 5, 6, CardRenderer::Clear);
  EXPECT_EQ(table.canvas.pixel(5, 6), clGreen);
  // A 54 x 72 card at (5, 6) ends at 5 + 53 = 58 and 6 + 71 = 77; one pixel further either way
  // must still be white.
  EXPECT_EQ(table.canvas.pixel(58, 77), clGreen);
  EXPECT_EQ(table.canvas.pixel(59, 77), clWhite);
  EXPECT_EQ(table.canvas.pixel(58, 78), clWhite);

  renderer.paintAt(table.canvas, 100, 100, CardRenderer::Shape);
  EXPECT_EQ(table.canvas.pixel(127, 136), clBlack);
  EXPECT_EQ(table.canvas.pixel(100, 100), clWhite);  // the rounded corner

  renderer.paintAt(table.canvas, 0, 100, CardRenderer::EmptyMark);
  EXPECT_EQ(table.image.copy(0, 100, 54, 72), renderer.slot(CardRenderer::EmptyMarkSlot)->image());
}

TEST(CardRendererTest, BackCodesPickTheirDesign) {
  struct Case {
    int backCode;
    const char* picture;
  };
  const Case cases[] = {
      {55, "CowImage"},   {56, "LoveImage"},  {60, "SeaHorseImage"}, {67, "Patt3Image"},
      {68, "ShuffleImage"}, {54, "CowImage"}, {69, "CowImage"},      {0, "CowImage"},
  };
  // Compares addresses: the design has to be the shared picture itself. Codes outside 55 to 68,
  // here 54, 69 and 0, fall back to the cow.
  for (const Case& c : cases) EXPECT_EQ(&CardRenderer::designPicture(c.backCode), &picture(c.picture)) << c.backCode;
}

TEST(CardRendererTest, SetBackRendersTheNewDesign) {
  CardRenderer renderer, expected;
  renderer.prepare(71, 96, 55);
  // A second renderer, prepared with back 58 from the start, shows what setBack must produce; the
  // first keeps its faces and its render count of 1.
  expected.prepare(71, 96, 58);
  const Bitmap* face = renderer.slot(0);
  renderer.setBack(58);
  EXPECT_EQ(renderer.slot(CardRenderer::BackSlot)->image(), expected.slot(CardRenderer::BackSlot)->image());
  EXPECT_EQ(renderer.slot(0), face);
  EXPECT_EQ(renderer.renderCount(), 1);
}

TEST(CardRendererTest, DiamondPipLandsInItsRectangle) {
  if (picture("Cards12Image").isNull()) GTEST_SKIP() << "glyph strip artwork not available";
  CardRenderer renderer;
  renderer.prepare(71, 96, 55);
  const Canvas& two = renderer.slot(1 * 4 + Diamonds)->canvas();
  // The pip covers (31, 27) .. (40, 39); the ring just outside it stays white.
  bool inked = false;
  // The pip's right and bottom ends are exclusive: columns 31 to 39, rows 27 to 38. Columns 30 and
  // 40 and rows 26 and 39 form the ring checked below.
  for (int y = 27; y < 39; ++y) {
    for (int x = 31; x < 40; ++x) inked = inked || two.pixel(x, y) != clWhite;
  }
  EXPECT_TRUE(inked);
  for (int x = 30; x <= 40; ++x) {
    EXPECT_EQ(two.pixel(x, 26), clWhite) << x;
    EXPECT_EQ(two.pixel(x, 39), clWhite) << x;
  }
  for (int y = 26; y <= 39; ++y) {
    EXPECT_EQ(two.pixel(30, y), clWhite) << y;
    EXPECT_EQ(two.pixel(40, y), clWhite) << y;
  }
}

TEST(CardRendererTest, ZoomUsesTheSizeSixEntriesOn) {
  scaleLayout(0, 640, 480);  // design units are pixels on a 640 x 480 table
  if (scaledCardSize(18).width == 0) GTEST_SKIP() << "scaled card size table not available";
  CardRenderer renderer;
  renderer.prepare(71, 96, 55);
  // Entry 12 (71 x 96) enlarges to entry 18 (90 x 120), centred.
  EXPECT_EQ(renderer.zoomedRect(100, 100, 12), (TRect{91, 88, 181, 208}));
  // Entries 13 and 24 have no enlarged size; an empty rectangle says so.
  EXPECT_EQ(renderer.zoomedRect(100, 100, 13).width(), 0);
  EXPECT_EQ(renderer.zoomedRect(100, 100, 24).width(), 0);

  // paintCard enlarges by the card table's size entry: the card as a
  // renderer of the enlarged size draws it, not the small one stretched.
  CardTable table(1, 64);
  // The global points at a local table, so it is cleared at the end of the test, before the table
  // goes.
  cardTable = &table;
  CardRenderer enlarged;
  enlarged.prepare(90, 120, 55);
  struct Case {
    int sizeIndex;
    Card card;
    TRect drawn;
    CardRenderer* drawer;  // what draws the card the enlarged view must show
  };
  Card back(3, Diamonds);
  back.faceDown = 1;
  // At (50, 50) the enlarged card starts at (50 - 9, 50 - 12) = (41, 38). Entry 13 doesn't
  // enlarge, so its card stays at (50, 50) in its own 71 x 96, drawn by the small renderer.
  const Case cases[] = {{12, Card(11, Hearts), {41, 38, 131, 158}, &enlarged},
                        {12, back, {41, 38, 131, 158}, &enlarged},
                        {13, Card(11, Hearts), {50, 50, 121, 146}, &renderer}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size entry " << c.sizeIndex << ", face down " << c.card.faceDown);
    table.cardSizeIndex = c.sizeIndex;
    GreenTable green, expected;
    // The last argument asks for the enlarged view; the comparison below passes 0 and gets the
    // card at its renderer's own size.
    renderer.paintCard(&c.card, green.canvas, 50, 50, 1);
    c.drawer->paintCard(&c.card, expected.canvas, c.drawn.left, c.drawn.top, 0);
    EXPECT_EQ(green.image, expected.image);
    // Two blank tables would also compare equal, so this makes sure that a card was drawn; the
    // next two checks look just outside its left and right edges.
    EXPECT_NE(green.canvas.pixel(c.drawn.left + c.drawn.width() / 2, c.drawn.top + 1), clGreen);
    EXPECT_EQ(green.canvas.pixel(c.drawn.left - 1, c.drawn.top + 50), clGreen);
    EXPECT_EQ(green.canvas.pixel(c.drawn.right, c.drawn.top + 50), clGreen);
  }
  cardTable = nullptr;
}

}  // namespace
