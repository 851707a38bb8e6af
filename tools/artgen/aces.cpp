// The four ace pictures: one large suit symbol with an inner line, a sheen and
// small flourishes around it.
#include <QLinearGradient>
#include <QTransform>

#include "art_common.h"
#include "families.h"

namespace art {
namespace {

constexpr int W = 35, H = 40;

QPainterPath shrunk(const QPainterPath& path, double factor) {
  const QPointF c = path.boundingRect().center();
  QTransform t;
  t.translate(c.x(), c.y());
  t.scale(factor, factor);
  t.translate(-c.x(), -c.y());
  return t.map(path);
}

void flourish(QPainter& p, const QPointF& at, double dir, double up, const QColor& colour) {
  // A small scroll: a curl ending in a dot.
  QPainterPath curl;
  curl.moveTo(at);
  curl.cubicTo(at + QPointF(dir * 3, -3 * up), at + QPointF(dir * 6, -0.5 * up), at + QPointF(dir * 4.3, 1.4 * up));
  p.setPen(QPen(colour, 0.9, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(curl);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(at + QPointF(dir * 4.3, 1.4 * up), 0.9, 0.9);
}

QImage ace(Suit suit, int scale) {
  QImage image = blankImage(W, H, Qt::white, scale);
  QPainter p(&image);
  smooth(p);
  const QColor base = suitColour(suit);
  const QColor light = isRed(suit) ? QColor(240, 60, 70) : QColor(90, 90, 100);

  const QPainterPath symbol = suitPath(suit, QRectF(3, 5.5, 29, 29));
  const QRectF b = symbol.boundingRect();
  // Scrolls in the corners, joined by a rule above and below.
  flourish(p, QPointF(8, 4.5), -1, 1, base);
  flourish(p, QPointF(27, 4.5), 1, 1, base);
  flourish(p, QPointF(8, 35.5), -1, -1, base);
  flourish(p, QPointF(27, 35.5), 1, -1, base);

  QLinearGradient shade(b.topLeft(), b.bottomRight());
  shade.setColorAt(0, light);
  shade.setColorAt(1, base);
  p.setPen(QPen(base.darker(140), 0.8));
  p.setBrush(shade);
  p.drawPath(symbol);
  // A fine inner line, as on printed aces; the club's lobes would tangle it.
  if (suit != Suit::Club) {
    p.setPen(QPen(QColor(255, 255, 255, 210), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shrunk(symbol, 0.78));
  }
  // A small gem at the heart of the symbol.
  const QPointF centre = shrunk(symbol, 0.78).boundingRect().center();
  p.setPen(QPen(QColor(120, 80, 0), 0.5));
  p.setBrush(Gold);
  QPainterPath gem;
  gem.moveTo(centre + QPointF(0, -2.6));
  gem.lineTo(centre + QPointF(2, 0));
  gem.lineTo(centre + QPointF(0, 2.6));
  gem.lineTo(centre + QPointF(-2, 0));
  gem.closeSubpath();
  p.drawPath(gem);
  return image;
}

}  // namespace

void addAces(PictureList& pictures, int scale) {
  for (Suit suit : {Suit::Club, Suit::Diamond, Suit::Heart, Suit::Spade})
    pictures.push_back({QStringLiteral("Big") + suitName(suit) + QStringLiteral("Img") + sizeSuffix(scale),
                        atUnitRatio(ace(suit, scale))});
}

}  // namespace art
