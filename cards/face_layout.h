#pragma once
#include <array>
#include <cstdint>

#include "platform/rect.h"

// The description every card face is rendered from: a record per face of up
// to 16 entries (element code, x percent, y percent), and per size class a
// table of 66 elements that says what each code draws.

// One entry of a face record; code 0 ends the record early.
struct FaceEntry {
  std::uint8_t code = 0;
  std::uint8_t x = 0;  // percent of the card width (a picture code for PictureElement)
  std::uint8_t y = 0;  // percent of the card height
};

inline constexpr int FaceEntryCount = 16;
inline constexpr int FaceRecordCount = 55;
using FaceRecord = std::array<FaceEntry, FaceEntryCount>;

// One element: an operation and its four parameters. For a glyph the
// parameters are the strip rectangle (sx, sy, w, h).
struct FaceElement {
  std::uint8_t op = 0;
  std::uint8_t p1 = 0, p2 = 0, p3 = 0, p4 = 0;
};

inline constexpr int SizeClassCount = 4;
inline constexpr int ElementCount = 66;

enum FaceOp : std::uint8_t {
  GlyphOp = 1,
  OutlineOp = 2,
  FrameOp = 3,
  GhostOp = 4,
  SpareOp5 = 5,  // draws nothing
  SpareOp6 = 6,  // draws nothing
  PictureOp = 7,
};

// Element codes: 1..60 glyphs (15 per strip row), then the fixed operations.
inline constexpr int OutlineElement = 61;
inline constexpr int FrameElement = 62;
inline constexpr int GhostElement = 63;
inline constexpr int PictureElement = 66;

inline constexpr int EmptyMarkRecord = 53;

// Glyph columns of a strip row: 13 ranks, then suit 1 (spade / heart) and
// suit 2 (club / diamond).
inline constexpr int GlyphColumns = 15;
inline constexpr int SuitColumn1 = 13, SuitColumn2 = 14;

// The face record of a card (suit 0 clubs, 1 diamonds, 2 hearts, 3 spades).
constexpr int faceRecordIndex(int rank, int suit) {
  switch (suit) {
    case 0: return rank + 1;
    case 2: return rank + 14;
    case 1: return rank + 27;
    case 3: return rank + 40;
    default: return 0;
  }
}

// The glyph element code of a strip column for a suit's colour.
constexpr int glyphCode(int suit, bool turned, int column) {
  const bool red = ((suit + 1) & 2) != 0;
  return 1 + (red ? 30 : 0) + (turned ? 15 : 0) + column;
}

// The suit glyph column of a suit.
constexpr int suitColumn(int suit) { return (suit == 2 || suit == 3) ? SuitColumn1 : SuitColumn2; }

const FaceRecord& faceRecord(int index);                  // index 0..54
const FaceElement& faceElement(int sizeClass, int code);  // sizeClass 0..3, code 1..66
int faceEntryCount(const FaceRecord& record);              // entries before the first code 0

// Where a glyph element lands on a card of width x height: centred on the
// entry's percent position, halves truncated.
constexpr TRect glyphDestination(const FaceElement& glyph, int px, int py, int width, int height) {
  const int left = px * width / 100 - glyph.p3 / 2;
  const int top = py * height / 100 - glyph.p4 / 2;
  return rectXYWH(left, top, glyph.p3, glyph.p4);
}

// The strip rectangle a glyph element copies.
constexpr TRect glyphSource(const FaceElement& glyph) { return rectXYWH(glyph.p1, glyph.p2, glyph.p3, glyph.p4); }

// The frame a court picture (codes 0..11) or an ace picture (12..15) is
// stretched into, before shrinking by one pixel.
constexpr TRect pictureFrame(int pictureCode, int width, int height) {
  if (pictureCode < 12) return {20 * width / 100, 18 * height / 100, 80 * width / 100, 82 * height / 100};
  return {28 * width / 100, 30 * height / 100, 72 * width / 100, 70 * height / 100};
}

// The picture names by picture code: Jacks, Queens, Kings in the order
// hearts, spades, diamonds, clubs; then the four aces.
const char* pictureName(int pictureCode);  // null outside 0..15
