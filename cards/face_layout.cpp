/*
 * Builds two constant tables at compile time: which elements stand where on each card face, and
 * what every element code draws in each of the four size classes. A record from faceRecord is read
 * up to its first zero code, and faceElement turns each code into an operation for one size class.
 * Positions are percentages, so one record serves all sizes. The element codes join the tables, so
 * the row order in buildElements must match the arithmetic of glyphCode. Lookups outside the
 * tables give an all-zero record or element, or a null picture name.
 */
#include "cards/face_layout.h"

#include <cstddef>

namespace {

struct Column {
  std::uint8_t x, w;
};
using StripRow = std::array<Column, GlyphColumns>;

// Black and red need separate columns because their suit glyphs differ in width: in the last class
// suit 1 is 14 wide in black but 13 in red, which moves suit 2 from 130 to 129.
struct StripClass {
  std::uint8_t rowHeight;
  StripRow black, red;
};

// Glyph columns of the four strips (A, 2 .. 10, J, Q, K, suit 1, suit 2).
constexpr std::array<StripClass, SizeClassCount> Strips{{
    {8,
     {{{0, 7}, {7, 5}, {13, 4}, {17, 5}, {22, 5}, {27, 5}, {32, 5}, {37, 5},
       {42, 5}, {47, 9}, {56, 5}, {61, 5}, {66, 7}, {73, 7}, {80, 10}}},
     {{{0, 7}, {7, 5}, {13, 4}, {17, 5}, {22, 5}, {27, 5}, {32, 5}, {37, 5},
       {42, 5}, {47, 9}, {56, 5}, {61, 5}, {66, 7}, {73, 9}, {82, 5}}}},
    {10,
     {{{0, 9}, {9, 6}, {15, 5}, {20, 7}, {27, 5}, {32, 5}, {37, 5}, {42, 5},
       {47, 5}, {52, 10}, {62, 8}, {70, 7}, {77, 9}, {86, 9}, {95, 11}}},
     {{{0, 9}, {9, 6}, {15, 5}, {20, 7}, {27, 5}, {32, 5}, {37, 5}, {42, 5},
       {47, 5}, {52, 10}, {62, 8}, {70, 7}, {77, 9}, {86, 9}, {95, 7}}}},
    {12,
     {{{0, 9}, {9, 6}, {15, 6}, {21, 8}, {29, 6}, {35, 6}, {41, 7}, {48, 6},
       {54, 6}, {60, 11}, {71, 8}, {79, 8}, {87, 8}, {95, 11}, {106, 14}}},
     {{{0, 9}, {9, 6}, {15, 6}, {21, 7}, {29, 6}, {35, 6}, {41, 7}, {48, 6},
       {54, 6}, {60, 11}, {71, 8}, {79, 8}, {87, 8}, {95, 13}, {108, 9}}}},
    {14,
     {{{0, 10}, {10, 8}, {18, 8}, {26, 8}, {34, 7}, {41, 8}, {49, 8}, {57, 7},
       {64, 8}, {72, 14}, {86, 10}, {96, 9}, {105, 11}, {116, 14}, {130, 16}}},
     {{{0, 10}, {10, 8}, {18, 8}, {26, 8}, {34, 7}, {41, 8}, {49, 7}, {57, 7},
       {64, 8}, {72, 14}, {86, 10}, {96, 9}, {105, 11}, {116, 13}, {129, 9}}}},
}};

using ElementTable = std::array<std::array<FaceElement, ElementCount>, SizeClassCount>;

// Code c is stored at index c - 1, since code 0 is reserved as the end of a record.
constexpr ElementTable buildElements() {
  ElementTable table{};
  for (int sc = 0; sc < SizeClassCount; ++sc) {
    const StripClass& strip = Strips[sc];
    auto& elements = table[sc];
    for (int row = 0; row < 4; ++row) {
      // Rows run black upright, black turned, red upright, red turned. For a red turned Four, row
      // 3 and column 3 give index 48, and glyphCode gives 1 + 30 + 15 + 3 = 49, the same element.
      const StripRow& columns = row < 2 ? strip.black : strip.red;
      const auto top = static_cast<std::uint8_t>(row * strip.rowHeight);
      for (int col = 0; col < GlyphColumns; ++col) {
        elements[row * GlyphColumns + col] = {GlyphOp, columns[col].x, top, columns[col].w, strip.rowHeight};
      }
    }
    elements[OutlineElement - 1] = {OutlineOp, 18, 18, 0, 0};
    // These are the same four numbers that pictureFrame applies as percentages for the court
    // pictures.
    elements[FrameElement - 1] = {FrameOp, 20, 18, 80, 82};
    elements[GhostElement - 1] = {GhostOp, 0, 0, 0, 0};
    elements[64 - 1] = {SpareOp5, 0, 0, 0, 0};
    elements[65 - 1] = {SpareOp6, 0, 0, 0, 0};
    elements[PictureElement - 1] = {PictureOp, 0, 0, 0, 0};
  }
  // The turned rows differ from the upright ones in two glyphs.
  table[2][3 * GlyphColumns + 3].p3 = 8;  // red turned Four
  // Only the width p3 changes, not the start. The Four grows from 7 to 8 and still ends before the
  // next glyph at 29; the Seven shrinks from 8 to 7.
  table[3][1 * GlyphColumns + 6].p3 = 7;  // black turned Seven
  return table;
}

constexpr ElementTable Elements = buildElements();

struct Pip {
  std::uint8_t x, y;
};

// Pip positions of ranks 2 .. 10: upright pips first, then the turned ones.
struct PipSet {
  // The two counts add up to rank + 1, the number of pips on the card; the rest of the array stays
  // zero and is not read.
  std::uint8_t upCount, turnedCount;
  std::array<Pip, 10> pips;
};

constexpr std::array<PipSet, 9> PipTable{{
    {1, 1, {{{50, 35}, {50, 65}}}},
    {2, 1, {{{50, 30}, {50, 50}, {50, 70}}}},
    {2, 2, {{{35, 35}, {63, 35}, {35, 65}, {63, 65}}}},
    {3, 2, {{{36, 35}, {64, 35}, {51, 50}, {36, 65}, {64, 65}}}},
    {4, 2, {{{36, 30}, {64, 30}, {36, 50}, {64, 50}, {36, 70}, {64, 70}}}},
    {5, 2, {{{36, 30}, {64, 30}, {36, 50}, {64, 50}, {51, 40}, {36, 70}, {64, 70}}}},
    {4, 4, {{{36, 28}, {64, 28}, {36, 43}, {64, 43}, {36, 57}, {64, 57}, {36, 72}, {64, 72}}}},
    {5, 4, {{{33, 28}, {66, 28}, {33, 43}, {66, 43}, {50, 36}, {33, 57}, {66, 57}, {33, 72}, {66, 72}}}},
    {5, 5, {{{33, 28}, {67, 28}, {33, 43}, {67, 43}, {50, 36}, {33, 57}, {67, 57}, {33, 72}, {67, 72}, {50, 65}}}},
}};

// Picture codes by suit (clubs, diamonds, hearts, spades).
constexpr std::array<std::uint8_t, 4> AcePicture{15, 14, 12, 13};
// Rows are Jack, Queen, King. The King of diamonds is [2][1] = 10, which is KgDiamImg in
// PictureNames.
constexpr std::array<std::array<std::uint8_t, 4>, 3> CourtPicture{{{3, 2, 0, 1}, {7, 6, 4, 5}, {11, 10, 8, 9}}};
// Whether a court's small suit glyphs sit at placement B (else A).
constexpr std::array<std::array<bool, 4>, 3> CourtPlacementB{{
    {false, false, false, true},
    {false, false, true, false},
    {true, true, true, true},
}};

using LayoutTable = std::array<FaceRecord, FaceRecordCount>;

// Fills the record from the front and leaves the rest zero, which ends it. The Ten needs 6 common
// entries plus 10 pips, exactly FaceEntryCount, so no face has room for another common entry
// without enlarging the record.
constexpr FaceRecord buildFace(int rank, int suit) {
  FaceRecord r{};
  int n = 0;
  auto add = [&](int code, int x, int y) {
    r[n++] = {static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
  };
  // For hearts the codes are 1 + 30 + 13 = 44 upright and 59 turned.
  const int suitUp = glyphCode(suit, false, suitColumn(suit));
  const int suitTurned = glyphCode(suit, true, suitColumn(suit));
  add(OutlineElement, 0, 0);
  add(FrameElement, 0, 0);
  add(glyphCode(suit, false, rank), 14, 10);
  add(glyphCode(suit, true, rank), 88, 90);
  add(suitUp, 34, 10);
  add(suitTurned, 67, 90);
  if (rank == 0) {
    add(PictureElement, AcePicture[suit], 0);
  } else if (rank <= 9) {
    const PipSet& set = PipTable[rank - 1];
    for (int i = 0; i < set.upCount + set.turnedCount; ++i) {
      // Orientation follows from the position in the list: a Seven has upCount 5, so pips 0 to 4
      // are upright and 5 and 6 turned.
      add(i < set.upCount ? suitUp : suitTurned, set.pips[i].x, set.pips[i].y);
    }
  } else {
    add(PictureElement, CourtPicture[rank - 10][suit], 0);
    // In both placements the turned glyph mirrors the upright one through the card's centre: 30 +
    // 70 and 25 + 75 are both 100.
    if (CourtPlacementB[rank - 10][suit]) {
      add(suitUp, 30, 25);
      add(suitTurned, 70, 75);
    } else {
      add(suitUp, 70, 25);
      add(suitTurned, 30, 75);
    }
  }
  return r;
}

// The cards fill records 1 to 52, 13 for each suit. Records 0 and 54 stay all zero and therefore
// hold no entries.
constexpr LayoutTable buildLayouts() {
  LayoutTable table{};
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 0; rank < 13; ++rank) table[faceRecordIndex(rank, suit)] = buildFace(rank, suit);
  }
  // The empty-pile mark: ghosts centred on the card, then the rounded outline.
  table[EmptyMarkRecord][0] = {GhostElement, 50, 50};
  table[EmptyMarkRecord][1] = {OutlineElement, 0, 0};
  return table;
}

constexpr LayoutTable Layouts = buildLayouts();

// The position in this list is the picture code, so reordering it means changing AcePicture and
// CourtPicture as well.
constexpr std::array<const char*, 16> PictureNames{
    "JackHeartImg", "JackSpadeImg", "JackDiamImg", "JackClubImg",  //
    "QnHeartImg",   "QnSpadeImg",   "QnDiamImg",   "QnClubImg",    //
    "KgHeartImg",   "KgSpadeImg",   "KgDiamImg",   "KgClubImg",    //
    "BigHeartImg",  "BigSpadeImg",  "BigDiamImg",  "BigClubImg",
};

}  // namespace

const FaceRecord& faceRecord(int index) {
  static constexpr FaceRecord none{};
  if (index < 0 || index >= FaceRecordCount) return none;
  return Layouts[static_cast<std::size_t>(index)];
}

const FaceElement& faceElement(int sizeClass, int code) {
  static constexpr FaceElement none{};
  // Code 0, the end of a record, also lands here and yields op 0, which is no FaceOp.
  if (sizeClass < 0 || sizeClass >= SizeClassCount || code < 1 || code > ElementCount) return none;
  return Elements[static_cast<std::size_t>(sizeClass)][static_cast<std::size_t>(code - 1)];
}

// The bound on n is needed for the Ten, whose 16 entries leave no zero code to stop at.
int faceEntryCount(const FaceRecord& record) {
  int n = 0;
  while (n < FaceEntryCount && record[static_cast<std::size_t>(n)].code != 0) ++n;
  return n;
}

const char* pictureName(int pictureCode) {
  if (pictureCode < 0 || pictureCode >= static_cast<int>(PictureNames.size())) return nullptr;
  return PictureNames[static_cast<std::size_t>(pictureCode)];
}
