#pragma once
#include <cstdint>

// Colours are kept in the 0x00BBGGRR form the rules and artwork tables use.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clGreen = 0x008000;  // the table green
inline constexpr TColor clRed = 0x0000FF;

// 0x00BBGGRR -> 0xAARRGGBB as QImage stores an RGB32 pixel.
inline constexpr std::uint32_t toArgb(TColor c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
inline constexpr TColor fromArgb(std::uint32_t argb) {
  return ((argb >> 16) & 0xFFu) | (argb & 0xFF00u) | ((argb & 0xFFu) << 16);
}
