#pragma once
#include <span>

namespace art {

// Glyph numbers: 0 ... 12 the ranks Ace ... King, then the four suits.
enum GlyphId { GlyphSpade = 13, GlyphClub = 14, GlyphHeart = 15, GlyphDiamond = 16, GlyphCount = 17 };

// A hand-set glyph for the smallest strips, where outline fonts turn to
// mush: one string per pixel row, '#' ink and '.' paper. Empty when the size
// class draws that glyph from the outline font instead.
std::span<const char* const> pixelGlyph(int sizeClass, int glyph);

}  // namespace art
