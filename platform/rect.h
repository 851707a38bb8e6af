#pragma once

// A rectangle by its edges; right and bottom lie just outside, as for every
// fill and copy of the canvas.
struct TRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  constexpr int width() const { return right - left; }
  constexpr int height() const { return bottom - top; }
  constexpr bool operator==(const TRect&) const = default;
};

constexpr TRect rectXYWH(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

// The part two rectangles share; empty (zero width or height) when none.
constexpr TRect intersection(const TRect& a, const TRect& b) {
  const int l = a.left > b.left ? a.left : b.left, t = a.top > b.top ? a.top : b.top;
  const int r = a.right < b.right ? a.right : b.right, bt = a.bottom < b.bottom ? a.bottom : b.bottom;
  return r > l && bt > t ? TRect{l, t, r, bt} : TRect{};
}
