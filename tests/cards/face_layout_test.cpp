/*
 * Checks the tables that describe how a card face is put together. A rank and suit give a record
 * index, the record lists entries with an element code and a position in percent of the card, and
 * the code with a size class gives the element to draw. The tests follow that path from the
 * records to the glyph strips, and the last one carries a single pip through to its source and
 * destination rectangles.
 */
#include "cards/face_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Ranks count from zero, so the Two is rank 1 and the Ten is rank 9.
constexpr int Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3;
constexpr int Ace = 0, Ten = 9, Jack = 10, Queen = 11, King = 12;

TEST(FaceLayoutTest, RecordIndexesCoverTheDeckOnce) {
  bool seen[FaceRecordCount] = {};
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 0; rank < 13; ++rank) {
      const int index = faceRecordIndex(rank, suit);
      // These bounds are asserted, not just expected, because index is used on the seen array
      // right after.
      ASSERT_GE(index, 1);
      ASSERT_LE(index, 52);
      EXPECT_FALSE(seen[index]) << "record " << index << " used twice";
      seen[index] = true;
      // The record draws this card's rank: its upright rank glyph is the third entry.
      EXPECT_EQ(faceRecord(index)[2].code, glyphCode(suit, false, rank)) << rank << "/" << suit;
    }
  }
  // Records take the suits in the order clubs, hearts, diamonds, spades, while the suit numbers
  // put diamonds before hearts. Hearts therefore start at 14 and diamonds at 27.
  EXPECT_EQ(faceRecordIndex(Ace, Clubs), 1);
  EXPECT_EQ(faceRecordIndex(Ace, Hearts), 14);
  EXPECT_EQ(faceRecordIndex(Ace, Diamonds), 27);
  EXPECT_EQ(faceRecordIndex(King, Spades), 52);
}

TEST(FaceLayoutTest, EntryCountsPerRank) {
  // Outline, frame, two rank and two suit glyphs, then pips or a picture.
  const int expected[13] = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 9, 9, 9};
  // The six common entries plus one picture make 7 for an Ace, and plus ten pips make 16 for a
  // Ten. A court card has a picture and two small suit glyphs, which makes 9.
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 0; rank < 13; ++rank) {
      EXPECT_EQ(faceEntryCount(faceRecord(faceRecordIndex(rank, suit))), expected[rank]) << rank << "/" << suit;
    }
  }
  // The Ten fills its record to the last entry, so the count has to stop at the record's end
  // without meeting an unused entry.
  EXPECT_EQ(faceEntryCount(faceRecord(faceRecordIndex(Ten, Hearts))), FaceEntryCount);
  EXPECT_EQ(faceEntryCount(faceRecord(EmptyMarkRecord)), 2);
  EXPECT_EQ(faceEntryCount(faceRecord(0)), 0);
  EXPECT_EQ(faceEntryCount(faceRecord(54)), 0);
}

TEST(FaceLayoutTest, EveryRecordStartsWithOutlineFrameAndCornerGlyphs) {
  for (int index = 1; index <= 52; ++index) {
    const FaceRecord& r = faceRecord(index);
    EXPECT_EQ(r[0].code, OutlineElement);
    EXPECT_EQ(r[1].code, FrameElement);
    // The lower glyphs are not exact mirrors of the upper ones: 100 - 14 is 86, but the turned
    // rank stands at 88.
    EXPECT_EQ((std::pair{r[2].x, r[2].y}), (std::pair<std::uint8_t, std::uint8_t>{14, 10}));
    EXPECT_EQ((std::pair{r[3].x, r[3].y}), (std::pair<std::uint8_t, std::uint8_t>{88, 90}));
    EXPECT_EQ((std::pair{r[4].x, r[4].y}), (std::pair<std::uint8_t, std::uint8_t>{34, 10}));
    EXPECT_EQ((std::pair{r[5].x, r[5].y}), (std::pair<std::uint8_t, std::uint8_t>{67, 90}));
  }
  EXPECT_EQ(faceRecord(EmptyMarkRecord)[0].code, GhostElement);
  EXPECT_EQ(faceRecord(EmptyMarkRecord)[1].code, OutlineElement);
}

TEST(FaceLayoutTest, PicturesAndCourtPlacements) {
  struct Case {
    int rank, suit, picture;
    bool placementB;  // small suit glyphs up at (30, 25), turned at (70, 75)
  };
  const Case cases[] = {
      {Jack, Clubs, 3, false},  {Jack, Diamonds, 2, false},  {Jack, Hearts, 0, false},  {Jack, Spades, 1, true},
      {Queen, Clubs, 7, false}, {Queen, Diamonds, 6, false}, {Queen, Hearts, 4, true},  {Queen, Spades, 5, false},
      {King, Clubs, 11, true},  {King, Diamonds, 10, true},  {King, Hearts, 8, true},   {King, Spades, 9, true},
  };
  for (const Case& c : cases) {
    const FaceRecord& r = faceRecord(faceRecordIndex(c.rank, c.suit));
    SCOPED_TRACE(std::to_string(c.rank) + "/" + std::to_string(c.suit));
    EXPECT_EQ(r[6].code, PictureElement);
    // For a picture entry, x holds the picture number and not a position.
    EXPECT_EQ(r[6].x, c.picture);
    EXPECT_EQ(r[7].code, glyphCode(c.suit, false, suitColumn(c.suit)));
    EXPECT_EQ(r[8].code, glyphCode(c.suit, true, suitColumn(c.suit)));
    EXPECT_EQ(r[7].x, c.placementB ? 30 : 70);
    EXPECT_EQ(r[7].y, 25);
    EXPECT_EQ(r[8].x, c.placementB ? 70 : 30);
    EXPECT_EQ(r[8].y, 75);
  }
  // Indexed by suit number, so the Ace of hearts (suit 2) has picture 12, the BigHeartImg checked
  // below.
  const int acePictures[4] = {15, 14, 12, 13};
  for (int suit = 0; suit < 4; ++suit) {
    EXPECT_EQ(faceRecord(faceRecordIndex(Ace, suit))[6].code, PictureElement);
    EXPECT_EQ(faceRecord(faceRecordIndex(Ace, suit))[6].x, acePictures[suit]);
  }
  EXPECT_STREQ(pictureName(3), "JackClubImg");
  EXPECT_STREQ(pictureName(12), "BigHeartImg");
  EXPECT_EQ(pictureName(16), nullptr);
}

TEST(FaceLayoutTest, GlyphsLieInsideTheirStripRow) {
  const int stripWidth[SizeClassCount] = {90, 106, 122, 149};
  const int rowHeight[SizeClassCount] = {8, 10, 12, 14};
  for (int sc = 0; sc < SizeClassCount; ++sc) {
    for (int code = 1; code <= 60; ++code) {
      const FaceElement& e = faceElement(sc, code);
      SCOPED_TRACE("class " + std::to_string(sc) + " code " + std::to_string(code));
      EXPECT_EQ(e.op, GlyphOp);
      // Codes start at 1, so code - 1 divided by the columns gives the row. In a glyph element p1
      // and p2 are the left and top in the strip, p3 and p4 the width and height.
      EXPECT_EQ(e.p2, (code - 1) / GlyphColumns * rowHeight[sc]);
      EXPECT_EQ(e.p4, rowHeight[sc]);
      EXPECT_LE(e.p1 + e.p3, stripWidth[sc]);
      // The first glyph of a row has no left neighbour, as the code before it belongs to the row
      // above.
      if ((code - 1) % GlyphColumns > 0) {
        const FaceElement& left = faceElement(sc, code - 1);
        EXPECT_GE(e.p1, left.p1 + left.p3) << "glyphs overlap";
      }
    }
    EXPECT_EQ(faceElement(sc, OutlineElement).op, OutlineOp);
    EXPECT_EQ(faceElement(sc, OutlineElement).p1, 18);
    EXPECT_EQ(faceElement(sc, OutlineElement).p2, 18);
    EXPECT_EQ(faceElement(sc, FrameElement).op, FrameOp);
    EXPECT_EQ(faceElement(sc, GhostElement).op, GhostOp);
    EXPECT_EQ(faceElement(sc, PictureElement).op, PictureOp);
  }
}

// Upright and turned glyphs of one rank may differ in width, such as 7 and 8 for the red Four in
// class 2, so neither width can be taken from the other.
TEST(FaceLayoutTest, TurnedRowsDifferOnlyWhereTheArtDoes) {
  struct Case {
    int sizeClass, code, width;
  };
  const Case cases[] = {
      {2, glyphCode(Hearts, false, 3), 7}, {2, glyphCode(Hearts, true, 3), 8},   // red Four, class 2
      {3, glyphCode(Spades, false, 6), 8}, {3, glyphCode(Spades, true, 6), 7},   // black Seven, class 3
      {2, glyphCode(Diamonds, false, SuitColumn2), 9},                          // the diamond pip
      {0, glyphCode(Clubs, false, SuitColumn2), 10}, {0, glyphCode(Hearts, true, SuitColumn1), 9},
  };
  for (const Case& c : cases) EXPECT_EQ(faceElement(c.sizeClass, c.code).p3, c.width) << c.sizeClass << "/" << c.code;
}

TEST(FaceLayoutTest, DiamondPipOfTheTwoLandsWhereExpected) {
  // The upright pip of the Two of diamonds at (50, 35) on a 71 x 96 card, class 2.
  const FaceRecord& two = faceRecord(faceRecordIndex(1, Diamonds));
  // Entries 0 to 5 are the outline, frame and corner glyphs, so entry 6 is the first pip.
  const FaceEntry& pip = two[6];
  ASSERT_EQ(pip.x, 50);
  ASSERT_EQ(pip.y, 35);
  const FaceElement& glyph = faceElement(2, pip.code);
  EXPECT_EQ(glyphSource(glyph), (TRect{108, 24, 117, 36}));
  // The centre is 71 * 50 / 100 = 35 and 96 * 35 / 100 = 33 in whole pixels. Half of the 9 x 12
  // glyph, rounded down, is 4 and 6, which puts the top left at (31, 27).
  EXPECT_EQ(glyphDestination(glyph, pip.x, pip.y, 71, 96), (TRect{31, 27, 40, 39}));
}

}  // namespace
