#pragma once

class QPainterPath;

// The rank and suit glyphs as outlines, for cards larger than the largest
// glyph strip serves. Each is the upright glyph of one strip column (the
// black or the red row) in its cell of the largest strip made
// GlyphOutlineScale times larger; turned glyphs are the same turned round.
inline constexpr int GlyphOutlineScale = 3;

// Null when the column is outside 0..14 or the outlines are missing.
const QPainterPath* glyphOutline(bool red, int column);
