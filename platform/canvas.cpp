/*
 * Draws shapes, text and picture copies into a QImage the canvas points to but does not own.
 * Colours, font settings and the copy mode are state that callers set before a drawing call. The
 * painting methods that test muted return before they touch a pixel. Painting ends in changed(),
 * which passes the affected rectangle to onChange so a listener can follow what was drawn. Copies
 * between RGB32 pictures of equal size go straight through blit(), and the rest use a QPainter.
 */
#include "platform/canvas.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <vector>

#include "platform/bitmap.h"

namespace {

QColor qcolor(TColor c) { return QColor::fromRgb(toArgb(c)); }

QPainter::CompositionMode composition(CopyMode mode) {
  switch (mode) {
    case CopyMode::SrcAnd: return QPainter::RasterOp_SourceAndDestination;
    case CopyMode::SrcPaint: return QPainter::RasterOp_SourceOrDestination;
    case CopyMode::SrcCopy: break;
  }
  return QPainter::CompositionMode_Source;
}

QPainterPath roundedPath(int l, int t, int r, int b, int ew, int eh) {
  QPainterPath path;
  // The one-pixel outline runs along the path itself, so the path is one pixel short of the
  // exclusive right and bottom: with l = 0 and r = 71 it is 70 wide and its last column is 70. The
  // corner sizes are full diameters, halved here into radii.
  path.addRoundedRect(QRectF(l, t, r - l - 1, b - t - 1), ew / 2.0, eh / 2.0);
  return path;
}

QRect qrect(const TRect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// The aliased outline of a rounded path can land one row outside its
// rectangle at some positions (a card's top edge a row too high); a card
// shape must never touch the table beyond its own rectangle.
void clipTo(QPainter& p, int l, int t, int r, int b) { p.setClipRect(QRect(l, t, r - l, b - t)); }

}  // namespace

Canvas::Canvas(QImage* image) : image_(image) {}
Canvas::~Canvas() = default;

int Canvas::width() const { return image_->width(); }
int Canvas::height() const { return image_->height(); }

void Canvas::changed(const TRect& r) const {
  if (onChange && r.right > r.left && r.bottom > r.top) onChange(r);
}

void Canvas::fillRect(const TRect& r) {
  if (muted) return;
  if (r.right <= r.left || r.bottom <= r.top) return;
  QPainter p(image_);
  p.fillRect(qrect(r), qcolor(brushColor));
  changed(r);
}

void Canvas::solidFill(const TRect& r, TColor colour) {
  const TRect clipped = intersection(r, {0, 0, image_->width(), image_->height()});
  // The loop below writes whole 32-bit pixels, which only fits this format. A rectangle clipped
  // away in height alone passes this test, but then the loop runs no rows and changed() drops it.
  if (clipped.width() <= 0 || image_->format() != QImage::Format_RGB32) return;
  const QRgb pixel = toArgb(colour);
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_->scanLine(y));
    std::fill(row + clipped.left, row + clipped.right, pixel);
  }
  changed(clipped);
}

void Canvas::rectangle(int l, int t, int r, int b) {
  if (muted) return;
  if (r <= l || b <= t) return;
  QPainter p(image_);
  p.fillRect(QRect(l, t, r - l, b - t), qcolor(penColor));
  // The pen colour fills the whole rectangle first and the brush covers all but a one-pixel rim.
  // At two pixels or less in either direction there is no inside, so only the pen colour shows.
  if (r - l > 2 && b - t > 2) p.fillRect(QRect(l + 1, t + 1, r - l - 2, b - t - 2), qcolor(brushColor));
  changed({l, t, r, b});
}

void Canvas::roundRect(int l, int t, int r, int b, int ew, int eh) {
  if (muted) return;
  if (r <= l || b <= t) return;
  QPainter p(image_);
  clipTo(p, l, t, r, b);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(qcolor(penColor), 0));
  p.setBrush(qcolor(brushColor));
  p.drawPath(roundedPath(l, t, r, b, ew, eh));
  changed({l, t, r, b});
}

void Canvas::roundRectOutline(int l, int t, int r, int b, int ew, int eh) {
  if (muted) return;
  if (r <= l || b <= t) return;
  QPainter p(image_);
  clipTo(p, l, t, r, b);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(qcolor(penColor), 0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(roundedPath(l, t, r, b, ew, eh));
  changed({l, t, r, b});
}

void Canvas::floodFill(int x, int y, TColor border) {
  if (muted) return;
  const int w = image_->width(), h = image_->height();
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  // The top byte of an RGB32 pixel carries no colour, so it is forced to 0xFF on both sides of
  // each comparison with the border.
  const QRgb stop = toArgb(border) | 0xFF000000u;
  const QRgb fill = toArgb(brushColor);
  auto at = [&](int px, int py) -> QRgb& {
    return reinterpret_cast<QRgb*>(image_->scanLine(py))[px];
  };
  if ((at(x, y) | 0xFF000000u) == stop) return;
  // Filled pixels are marked because the brush colour usually differs from the border: without the
  // marks they would count as open again and the fill would not end.
  std::vector<std::uint8_t> seen(static_cast<size_t>(w) * h, 0);
  auto open = [&](int px, int py) {
    return !seen[static_cast<size_t>(py) * w + px] && (at(px, py) | 0xFF000000u) != stop;
  };
  std::vector<std::pair<int, int>> todo{{x, y}};
  TRect touched{x, y, x + 1, y + 1};
  while (!todo.empty()) {
    auto [sx, sy] = todo.back();
    todo.pop_back();
    // Two seeds can lie in the same run, so this one may have been filled since it was pushed.
    if (!open(sx, sy)) continue;
    int lx = sx, rx = sx;
    while (lx > 0 && open(lx - 1, sy)) --lx;
    while (rx < w - 1 && open(rx + 1, sy)) ++rx;
    for (int i = lx; i <= rx; ++i) {
      seen[static_cast<size_t>(sy) * w + i] = 1;
      at(i, sy) = fill;
    }
    touched.left = std::min(touched.left, lx);
    touched.right = std::max(touched.right, rx + 1);
    touched.top = std::min(touched.top, sy);
    touched.bottom = std::max(touched.bottom, sy + 1);
    // One seed per open stretch is enough, as each seed widens to its full run when popped. If the
    // run covers columns 2 to 10 and the row above is open at 3 to 5 and 8 to 9, seeds go in at 3
    // and 8.
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool inRun = false;
      for (int i = lx; i <= rx; ++i) {
        bool o = open(i, ny);
        if (o && !inRun) todo.emplace_back(i, ny);
        inRun = o;
      }
    }
  }
  changed(touched);
}

// Same-size copies are the drag and flight hot path: combine the pixels row
// by row, clipped to both pictures, without a painter.
static void blit(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h, CopyMode mode) {
  // Cutting a negative start on one side moves the other side by the same amount, so the pixels
  // stay paired. With sx = -3, dx = 10 and w = 20 the copy becomes sx = 0, dx = 13 and w = 17.
  if (sx < 0) { dx -= sx; w += sx; sx = 0; }
  if (sy < 0) { dy -= sy; h += sy; sy = 0; }
  if (dx < 0) { sx -= dx; w += dx; dx = 0; }
  if (dy < 0) { sy -= dy; h += dy; dy = 0; }
  // Runs after both starts are zero or more. A copy wholly outside either picture gives a width or
  // height of zero or less and stops below.
  w = std::min({w, src.width() - sx, dst.width() - dx});
  h = std::min({h, src.height() - sy, dst.height() - dy});
  if (w <= 0 || h <= 0) return;
  for (int row = 0; row < h; ++row) {
    const QRgb* from = reinterpret_cast<const QRgb*>(src.constScanLine(sy + row)) + sx;
    QRgb* to = reinterpret_cast<QRgb*>(dst.scanLine(dy + row)) + dx;
    switch (mode) {
      case CopyMode::SrcCopy: std::copy(from, from + w, to); break;
      case CopyMode::SrcAnd: for (int i = 0; i < w; ++i) to[i] &= from[i]; break;
      case CopyMode::SrcPaint: for (int i = 0; i < w; ++i) to[i] |= from[i]; break;
    }
  }
}

void Canvas::copyRect(const TRect& dest, const Canvas& src, const TRect& srcRect) {
  if (muted) return;
  if (dest.width() <= 0 || dest.height() <= 0 || srcRect.width() <= 0 || srcRect.height() <= 0) return;
  // blit() neither scales nor converts, so it needs equal sizes and 32-bit pixels on both sides.
  if (dest.width() == srcRect.width() && dest.height() == srcRect.height() &&
      image_->format() == QImage::Format_RGB32 && src.image_->format() == QImage::Format_RGB32) {
    blit(*image_, dest.left, dest.top, *src.image_, srcRect.left, srcRect.top, dest.width(), dest.height(), copyMode);
  } else {
    QPainter p(image_);
    p.setCompositionMode(composition(copyMode));
    // The source part is cut out before scaling, so smoothing cannot mix in pixels from outside
    // srcRect.
    QImage part = src.image_->copy(qrect(srcRect))
                      .scaled(dest.width(), dest.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawImage(QPoint(dest.left, dest.top), part);
  }
  changed(dest);
}

void Canvas::draw(int x, int y, const Bitmap& bmp) {
  if (muted) return;
  // Copies plainly whatever copyMode says, unlike copyRect() and stretchDraw().
  blit(*image_, x, y, bmp.image(), 0, 0, bmp.width(), bmp.height(), CopyMode::SrcCopy);
  changed(rectXYWH(x, y, bmp.width(), bmp.height()));
}

void Canvas::stretchDraw(const TRect& dest, const QImage& picture) {
  if (muted) return;
  if (picture.isNull() || dest.width() <= 0 || dest.height() <= 0) return;
  QPainter p(image_);
  p.setCompositionMode(composition(copyMode));
  if (picture.width() == dest.width() && picture.height() == dest.height()) {
    p.drawImage(QPoint(dest.left, dest.top), picture);
  } else {
    p.drawImage(QPoint(dest.left, dest.top),
                picture.scaled(dest.width(), dest.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  changed(dest);
}

void Canvas::stretchDraw(const TRect& dest, const Bitmap& picture) { stretchDraw(dest, picture.image()); }

const QFont& Canvas::font() {
  // The font is rebuilt only when its size or weight differs from the one last built.
  if (!font_ || fontFor_ != fontSize || boldFor_ != fontBold) {
    font_ = std::make_unique<QFont>(QStringLiteral("DejaVu Sans"));
    // Turns points into pixels at 96 to the inch, where adding 36, half of 72, rounds to the
    // nearest: size 8 gives 804 / 72 = 11. The lower limit keeps the pixel size valid.
    font_->setPixelSize(std::max(1, (fontSize * 96 + 36) / 72));
    font_->setBold(fontBold);
    fontFor_ = fontSize;
    boldFor_ = fontBold;
  }
  return *font_;
}

TRect Canvas::textOut(int x, int y, std::string_view text) {
  if (muted) return {};
  QPainter p(image_);
  p.setFont(font());
  p.setPen(qcolor(fontColor));
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Only room for the layout. The area the text really takes comes back in used.
  QRect box(x, y, 4000, 400);
  QRect used;
  p.drawText(box, Qt::AlignLeft | Qt::AlignTop, s, &used);
  // QRect's right and bottom are the last pixels inside, while TRect's lie one past them.
  const TRect covered{used.left(), used.top(), used.right() + 1, used.bottom() + 1};
  changed(covered);
  return covered;
}

void Canvas::fillPath(const QPainterPath& path, const QTransform& where, TColor colour) {
  QPainter p(image_);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setTransform(where);
  p.fillPath(path, qcolor(colour));
  // Rounds outward, so edge pixels that antialiasing covers only in part are reported too.
  const QRect touched = where.mapRect(path.boundingRect()).toAlignedRect();
  changed({touched.left(), touched.top(), touched.right() + 1, touched.bottom() + 1});
}

TColor Canvas::pixel(int x, int y) const {
  // A point outside the picture reads as black, so callers cannot tell it from a black pixel.
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return clBlack;
  return fromArgb(image_->pixel(x, y));
}

void Canvas::setPixel(int x, int y, TColor c) {
  if (muted) return;
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
  image_->setPixel(x, y, toArgb(c));
  changed({x, y, x + 1, y + 1});
}
