#pragma once
#include <string_view>

class QByteArray;
class QImage;

// The artwork the program carries, by its component name ("CowImage",
// "Cards10Image", "GhostImg", ...). An unknown or missing picture yields a
// null image, which draws as nothing.
const QImage& picture(std::string_view name);
// The same picture decoded afresh and not kept, for the large pictures that
// are only read while the cards are rendered.
QImage loadPicture(std::string_view name);

// The bytes of another artwork file by its file name ("GlyphOutlines.dat");
// empty when there is none.
QByteArray artworkFile(std::string_view fileName);
