// The three geometric back designs: a blue lattice with a rosette, red
// harlequin lozenges, and green chevrons.
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "art_common.h"
#include "families.h"

namespace art {
namespace {

// Paints three card backs, each as layers laid one over another: ground colour, repeated pattern,
// frame lines, then an ornament in the middle. The painting code sits in lambdas handed to
// cardBack, which gets the scale, so the lambdas work purely in card units and take their
// positions from the panel rectangle r. Later layers hide earlier ones, so the order of the
// drawing calls is part of the design. addPatternBacks is the way in from outside and appends the
// finished images to the caller's list.
constexpr int W = 71, H = 96;

// A thin line just inside the panel, as on printed backs.
void innerFrame(QPainter& p, const QRectF& r, const QColor& colour, double inset) {
  // The pen is centred on the path, so the line covers 0.45 on either side of the inset. Pen and
  // brush stay changed on return, so callers set their own before drawing more.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, 0.9));
  p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), 2.5, 2.5);
}

QImage latticeBack(int scale) {
  return cardBack(W, H, scale, QColor(10, 25, 80), [](QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(25, 50, 135));
    const QPointF c = r.center();
    constexpr double Step = 7;
    p.setPen(QPen(QColor(120, 160, 235), 1.0));
    // The line pair for one d crosses at half height, at c.x() + d. Each line runs at 45 degrees
    // and spans 120 units of height, more than the 96 of the card, and d reaches far enough
    // sideways for the corners to be filled too.
    for (double d = -120; d <= 120; d += Step) {
      p.drawLine(QPointF(c.x() + d - 60, c.y() - 60), QPointF(c.x() + d + 60, c.y() + 60));
      p.drawLine(QPointF(c.x() + d + 60, c.y() - 60), QPointF(c.x() + d - 60, c.y() + 60));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 240, 255));
    for (double i = -10; i <= 10; ++i)
      for (double j = -10; j <= 10; ++j) p.drawEllipse(QPointF(c.x() + i * Step, c.y() + j * Step), 0.9, 0.9);
    p.setBrush(QColor(170, 200, 250));
    // Half a step to the right of the first grid, so a smaller, duller dot falls midway between
    // two neighbours in a row.
    for (double i = -10; i <= 10; ++i)
      for (double j = -10; j <= 10; ++j) p.drawEllipse(QPointF(c.x() + (i + 0.5) * Step, c.y() + j * Step), 0.7, 0.7);
    innerFrame(p, r, QColor(235, 240, 255), 3);
    innerFrame(p, r, QColor(235, 240, 255), 4.8);

    // Central rosette.
    p.setPen(QPen(QColor(235, 240, 255), 1.2));
    p.setBrush(QColor(20, 40, 115));
    p.drawEllipse(c, 17, 22);
    p.setPen(QPen(QColor(240, 200, 80), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 14.5, 19.5);
    // Eight petals, 45 degrees apart. Each reaches from 1.5 to 13.5 units from the centre, which
    // keeps it inside the gold ring, and the gold button drawn afterwards covers the inner ends.
    // The save and restore stop the turns from adding up.
    for (int i = 0; i < 8; ++i) {
      p.save();
      p.translate(c);
      p.rotate(i * 45);
      p.setPen(QPen(QColor(235, 240, 255), 0.6));
      p.setBrush(QColor(120, 160, 235));
      p.drawEllipse(QPointF(0, -7.5), 3.0, 6.0);
      p.restore();
    }
    p.setPen(QPen(QColor(150, 100, 10), 0.6));
    p.setBrush(QColor(245, 205, 70));
    p.drawEllipse(c, 3.2, 3.2);
  });
}

QImage harlequinBack(int scale) {
  return cardBack(W, H, scale, QColor(90, 0, 15), [](QPainter& p, const QRectF& r) {
    QRadialGradient bg(r.center(), 55);
    bg.setColorAt(0, QColor(200, 30, 50));
    bg.setColorAt(1, QColor(120, 0, 20));
    p.fillRect(r, bg);
    const QPointF c = r.center();
    // Harlequin lozenges in two reds, each edged in gold.
    constexpr double HalfW = 4.5, HalfH = 6.0;
    p.setPen(QPen(QColor(250, 200, 90), 0.6));
    for (int row = -9; row <= 9; ++row)
      for (int col = -9; col <= 9; ++col) {
        // Odd rows move half a lozenge sideways, and rows are only HalfH apart, so the shapes
        // interlock without gaps. Relative to the centre, lozenge (0, 0) has its right corner at
        // (4.5, 0), which is also the top corner of row 1, column 0, centred at (4.5, 6). The test
        // row & 1 holds for negative odd rows as well.
        const double x = c.x() + col * 2 * HalfW + ((row & 1) ? HalfW : 0);
        const double y = c.y() + row * HalfH;
        QPolygonF lozenge;
        lozenge << QPointF(x, y - HalfH) << QPointF(x + HalfW, y) << QPointF(x, y + HalfH) << QPointF(x - HalfW, y);
        p.setBrush((row & 1) ? QColor(205, 25, 45) : QColor(150, 0, 30));
        p.drawPolygon(lozenge);
      }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 225, 140));
    // The shift is the reverse of the one above, which puts the dots on the corners where lozenges
    // meet. They need a second pass, since lozenges drawn later would cover them.
    for (int row = -9; row <= 9; ++row)
      for (int col = -9; col <= 9; ++col)
        p.drawEllipse(QPointF(c.x() + col * 2 * HalfW + ((row & 1) ? 0 : HalfW), c.y() + row * HalfH), 0.8, 0.8);
    // Border band.
    p.setBrush(Qt::NoBrush);
    // With a width of 5 and an inset of 2.5 the band fills the outer 5 units of the panel. The
    // thin frames follow it, one just past its inner edge and one on top of it.
    p.setPen(QPen(QColor(110, 0, 20), 5));
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    innerFrame(p, r, QColor(250, 200, 90), 5.2);
    innerFrame(p, r, QColor(250, 200, 90), 1.6);
    // A gold lozenge at the centre.
    QPainterPath lozenge;
    lozenge.moveTo(c.x(), c.y() - 14);
    lozenge.lineTo(c.x() + 10, c.y());
    lozenge.lineTo(c.x(), c.y() + 14);
    lozenge.lineTo(c.x() - 10, c.y());
    lozenge.closeSubpath();
    p.setPen(QPen(QColor(250, 200, 90), 1.2));
    p.setBrush(QColor(140, 0, 25));
    p.drawPath(lozenge);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 90));
    p.drawPath(suitPath(Suit::Diamond, QRectF(c.x() - 4, c.y() - 6, 8, 12)));
  });
}

QImage chevronBack(int scale) {
  return cardBack(W, H, scale, QColor(0, 60, 40), [](QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(0, 105, 75));
    const QColor bands[] = {QColor(0, 95, 65), QColor(40, 160, 110), QColor(240, 242, 210), QColor(40, 160, 110)};
    constexpr double Period = 5, Span = 5.5, Depth = 4;
    const QPointF c = r.center();
    // A zigzag of |x - centre| keeps the chevrons symmetric about the middle.
    auto zig = [&](double x) {
      // Distance from the centre in units of Span, folded into a triangle wave that repeats every
      // two units. At 8.25 from the centre u is 1.5, so the result is 4 * 0.5 = 2; at 5.5 it peaks
      // at 4.
      const double u = std::fabs(x - c.x()) / Span;
      const double f = u - 2 * std::floor(u / 2);
      return Depth * (f < 1 ? f : 2 - f);
    };
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 24; ++k) {
      const double top = r.top() - 8 + k * Period;
      QPolygonF band;
      // The upper edge runs left to right and the lower edge back again, giving one closed
      // outline. Steps of half a Span land on each turning point, so the zigzag keeps its sharp
      // corners. The extra 0.4 at the bottom tucks under the next band and prevents a seam.
      for (double x = c.x() - 44; x <= c.x() + 44; x += Span / 2) band << QPointF(x, top + zig(x));
      for (double x = c.x() + 44; x >= c.x() - 44; x -= Span / 2) band << QPointF(x, top + Period + 0.4 + zig(x));
      p.setBrush(bands[k % 4]);
      p.drawPolygon(band);
    }
    innerFrame(p, r, QColor(245, 245, 215), 3);
    // A medallion to break the pattern.
    p.setPen(QPen(QColor(245, 245, 215), 1.4));
    p.setBrush(QColor(0, 80, 55));
    p.drawEllipse(c, 11, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 215));
    for (int i = 0; i < 4; ++i) {
      p.save();
      p.translate(c);
      p.rotate(i * 90);
      QPainterPath leaf;
      leaf.moveTo(0, 0);
      leaf.cubicTo(3, -3, 3, -6, 0, -8.5);
      leaf.cubicTo(-3, -6, -3, -3, 0, 0);
      p.drawPath(leaf);
      p.restore();
    }
    p.setBrush(QColor(240, 190, 60));
    p.drawEllipse(c, 2, 2);
  });
}

}  // namespace

// The name suffix and the image must come from the same scale.
void addPatternBacks(PictureList& pictures, int scale) {
  pictures.push_back({QStringLiteral("Patt1Image") + sizeSuffix(scale), latticeBack(scale)});
  pictures.push_back({QStringLiteral("Patt2Image") + sizeSuffix(scale), harlequinBack(scale)});
  pictures.push_back({QStringLiteral("Patt3Image") + sizeSuffix(scale), chevronBack(scale)});
}

}  // namespace art
