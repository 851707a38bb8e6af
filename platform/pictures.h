#pragma once
#include <string_view>

class QImage;

// The artwork the program carries, by its component name ("CowImage",
// "Cards10Image", "GhostImg", ...). An unknown or missing picture yields a
// null image, which draws as nothing.
const QImage& picture(std::string_view name);
