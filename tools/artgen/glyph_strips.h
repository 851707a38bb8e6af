#pragma once
#include <QStringList>

#include "art_common.h"

namespace art {

// Cards8Image ... Cards14Image: rank and suit glyphs in four rows each.
// Glyphs that stray outside their column are reported in problems.
void addGlyphStrips(PictureList& pictures, QStringList& problems);

// Checks a finished strip: paper outside the column rectangles, ink in every
// column, black rows black and red rows red, turned rows the upright ones
// turned by half a turn.
QStringList checkGlyphStrip(int sizeClass, const QImage& strip);

}  // namespace art
