#pragma once
#include <QPointF>
#include <QRect>
#include <cmath>

#include "platform/rect.h"

// The table is drawn in the screen's device pixels; Qt counts the window in
// logical pixels, `ratio` device pixels each. Rectangles are rounded outward
// both ways, so a repaint always covers every device pixel that changed.
namespace device_pixels {

inline int toDevice(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

// The logical rectangle `r` (as Qt counts it) in device pixels.
inline TRect fromLogical(const QRect& r, double ratio) {
  return {static_cast<int>(std::floor(r.left() * ratio)), static_cast<int>(std::floor(r.top() * ratio)),
          static_cast<int>(std::ceil((r.right() + 1) * ratio)), static_cast<int>(std::ceil((r.bottom() + 1) * ratio))};
}

// The smallest logical rectangle that covers the device rectangle `r`.
inline QRect toLogical(const TRect& r, double ratio) {
  const int left = static_cast<int>(std::floor(r.left / ratio)), top = static_cast<int>(std::floor(r.top / ratio));
  const int right = static_cast<int>(std::ceil(r.right / ratio)), bottom = static_cast<int>(std::ceil(r.bottom / ratio));
  return QRect(left, top, right - left, bottom - top);
}

// The device pixel under a pointer at the logical position `logical`. A
// position that came from a device pixel has to map back to that pixel, and
// 5 / 1.5 * 1.5 may come out a hair under 5.
inline int pointToDevice(double logical, double ratio) {
  return static_cast<int>(std::floor(logical * ratio + 1e-6));
}

}  // namespace device_pixels
