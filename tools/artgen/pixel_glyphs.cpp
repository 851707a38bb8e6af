/*
 * Holds two sets of glyph bitmaps, drawn as rows of text, and hands out one glyph by size class
 * and glyph number. Both tables list their glyphs in number order, so a lookup is a plain index.
 * The spans point at constant data that lives as long as the program, and callers may keep them. A
 * glyph's height is the length of its span and its width the length of a row, and both differ from
 * glyph to glyph.
 */
#include "pixel_glyphs.h"

#include <array>

namespace art {
namespace {

using Rows = std::span<const char* const>;

// 8-pixel rows: ranks 7 pixels tall, single-pixel strokes.
constexpr const char* Ace8[] = {"..#..", ".#.#.", ".#.#.", "#...#", "#####", "#...#", "#...#"};
// Rows of one glyph must have equal length, because nothing here stores a width or checks it.
constexpr const char* Two8[] = {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"};
constexpr const char* Three8[] = {"###.", "...#", "...#", ".##.", "...#", "...#", "###."};
constexpr const char* Four8[] = {"..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."};
constexpr const char* Five8[] = {"####", "#...", "###.", "...#", "...#", "#..#", ".##."};
constexpr const char* Six8[] = {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."};
constexpr const char* Seven8[] = {"####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."};
constexpr const char* Eight8[] = {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."};
constexpr const char* Nine8[] = {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."};
// Two digits share this glyph: the 1 takes columns 0 to 2 and the 0 columns 3 to 6.
constexpr const char* Ten8[] = {".#..##.", "##.#..#", ".#.#..#", ".#.#..#", ".#.#..#", ".#.#..#", "###.##."};
constexpr const char* Jack8[] = {"..##", "...#", "...#", "...#", "...#", "#..#", ".##."};
constexpr const char* Queen8[] = {".##.", "#..#", "#..#", "#..#", "#.##", "#..#", ".###"};
constexpr const char* King8[] = {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"};
// Spade and club are 8 rows tall, one more than the ranks, while heart and diamond have 7.
constexpr const char* Spade8[] = {"...#...", "..###..", ".#####.", "#######", "#######", ".##.##.", "...#...", "..###.."};
constexpr const char* Club8[] = {"..###..", ".#####.", "..###..", "##.#.##", "#######", "##.#.##", "...#...", "..###.."};
constexpr const char* Heart8[] = {".##.##.", "#######", "#######", "#######", ".#####.", "..###..", "...#..."};
constexpr const char* Diamond8[] = {"..#..", ".###.", ".###.", "#####", ".###.", ".###.", "..#.."};

// The position is the glyph number: Ace8 at 0, King8 at 12, Spade8 at 13. Moving an entry would
// draw the wrong glyph without any error.
constexpr std::array<Rows, 17> class0{
    Rows(Ace8),  Rows(Two8),   Rows(Three8), Rows(Four8),  Rows(Five8), Rows(Six8),
    Rows(Seven8), Rows(Eight8), Rows(Nine8),  Rows(Ten8),   Rows(Jack8), Rows(Queen8),
    Rows(King8), Rows(Spade8), Rows(Club8),  Rows(Heart8), Rows(Diamond8)};

// 10-pixel rows: bold ranks 8 pixels tall with two-pixel stems, like the
// outline font the larger strips use.
constexpr const char* Ace10[] = {"..###..", ".##.##.", "##...##", "##...##", "#######", "##...##", "##...##", "##...##"};
constexpr const char* Two10[] = {".###.", "##.##", "...##", "..##.", ".##..", "##...", "##...", "#####"};
constexpr const char* Three10[] = {"####.", "...##", "...##", ".###.", "...##", "...##", "...##", "####."};
constexpr const char* Four10[] = {"...##.", "..###.", ".#.##.", "#..##.", "######", "...##.", "...##.", "...##."};
constexpr const char* Five10[] = {"#####", "##...", "##...", "####.", "...##", "...##", "##.##", ".###."};
constexpr const char* Six10[] = {".###.", "##...", "##...", "####.", "##.##", "##.##", "##.##", ".###."};
constexpr const char* Seven10[] = {"#####", "...##", "...##", "..##.", "..##.", ".##..", ".##..", ".##.."};
constexpr const char* Eight10[] = {".###.", "##.##", "##.##", ".###.", "##.##", "##.##", "##.##", ".###."};
constexpr const char* Nine10[] = {".###.", "##.##", "##.##", "##.##", ".####", "...##", "...##", ".###."};
// The 1 fills columns 0 to 2, column 3 stays blank and the 0 fills columns 4 to 8, which makes
// this the widest rank of the set.
constexpr const char* Ten10[] = {".##..###.", "###.##.##", ".##.##.##", ".##.##.##", ".##.##.##", ".##.##.##", ".##.##.##", ".##..###."};
constexpr const char* Jack10[] = {"..####", "....##", "....##", "....##", "....##", "##..##", "##..##", ".####."};
// The tail hangs in a ninth row, below the 8 rows of the other ranks.
constexpr const char* Queen10[] = {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##.###", ".####.", "....##"};
constexpr const char* King10[] = {"##...##", "##..##.", "##.##..", "####...", "####...", "##.##..", "##..##.", "##...##"};
// Here the heart is the 8-row suit; spade, club and diamond have 9 rows.
constexpr const char* Spade10[] = {"....#....", "...###...", "..#####..", ".#######.", "#########", "#########", ".##.#.##.", "....#....", "...###..."};
constexpr const char* Club10[] = {"...###...", "..#####..", "..#####..", ".#.###.#.", "#########", "#########", ".##.#.##.", "....#....", "...###..."};
constexpr const char* Heart10[] = {".##...##.", "####.####", "#########", "#########", ".#######.", "..#####..", "...###...", "....#...."};
constexpr const char* Diamond10[] = {"...#...", "..###..", "..###..", ".#####.", "#######", ".#####.", "..###..", "..###..", "...#..."};

// Same order as class0, since one glyph number indexes both tables.
constexpr std::array<Rows, 17> class1{
    Rows(Ace10),  Rows(Two10),   Rows(Three10), Rows(Four10),  Rows(Five10), Rows(Six10),
    Rows(Seven10), Rows(Eight10), Rows(Nine10),  Rows(Ten10),   Rows(Jack10), Rows(Queen10),
    Rows(King10), Rows(Spade10), Rows(Club10),  Rows(Heart10), Rows(Diamond10)};

}  // namespace

// Size class 1 with glyph 9 gives Ten10, a span of 8 rows.
std::span<const char* const> pixelGlyph(int sizeClass, int glyph) {
  // The check precedes the casts below, where a negative number would turn into a huge index.
  if (glyph < 0 || glyph >= GlyphCount) return {};
  if (sizeClass == 0) return class0[static_cast<std::size_t>(glyph)];
  if (sizeClass == 1) return class1[static_cast<std::size_t>(glyph)];
  return {};
}

}  // namespace art
