/*
 * Shared drawing kit for the generated card pictures: suit colours and names, glyph outlines as
 * paths, fitting of paths into boxes, the frame of a card back and a few small motifs. A suit
 * symbol goes from textPath, which outlines the glyph at a large size, through fitPathKeepAspect,
 * which picks the target rectangle, to fitPath, which does the transform. cardBack keeps the image
 * and painter to itself and lends the painter to a callback for the design.
 */
#include "art_common.h"

#include <QFont>
#include <QFontDatabase>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

bool isRed(Suit suit) { return suit == Suit::Diamond || suit == Suit::Heart; }

QColor suitColour(Suit suit) { return isRed(suit) ? CardRed : Ink; }

QString suitName(Suit suit) {
  switch (suit) {
    case Suit::Club: return QStringLiteral("Club");
    case Suit::Diamond: return QStringLiteral("Diam");
    case Suit::Heart: return QStringLiteral("Heart");
    case Suit::Spade: return QStringLiteral("Spade");
  }
  return {};
}

bool fontsInstalled(const QStringList& families, QTextStream& err) {
  for (const QString& family : families) {
    if (!QFontDatabase::families().contains(family)) {
      err << "font family " << family << " is not installed (fonts-dejavu-core/extra)\n";
      return false;
    }
  }
  return true;
}

QImage blankImage(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

void smooth(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPainterPath textPath(const QString& text, const QString& family, bool bold) {
  QFont font(family);
  // The outline is taken large and unhinted, so that scaling it down later does not carry
  // pixel-grid rounding into the shape.
  font.setPixelSize(200);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoFontMerging);
  QPainterPath path;
  path.addText(0, 0, font, text);
  return path;
}

QPainterPath fitPath(const QPainterPath& path, const QRectF& box) {
  const QRectF bounds = path.boundingRect();
  if (bounds.isEmpty()) return path;
  QTransform t;
  // Points meet these steps in reverse: bounds to the origin, then scaled, then moved to the box.
  // With bounds from x = 10 to 30 and a box at 4 that is 40 wide, x = 20 becomes 10, 20, then 24.
  t.translate(box.left(), box.top());
  t.scale(box.width() / bounds.width(), box.height() / bounds.height());
  t.translate(-bounds.left(), -bounds.top());
  return t.map(path);
}

QPainterPath fitPathKeepAspect(const QPainterPath& path, const QRectF& box) {
  const QRectF bounds = path.boundingRect();
  if (bounds.isEmpty()) return path;
  // The smaller ratio wins, so neither side overflows: a 100 x 50 path in a 29 x 29 box scales by
  // 0.29 to 29 x 14.5.
  const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
  const QSizeF size = bounds.size() * scale;
  const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2,
                      size.width(), size.height());
  return fitPath(path, target);
}

QPainterPath suitPath(Suit suit, const QRectF& box) {
  // Indexed by the enum's value, so the order has to stay that of Suit.
  static const QChar symbols[] = {QChar(0x2663), QChar(0x2666), QChar(0x2665), QChar(0x2660)};
  const QPainterPath raw = textPath(QString(symbols[static_cast<int>(suit)]), QStringLiteral("DejaVu Sans"), false);
  return fitPathKeepAspect(raw, box);
}

QImage cardBack(int width, int height, const QColor& panelEdge,
                const std::function<void(QPainter&, const QRectF&)>& drawInside) {
  QImage image = blankImage(width, height, Qt::white);
  QPainter p(&image);
  smooth(p);
  // The faces' corner ellipse is 18% of the card's width and height.
  const double rx = width * 0.09, ry = height * 0.09;
  // Inset by half a unit so that the 1-unit edge pen stays inside the picture.
  const QRectF outer(0.5, 0.5, width - 1.0, height - 1.0);
  const QRectF panel(4, 4, width - 8, height - 8);

  QPainterPath panelPath;
  panelPath.addRoundedRect(panel, rx * 0.55, ry * 0.55);
  p.save();
  p.setClipPath(panelPath);
  drawInside(p, panel);
  p.restore();
  p.setPen(QPen(panelEdge, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(panelPath);

  QPainterPath card;
  card.addRoundedRect(outer, rx, ry);
  // The full rectangle minus the rounded card leaves just the four corner pieces to paint green.
  QPainterPath corners;
  corners.addRect(QRectF(0, 0, width, height));
  p.setPen(Qt::NoPen);
  p.setBrush(TableGreen);
  p.drawPath(corners.subtracted(card));
  p.setPen(QPen(Ink, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(card);
  return image;
}

QLinearGradient verticalGradient(const QRectF& r, const QColor& top, const QColor& bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return g;
}

void drawCloud(QPainter& p, double x, double y, double s) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 230));
  p.drawEllipse(QPointF(x, y), 5 * s, 3 * s);
  p.drawEllipse(QPointF(x - 4 * s, y + 1 * s), 3.5 * s, 2.2 * s);
  p.drawEllipse(QPointF(x + 4.5 * s, y + 1 * s), 3.5 * s, 2.2 * s);
}

QPainterPath starPath(const QPointF& centre, double outer, double inner, double rotationDeg) {
  QPainterPath path;
  // Ten points 36 degrees apart alternate between tips and notches; y grows downwards, so a
  // rotation of -90 puts the first tip on top.
  for (int i = 0; i < 10; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    const double a = (rotationDeg + i * 36.0) * std::numbers::pi / 180.0;
    const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    if (i == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

}  // namespace art
