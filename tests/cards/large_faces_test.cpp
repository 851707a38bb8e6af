// Cards wider than the largest design card: glyphs grow with the card and
// pictures come from art large enough that nothing is stretched up.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <utility>

#include "cards/card_renderer.h"
#include "platform/bitmap.h"
#include "platform/pictures.h"

namespace {

constexpr int Clubs = 0, Diamonds = 1;

struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// The ink (not paper, not the table green of the corners) inside a part of
// a face given in percent of the card, skipping the outline's edge pixels.
Box inkIn(const QImage& face, int x0, int y0, int x1, int y1) {
  Box box;
  const int w = face.width(), h = face.height();
  for (int y = std::max(2, y0 * h / 100); y < std::min(h - 2, y1 * h / 100); ++y)
    for (int x = std::max(2, x0 * w / 100); x < std::min(w - 2, x1 * w / 100); ++x) {
      const QRgb px = face.pixel(x, y);
      const bool paper = qRed(px) > 200 && qGreen(px) > 200 && qBlue(px) > 200;
      if (paper) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  return box;
}

struct Part {
  const char* what;
  int rank, suit;
  int x0, y0, x1, y1;  // percent of the card
};
// The upper index rank, the upper index suit, and the Two's upper pip.
const Part parts[] = {
    {"rank index", 9, Diamonds, 4, 3, 24, 18},
    {"suit index", 9, Clubs, 26, 3, 44, 18},
    {"pip", 1, Clubs, 38, 26, 62, 44},
};

Box inkOf(const Part& part, int width, int height) {
  CardRenderer renderer;
  renderer.prepare(width, height, 55);
  return inkIn(renderer.slot(part.rank * 4 + part.suit)->image(), part.x0, part.y0, part.x1, part.y1);
}

// The largest design card draws from the largest strip; wider cards keep
// its glyphs' proportion to the card, in both directions.
TEST(LargeFacesTest, IndicesAndPipsGrowWithTheCard) {
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{91, 121}, {135, 180}, {180, 240}, {213, 288}, {270, 360}};
  for (const Part& part : parts) {
    const Box design = inkOf(part, 90, 120);
    ASSERT_GT(design.width(), 3) << part.what;
    for (const Size& size : sizes) {
      SCOPED_TRACE(testing::Message() << part.what << " at " << size.width << " x " << size.height);
      const double scale = std::min(size.width / 90.0, size.height / 120.0);
      const Box big = inkOf(part, size.width, size.height);
      EXPECT_NEAR(big.width(), design.width() * scale, 1.5 + 0.08 * design.width() * scale);
      EXPECT_NEAR(big.height(), design.height() * scale, 1.5 + 0.08 * design.height() * scale);
    }
  }
}

TEST(LargeFacesTest, TurnedIndexIsTheUprightOneTurnedRound) {
  CardRenderer renderer;
  renderer.prepare(213, 288, 55);
  const QImage& face = renderer.slot(9 * 4 + Diamonds)->image();
  const Box up = inkIn(face, 4, 3, 24, 18);
  const Box turned = inkIn(face, 76, 82, 96, 97);
  EXPECT_NEAR(turned.width(), up.width(), 1);
  EXPECT_NEAR(turned.height(), up.height(), 1);
  // Centred on the mirrored percent positions (14, 10) and (88, 90) within a pixel or two.
  EXPECT_NEAR((up.left + up.right) / 2.0, 14 * 213 / 100, 2.5);
  EXPECT_NEAR((turned.left + turned.right) / 2.0, 88 * 213 / 100, 2.5);
}

// Backs, the shuffle card, courts and aces of a card three times the largest
// design card come from pictures at least that large.
TEST(LargeFacesTest, LargeArtCoversThreeTimesTheLargestDesignCard) {
  const int w = 3 * CardRenderer::LargestDesignWidth, h = 3 * CardRenderer::LargestDesignHeight;
  struct Need {
    const char* name;
    int width, height;
  };
  const Need needs[] = {
      {"CowImageLarge", w, h},          {"Patt3ImageLarge", w, h},          {"ShuffleImageLarge", w, h},
      {"KgHeartImgLarge", w * 60 / 100, h * 64 / 100}, {"JackClubImgLarge", w * 60 / 100, h * 64 / 100},
      {"BigSpadeImgLarge", w * 44 / 100, h * 40 / 100},
  };
  for (const Need& need : needs) {
    const QImage art = loadPicture(need.name);
    ASSERT_FALSE(art.isNull()) << need.name;
    EXPECT_GE(art.width(), need.width) << need.name;
    EXPECT_GE(art.height(), need.height) << need.name;
  }
  for (int code = CardRenderer::FirstBackCode; code <= CardRenderer::ShuffleBackCode; ++code) {
    const QImage large = CardRenderer::largeDesignPicture(code);
    ASSERT_FALSE(large.isNull()) << code;
    EXPECT_GE(large.width(), w) << code;
    EXPECT_GE(large.height(), h) << code;
  }
}

// A large back is drawn from the large picture: it holds detail a stretched
// design-size back could not (measured as the difference to that stretch).
TEST(LargeFacesTest, LargeBackIsNotTheDesignBackStretched) {
  CardRenderer renderer;
  renderer.prepare(270, 360, 55);
  const QImage& back = renderer.slot(CardRenderer::BackSlot)->image();
  const QImage stretched = CardRenderer::designPicture(55).scaled(270, 360, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
  int differing = 0;
  for (int y = 0; y < 360; ++y)
    for (int x = 0; x < 270; ++x) differing += std::abs(qGray(back.pixel(x, y)) - qGray(stretched.pixel(x, y))) > 24;
  EXPECT_GT(differing, 270 * 360 / 50);
}

}  // namespace

// A renderer that went through other sizes (a live resize, small and large)
// draws every picture exactly as a fresh one at the final size: the large art
// it keeps between sizes is the art of that picture.
TEST(LargeFacesTest, ResizingThroughOtherSizesDrawsAsAFreshRenderer) {
  CardRenderer resized;
  for (const auto& [w, h] : {std::pair{142, 183}, std::pair{71, 96}, std::pair{180, 200}, std::pair{213, 231}}) {
    resized.prepare(w, h, 57);
    for (int i = 0; i < CardRenderer::SlotCount; ++i) resized.slot(i);
  }
  CardRenderer fresh;
  fresh.prepare(213, 231, 57);
  for (int i = 0; i < CardRenderer::SlotCount; ++i) {
    const Bitmap* a = resized.slot(i);
    const Bitmap* b = fresh.slot(i);
    ASSERT_EQ(a == nullptr, b == nullptr) << i;
    if (a) {
      EXPECT_TRUE(a->image() == b->image()) << "slot " << i;
    }
  }
}
