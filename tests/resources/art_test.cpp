// The artwork compiled into the program: every picture is there at its size,
// and the glyph strips agree with the rectangles the face renderer copies.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>
#include <vector>

#include "cards/face_layout.h"
#include "platform/pictures.h"

namespace {

bool isPaper(QRgb px) { return (px & 0xFFFFFFu) == 0xFFFFFFu; }

struct PictureSize {
  const char* name;
  int width, height;
};

TEST(ArtResourcesTest, EveryPictureIsCarriedAtItsSize) {
  std::vector<PictureSize> sizes;
  for (const char* back : {"CowImage", "LoveImage", "AcroImage", "LipsImage", "ZZTopImage", "SeaHorseImage", "FlagImage",
                           "Patt1Image", "Patt2Image", "SwansImage", "LaunchImage", "BeachImage", "Patt3Image",
                           "ShuffleImage"})
    sizes.push_back({back, 71, 96});
  for (const char* court : {"JackClubImg", "JackDiamImg", "JackHeartImg", "JackSpadeImg", "QnClubImg", "QnDiamImg",
                            "QnHeartImg", "QnSpadeImg", "KgClubImg", "KgDiamImg", "KgHeartImg", "KgSpadeImg"})
    sizes.push_back({court, 43, 60});
  for (const char* ace : {"BigClubImg", "BigDiamImg", "BigHeartImg", "BigSpadeImg"}) sizes.push_back({ace, 35, 40});
  sizes.insert(sizes.end(), {{"Cards8Image", 90, 32},
                             {"Cards10Image", 106, 40},
                             {"Cards12Image", 122, 48},
                             {"Cards14Image", 149, 56},
                             {"GhostImg", 32, 32},
                             {"JokerBlackImg", 145, 193},
                             {"JokerRedImg", 145, 193},
                             {"SolvaneIcon", 128, 128}});
  for (const PictureSize& s : sizes) {
    const QImage& image = picture(s.name);
    ASSERT_FALSE(image.isNull()) << s.name << " is missing from the resources";
    EXPECT_EQ(image.width(), s.width) << s.name;
    EXPECT_EQ(image.height(), s.height) << s.name;
  }
}

const char* const stripNames[SizeClassCount] = {"Cards8Image", "Cards10Image", "Cards12Image", "Cards14Image"};

// Ink only inside the glyph rectangles, every rectangle inked, black rows
// grey and red rows red: the renderer ANDs whole rectangles onto white faces,
// so a stray pixel would show on every card drawn from that strip.
TEST(ArtResourcesTest, GlyphStripsKeepTheirInkInsideTheGlyphRectangles) {
  for (int sizeClass = 0; sizeClass < SizeClassCount; ++sizeClass) {
    const QImage& strip = picture(stripNames[sizeClass]);
    ASSERT_FALSE(strip.isNull()) << stripNames[sizeClass];
    std::vector<int> owner(static_cast<std::size_t>(strip.width() * strip.height()), 0);
    for (int code = 1; code <= 60; ++code) {
      const FaceElement& glyph = faceElement(sizeClass, code);
      ASSERT_EQ(glyph.op, GlyphOp);
      ASSERT_LE(glyph.p1 + glyph.p3, strip.width()) << stripNames[sizeClass] << " code " << code;
      ASSERT_LE(glyph.p2 + glyph.p4, strip.height()) << stripNames[sizeClass] << " code " << code;
      bool inked = false;
      for (int y = glyph.p2; y < glyph.p2 + glyph.p4; ++y)
        for (int x = glyph.p1; x < glyph.p1 + glyph.p3; ++x) {
          owner[static_cast<std::size_t>(y * strip.width() + x)] = code;
          inked = inked || !isPaper(strip.pixel(x, y));
        }
      EXPECT_TRUE(inked) << stripNames[sizeClass] << ": glyph " << code << " is blank";
    }
    int stray = 0, wrongColour = 0;
    for (int y = 0; y < strip.height(); ++y)
      for (int x = 0; x < strip.width(); ++x) {
        const QRgb px = strip.pixel(x, y);
        if (isPaper(px)) continue;
        const int code = owner[static_cast<std::size_t>(y * strip.width() + x)];
        if (code == 0) {
          ++stray;
          continue;
        }
        const bool redRow = code > 30;
        const int r = qRed(px), g = qGreen(px), b = qBlue(px);
        const bool grey = std::abs(r - g) < 8 && std::abs(g - b) < 8;
        const bool red = r > g && std::abs(g - b) < 8;
        if (redRow ? !red : !grey) ++wrongColour;
      }
    EXPECT_EQ(stray, 0) << stripNames[sizeClass] << ": ink outside every glyph rectangle";
    EXPECT_EQ(wrongColour, 0) << stripNames[sizeClass] << ": ink of the wrong colour for its row";
  }
}

// A turned glyph is its upright one turned by half a turn, so that both
// corners of a card read the same.
TEST(ArtResourcesTest, TurnedGlyphsAreTheUprightOnesTurned) {
  for (int sizeClass = 0; sizeClass < SizeClassCount; ++sizeClass) {
    const QImage strip = picture(stripNames[sizeClass]).convertToFormat(QImage::Format_RGB32);
    for (int row : {0, 2}) {
      for (int column = 0; column < GlyphColumns; ++column) {
        const FaceElement& up = faceElement(sizeClass, 1 + row * 15 + column);
        const FaceElement& turned = faceElement(sizeClass, 1 + (row + 1) * 15 + column);
        if (up.p3 != turned.p3) continue;  // the two odd-width turned glyphs
        const QImage a = strip.copy(up.p1, up.p2, up.p3, up.p4).mirrored(true, true);
        const QImage b = strip.copy(turned.p1, turned.p2, turned.p3, turned.p4);
        EXPECT_EQ(a, b) << stripNames[sizeClass] << " row " << row << " column " << column;
      }
    }
  }
}

// The ghost is tiled across the whole empty-pile mark: light lines only.
TEST(ArtResourcesTest, GhostIsDrawnInLightLines) {
  const QImage& ghost = picture("GhostImg");
  ASSERT_FALSE(ghost.isNull());
  int darkest = 255;
  for (int y = 0; y < ghost.height(); ++y)
    for (int x = 0; x < ghost.width(); ++x) darkest = std::min(darkest, qGray(ghost.pixel(x, y)));
  EXPECT_GE(darkest, 140);
  EXPECT_TRUE(isPaper(ghost.pixel(0, 0)));
}

// The small suit glyphs of a court card are laid over the picture's corners;
// the figure leaves those corners blank so the glyphs stay readable.
TEST(ArtResourcesTest, CourtPicturesLeaveTheirCornersBlank) {
  for (const char* rank : {"Jack", "Qn", "Kg"})
    for (const char* suit : {"Club", "Diam", "Heart", "Spade"}) {
      const std::string name = std::string(rank) + suit + "Img";
      const QImage& image = picture(name);
      ASSERT_FALSE(image.isNull()) << name;
      int inked = 0;
      for (int y : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59})
        for (int x : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42})
          inked += isPaper(image.pixel(x, y)) ? 0 : 1;
      EXPECT_EQ(inked, 0) << name;
    }
}

}  // namespace
