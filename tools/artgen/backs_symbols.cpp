// Back designs that show an emblem: heart, lips and flag.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "art_common.h"
#include "families.h"

namespace art {
namespace {

// Paints three card backs built round one emblem: a pierced heart, a pair of lips and a waving
// flag. Heart and lips are drawn straight into the panel inside cardBack, in units of the 71 by 96
// card. The flag takes two steps more, since its wave is made by shifting pixel columns of an
// image finished beforehand, which the panel code then scales into place. addSymbolBacks runs all
// three and appends the named images to the caller's list.
constexpr int W = 71, H = 96;

QPainterPath heartShape(const QRectF& box) { return suitPath(Suit::Heart, box); }

QImage loveBack(int scale) {
  return cardBack(W, H, scale, QColor(150, 0, 40), [](QPainter& p, const QRectF& r) {
    p.fillRect(r, verticalGradient(r, QColor(255, 205, 220), QColor(248, 150, 180)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 235, 242));
    for (int row = 0; row < 10; ++row)
      for (int col = 0; col < 8; ++col) {
        // Odd rows move by half the column spacing, so the small hearts are staggered: row 0
        // starts at x = 2 and row 1 at 6.5.
        const double x = 2 + col * 9 + (row % 2) * 4.5, y = 2 + row * 10;
        p.drawPath(heartShape(QRectF(x, y, 5, 5)));
      }
    // Arrow first, so the heart hides its middle.
    p.setPen(QPen(QColor(150, 100, 20), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 74), QPointF(60, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 190, 60));
    QPainterPath tip;
    tip.moveTo(63, 23);
    tip.lineTo(56.5, 26);
    tip.lineTo(60, 29.5);
    tip.closeSubpath();
    p.drawPath(tip);
    p.setBrush(Qt::white);
    // Two sets of feathers, the second 3.5 units further up the shaft. Each path holds a pair of
    // triangles, one on either side of the shaft.
    for (double d : {0.0, 3.5}) {
      QPainterPath feather;
      feather.moveTo(10 + d, 74 - d);
      feather.lineTo(6 + d, 73 - d);
      feather.lineTo(8 + d, 71 - d);
      feather.closeSubpath();
      feather.moveTo(10 + d, 74 - d);
      feather.lineTo(11 + d, 78 - d);
      feather.lineTo(13 + d, 76 - d);
      feather.closeSubpath();
      p.drawPath(feather);
    }

    const QPainterPath big = heartShape(QRectF(12.5, 27, 46, 42));
    // The bright centre lies up and to the left of the heart's middle, on the same side as the
    // white highlights.
    QRadialGradient fill(QPointF(28, 38), 34);
    fill.setColorAt(0, QColor(255, 80, 100));
    fill.setColorAt(1, QColor(185, 0, 30));
    p.setPen(QPen(QColor(120, 0, 25), 1.1));
    p.setBrush(fill);
    p.drawPath(big);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.save();
    p.translate(24, 36);
    p.rotate(-35);
    p.drawEllipse(QPointF(0, 0), 5, 2.6);
    p.restore();
    p.drawEllipse(QPointF(31, 33.5), 1.3, 1.3);
  });
}

QImage lipsBack(int scale) {
  return cardBack(W, H, scale, QColor(90, 0, 50), [](QPainter& p, const QRectF& r) {
    QRadialGradient bg(QPointF(35.5, 48), 55);
    bg.setColorAt(0, QColor(255, 180, 215));
    bg.setColorAt(1, QColor(170, 40, 120));
    p.fillRect(r, bg);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    for (const QPointF& s : {QPointF(14, 16), QPointF(55, 12), QPointF(60, 80), QPointF(12, 78), QPointF(40, 86), QPointF(33, 14)}) {
      p.drawPath(starPath(s, 2.8, 0.7, -90));
    }
    // Small kisses in the corners of the panel.
    auto lips = [&](const QPointF& c, double s, double angle) {
      p.save();
      p.translate(c);
      p.rotate(angle);
      p.scale(s, s);
      QPainterPath upper;
      upper.moveTo(-26, 0);
      upper.cubicTo(-19, -8, -12, -14, -6, -12);
      upper.cubicTo(-3.5, -11.5, -1.5, -9, 0, -8);
      upper.cubicTo(1.5, -9, 3.5, -11.5, 6, -12);
      upper.cubicTo(12, -14, 19, -8, 26, 0);
      upper.cubicTo(15, -1.2, 7, 1, 0, 1.2);
      upper.cubicTo(-7, 1, -15, -1.2, -26, 0);
      upper.closeSubpath();
      QPainterPath lower;
      lower.moveTo(-25, 1);
      lower.cubicTo(-14, 3, -6, 4, 0, 4);
      lower.cubicTo(6, 4, 14, 3, 25, 1);
      lower.cubicTo(18, 14, 9, 18, 0, 18);
      lower.cubicTo(-9, 18, -18, 14, -25, 1);
      lower.closeSubpath();
      QLinearGradient red(QPointF(0, -14), QPointF(0, 18));
      red.setColorAt(0, QColor(240, 30, 60));
      red.setColorAt(1, QColor(150, 0, 25));
      // Dividing by s cancels the scaling, so small and large lips get equally thick outlines: at
      // 0.32 the pen is 3.125 wide and comes out as 1.
      p.setPen(QPen(QColor(100, 0, 20), 1.0 / s));
      p.setBrush(red);
      p.drawPath(upper);
      p.drawPath(lower);
      p.setPen(QPen(QColor(90, 0, 15), 1.5 / s, Qt::SolidLine, Qt::RoundCap));
      QPainterPath line;
      line.moveTo(-26, 0.5);
      line.cubicTo(-12, 2, -6, 2.6, 0, 2.6);
      line.cubicTo(6, 2.6, 12, 2, 26, 0.5);
      // The mouth line is an open curve running through the gap between the lips, and with a brush
      // set it would be filled.
      p.setBrush(Qt::NoBrush);
      p.drawPath(line);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 170));
      p.drawEllipse(QPointF(-7, 9), 6, 2.0);
      p.drawEllipse(QPointF(8, 7.5), 2.2, 1.2);
      p.drawEllipse(QPointF(-12, -7), 3.5, 1.3);
      p.restore();
    };
    lips(QPointF(35.5, 46), 1.05, -6);
    lips(QPointF(17, 77), 0.32, -20);
    lips(QPointF(55, 24), 0.32, 18);
  });
}

QImage flagBack(int scale) {
  // The flag is drawn flat, laid into waving columns four times finer than
  // the card, and then shrunk onto it so that its edges stay smooth.
  constexpr int FW = 46, FH = 30, Lift = 4;
  // Pixels of the flag images per card unit; at scale 1 the flat flag is 184 by 120 pixels.
  const int Fine = 4 * scale;
  QImage flat = blankImage(FW * Fine, FH * Fine, QColor(0, 125, 70));
  {
    // The surrounding block ends this painter before the finished flag is read column by column.
    QPainter f(&flat);
    smooth(f);
    f.scale(Fine, Fine);
    QPainterPath band;
    band.moveTo(0, FH);
    band.lineTo(0, FH - 8);
    band.lineTo(FW - 10, 0);
    band.lineTo(FW, 0);
    band.lineTo(FW, 3);
    band.lineTo(12, FH);
    band.closeSubpath();
    f.setPen(Qt::NoPen);
    f.setBrush(Qt::white);
    f.drawPath(band);
    f.setBrush(QColor(200, 20, 40));
    QPainterPath stripe;
    stripe.moveTo(0, FH - 4);
    stripe.lineTo(FW - 5, 0);
    stripe.lineTo(FW, 0);
    stripe.lineTo(5, FH);
    stripe.lineTo(0, FH);
    stripe.closeSubpath();
    // Cutting the stripe to the band keeps the red inside the white, even at the corners where the
    // two outlines differ.
    f.drawPath(stripe.intersected(band));
    f.setBrush(QColor(255, 205, 30));
    f.drawPath(starPath(QPointF(10, 9), 6.5, 2.6));
    f.drawPath(starPath(QPointF(36, 22), 4, 1.6));
  }
  QImage waving(FW * Fine, (FH + 2 * Lift) * Fine, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, and the space above and below the wave must stay clear so
  // that the sky shows through.
  waving.fill(Qt::transparent);
  {
    QPainter w(&waving);
    for (int x = 0; x < FW * Fine; ++x) {
      const double u = x / double(FW * Fine);
      const double phase = u * 2.2 * std::numbers::pi;
      // The swing grows from 0.3 of 2.8 at the pole towards the full 2.8 at the free end. As that
      // is less than Lift, each column stays inside the image. At scale 1, column 92 has u = 0.5
      // and lift = 3.44 * 4, rounded to 14, against 16 at the pole.
      const int lift = int(std::lround((Lift + 2.8 * std::sin(phase) * (0.3 + 0.7 * u)) * Fine));
      const double light = std::cos(phase);
      const QRect column(x, lift, 1, FH * Fine);
      w.drawImage(column.topLeft(), flat, QRect(x, 0, 1, FH * Fine));
      // Tints exactly the pixels just copied, so the transparent margin stays clean. The slope of
      // the wave picks the tint: column 92 has light of about -0.95 and gets the dark one with
      // opacity 66.
      w.fillRect(column, light > 0 ? QColor(255, 255, 255, int(light * 50)) : QColor(0, 0, 40, int(-light * 70)));
    }
  }
  // The image is captured by value, which is cheap because QImage copies share their pixels.
  return cardBack(W, H, scale, QColor(10, 50, 110), [waving](QPainter& p, const QRectF& r) {
    p.fillRect(r, verticalGradient(r, QColor(60, 130, 220), QColor(190, 225, 250)));
    drawCloud(p, 50, 66, 1.1);
    drawCloud(p, 20, 74, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 160, 60));
    QPainterPath hill;
    hill.moveTo(0, 90);
    hill.cubicTo(20, 78, 40, 80, W, 86);
    hill.lineTo(W, H);
    hill.lineTo(0, H);
    hill.closeSubpath();
    // The hill covers the lower parts of the clouds where they overlap, and the pole drawn next
    // stands in front of it.
    p.drawPath(hill);
    QLinearGradient metal(QPointF(12, 0), QPointF(15.5, 0));
    metal.setColorAt(0, QColor(230, 230, 235));
    metal.setColorAt(1, QColor(110, 110, 120));
    p.setBrush(metal);
    p.drawRect(QRectF(12, 12, 3, 84));
    p.setBrush(QColor(240, 200, 40));
    p.setPen(QPen(QColor(140, 100, 0), 0.6));
    p.drawEllipse(QPointF(13.5, 11), 2.6, 2.6);
    // Starting Lift higher cancels the margin above the wave, so the corner at the pole sits at y
    // = 17. The left edge at 15 meets the right side of the pole.
    p.drawImage(QRectF(15, 17 - Lift, FW, FH + 2 * Lift), waving);
  });
}

}  // namespace

// Image and suffix are made from the same scale, and the list grows in the order heart, lips,
// flag.
void addSymbolBacks(PictureList& pictures, int scale) {
  pictures.push_back({QStringLiteral("LoveImage") + sizeSuffix(scale), loveBack(scale)});
  pictures.push_back({QStringLiteral("LipsImage") + sizeSuffix(scale), lipsBack(scale)});
  pictures.push_back({QStringLiteral("FlagImage") + sizeSuffix(scale), flagBack(scale)});
}

}  // namespace art
