#pragma once
#include <array>

namespace art {

// Where each glyph lies in a glyph strip. Every strip has four rows of equal
// height: black upright, black turned, red upright, red turned. A row holds
// the thirteen ranks A 2 ... 10 J Q K and then two suits (spade and club in
// the black rows, heart and diamond in the red rows). The card renderer copies
// exactly these rectangles, so a glyph must stay inside its own.
struct StripColumn {
  int x;
  int width;
};

struct StripClass {
  const char* name;
  int width;
  int rowHeight;
  std::array<StripColumn, 15> black;
  std::array<StripColumn, 15> red;
};

inline constexpr int StripColumns = 15;
inline constexpr int StripClasses = 4;

inline constexpr std::array<StripClass, StripClasses> stripClasses{{
    {"Cards8Image", 90, 8,
     {{{0, 7}, {7, 5}, {13, 4}, {17, 5}, {22, 5}, {27, 5}, {32, 5}, {37, 5}, {42, 5}, {47, 9},
       {56, 5}, {61, 5}, {66, 7}, {73, 7}, {80, 10}}},
     {{{0, 7}, {7, 5}, {13, 4}, {17, 5}, {22, 5}, {27, 5}, {32, 5}, {37, 5}, {42, 5}, {47, 9},
       {56, 5}, {61, 5}, {66, 7}, {73, 9}, {82, 5}}}},
    {"Cards10Image", 106, 10,
     {{{0, 9}, {9, 6}, {15, 5}, {20, 7}, {27, 5}, {32, 5}, {37, 5}, {42, 5}, {47, 5}, {52, 10},
       {62, 8}, {70, 7}, {77, 9}, {86, 9}, {95, 11}}},
     {{{0, 9}, {9, 6}, {15, 5}, {20, 7}, {27, 5}, {32, 5}, {37, 5}, {42, 5}, {47, 5}, {52, 10},
       {62, 8}, {70, 7}, {77, 9}, {86, 9}, {95, 7}}}},
    {"Cards12Image", 122, 12,
     {{{0, 9}, {9, 6}, {15, 6}, {21, 8}, {29, 6}, {35, 6}, {41, 7}, {48, 6}, {54, 6}, {60, 11},
       {71, 8}, {79, 8}, {87, 8}, {95, 11}, {106, 14}}},
     {{{0, 9}, {9, 6}, {15, 6}, {21, 7}, {29, 6}, {35, 6}, {41, 7}, {48, 6}, {54, 6}, {60, 11},
       {71, 8}, {79, 8}, {87, 8}, {95, 13}, {108, 9}}}},
    {"Cards14Image", 149, 14,
     {{{0, 10}, {10, 8}, {18, 8}, {26, 8}, {34, 7}, {41, 8}, {49, 8}, {57, 7}, {64, 8}, {72, 14},
       {86, 10}, {96, 9}, {105, 11}, {116, 14}, {130, 16}}},
     {{{0, 10}, {10, 8}, {18, 8}, {26, 8}, {34, 7}, {41, 8}, {49, 7}, {57, 7}, {64, 8}, {72, 14},
       {86, 10}, {96, 9}, {105, 11}, {116, 13}, {129, 9}}}},
}};

// The glyph rectangle of one column in one row (0 black upright, 1 black
// turned, 2 red upright, 3 red turned). Two turned glyphs are wider or
// narrower than their upright form: the red Four of the 12-pixel strip and
// the black Seven of the 14-pixel strip.
inline constexpr StripColumn stripColumn(int sizeClass, int row, int column) {
  const StripClass& c = stripClasses[sizeClass];
  StripColumn col = row < 2 ? c.black[column] : c.red[column];
  if (sizeClass == 2 && row == 3 && column == 3) col.width = 8;
  if (sizeClass == 3 && row == 1 && column == 6) col.width = 7;
  return col;
}

}  // namespace art
