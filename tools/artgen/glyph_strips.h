#pragma once
#include <QByteArray>
#include <QStringList>

#include "art_common.h"

namespace art {

// Cards8Image ... Cards14Image: rank and suit glyphs in four rows each.
// Glyphs that stray outside their column are reported in problems.
void addGlyphStrips(PictureList& pictures, QStringList& problems);

// The glyphs as outlines, for cards larger than the largest strip serves:
// the magic number, the scale, then for the black and the red row each
// column's upright glyph outline of the largest strip, made scale times
// larger. The program's reader expects exactly this layout.
inline constexpr quint32 GlyphOutlineMagic = 0x534C4731;
inline constexpr int GlyphOutlineScale = 3;
QByteArray glyphOutlineData();

// Checks a finished strip: paper outside the column rectangles, ink in every
// column, black rows black and red rows red, turned rows the upright ones
// turned by half a turn.
QStringList checkGlyphStrip(int sizeClass, const QImage& strip);

}  // namespace art
