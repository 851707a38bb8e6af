// Back designs that show a scene (swans, rocket launch, beach) and the
// shuffle picture of the gap card.
#include <QRadialGradient>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "art_common.h"
#include "families.h"

namespace art {
namespace {

// Paints four pictures from back to front at fixed positions on a 71 by 96 card: swans at sunset,
// a rocket launch, a beach and a shuffle sign. Each scene is a lambda run through cardBack, with
// helpers for shapes that appear more than once, such as birds, palm leaves, small cards and
// arrows. Nearer things are drawn later and hide the unfinished ends of what lies behind them, so
// moving a block changes the picture. Pen and brush carry over from one step to the next until
// they are set again. addSceneBacks collects the results.
constexpr int W = 71, H = 96;

// Repeatable scatter for stars, so every run draws the same picture.
struct Scatter {
  // The seed and the whole memory of the sequence; two scatters with the same seed give the same
  // numbers.
  std::uint32_t state;
  double next() {
    // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The low 8 bits are the
    // least random and are dropped, leaving 24 bits that divide into a value from 0 up to but not
    // including 1. Seed 7 becomes 1025555898, and the first result is about 0.2388.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1u << 24);
  }
};

// Draws the bird on the left half, looking right, or its mirror image. Both share one set of
// coordinates, so they stay symmetric whatever is changed here.
void swan(QPainter& p, bool facingLeft) {
  p.save();
  if (facingLeft) {
    // Together these map x to 71 - x. The beak tip at 35.6 lands on 35.4, so the two beaks meet at
    // the middle of the card.
    p.translate(W, 0);
    p.scale(-1, 1);
  }
  const QColor feather(252, 252, 250), shadow(120, 130, 150);
  // Neck, curving out and back so that the two necks make a heart.
  QPainterPath neck;
  neck.moveTo(30.5, 65);
  neck.cubicTo(34, 56, 22, 51, 23, 43);
  neck.cubicTo(24, 36, 30, 33.5, 32.5, 37);
  p.setBrush(Qt::NoBrush);
  // The same curve is stroked twice; the narrower white stroke leaves 0.7 of the grey showing on
  // each side as an outline. The body comes later and hides the root of the neck.
  p.setPen(QPen(shadow, 4.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(neck);
  p.setPen(QPen(feather, 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(neck);
  // Body with its tail raised.
  QPainterPath body;
  body.moveTo(7, 59);
  body.cubicTo(11, 63, 14, 63, 18, 63);
  body.cubicTo(26, 62, 34, 63, 34, 68);
  body.cubicTo(34, 74, 24, 76, 17, 74);
  body.cubicTo(11, 72, 8, 67, 7, 59);
  body.closeSubpath();
  p.setPen(QPen(shadow, 0.8));
  p.setBrush(feather);
  p.drawPath(body);
  QPainterPath wing;
  wing.moveTo(12, 64);
  wing.cubicTo(18, 58, 27, 60, 30, 66);
  wing.cubicTo(25, 70, 18, 70, 12, 64);
  wing.closeSubpath();
  // The wing keeps the thin grey pen set for the body.
  p.setBrush(QColor(230, 232, 240));
  p.drawPath(wing);
  // Head, beak and eye.
  p.setPen(Qt::NoPen);
  p.setBrush(feather);
  p.drawEllipse(QPointF(31.5, 36.5), 2.6, 2.3);
  QPainterPath beak;
  beak.moveTo(32.5, 35.3);
  beak.lineTo(35.6, 39.8);
  beak.lineTo(32.0, 38.4);
  beak.closeSubpath();
  p.setBrush(QColor(245, 130, 30));
  p.drawPath(beak);
  p.setBrush(QColor(20, 20, 20));
  p.drawEllipse(QPointF(32.4, 35.8), 0.9, 0.9);
  p.drawEllipse(QPointF(31.2, 35.9), 0.6, 0.6);
  p.restore();
}

QImage swansBack(int scale) {
  return cardBack(W, H, scale, QColor(20, 50, 100), [](QPainter& p, const QRectF& r) {
    const QRectF sky(r.left(), r.top(), r.width(), 56 - r.top());
    p.fillRect(sky, verticalGradient(sky, QColor(250, 150, 150), QColor(255, 225, 170)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 245, 190));
    // The sun is centred on the horizon at 56, and the lake painted next hides its lower half.
    p.drawEllipse(QPointF(35.5, 56), 13, 13);
    const QRectF lake(r.left(), 56, r.width(), r.bottom() - 56);
    p.fillRect(lake, verticalGradient(lake, QColor(110, 150, 210), QColor(30, 70, 140)));
    p.setBrush(QColor(255, 240, 190, 120));
    // Each bar starts 1.6 further right and is 3.2 narrower than the last, so all stay centred on
    // 35.5 while shrinking from 22 to 6 as they come nearer.
    for (int i = 0; i < 6; ++i) p.drawRoundedRect(QRectF(35.5 - 11 + i * 1.6, 58 + i * 3.2, 22 - i * 3.2, 1.2), 0.6, 0.6);
    p.setPen(QPen(QColor(200, 220, 250, 150), 0.8));
    for (const QPointF& c : {QPointF(12, 80), QPointF(58, 80), QPointF(35.5, 86), QPointF(22, 89), QPointF(49, 89)})
      p.drawLine(c - QPointF(5, 0), c + QPointF(5, 0));
    // Reflections under the birds.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    // The centres 21 and 50 mirror each other about the middle, as the swans do.
    p.drawEllipse(QPointF(21, 78), 12, 2.2);
    p.drawEllipse(QPointF(50, 78), 12, 2.2);
    swan(p, false);
    swan(p, true);
    // swan restores the painter, so the pen is still off here and the heart gets no outline.
    p.setBrush(QColor(230, 40, 80));
    p.drawPath(suitPath(Suit::Heart, QRectF(31.5, 21, 8, 7.5)));
  });
}

QImage launchBack(int scale) {
  return cardBack(W, H, scale, QColor(10, 10, 40), [](QPainter& p, const QRectF& r) {
    p.fillRect(r, verticalGradient(r, QColor(5, 10, 45), QColor(70, 50, 120)));
    Scatter scatter{7};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
      // Each star takes four numbers in a fixed order: x, y, size and opacity. Adding or removing
      // a call to next() would move every star after it.
      const double x = r.left() + scatter.next() * r.width(), y = r.top() + scatter.next() * 60;
      const double size = 0.35 + scatter.next() * 0.6;
      // Opacity runs from 140 to 254, so it stays within the range QColor accepts.
      p.setBrush(QColor(255, 255, 230, 140 + int(scatter.next() * 115)));
      p.drawEllipse(QPointF(x, y), size, size);
    }
    // Crescent moon.
    QPainterPath moon;
    moon.addEllipse(QPointF(14, 15), 6, 6);
    QPainterPath bite;
    bite.addEllipse(QPointF(17, 13), 5.2, 5.2);
    p.setBrush(QColor(250, 240, 180));
    // Cutting a smaller circle, set up and to the right, out of the disc leaves a crescent and
    // lets the sky and stars show through the gap.
    p.drawPath(moon.subtracted(bite));

    // Service tower.
    p.setPen(QPen(QColor(150, 150, 165), 0.9));
    p.drawLine(QPointF(12, 30), QPointF(12, 88));
    p.drawLine(QPointF(19, 30), QPointF(19, 88));
    // Eight square bays of 7 units, the last ending at 86. The test against 86 keeps a ninth from
    // running below the legs.
    for (double y = 30; y < 86; y += 7) {
      p.drawLine(QPointF(12, y), QPointF(19, y + 7));
      p.drawLine(QPointF(19, y), QPointF(12, y + 7));
      p.drawLine(QPointF(12, y), QPointF(19, y));
    }
    p.drawLine(QPointF(19, 40), QPointF(32, 40));
    p.drawLine(QPointF(19, 52), QPointF(32, 52));

    // Flame.
    const double cx = 39;
    QPainterPath flame;
    flame.moveTo(cx - 5, 60);
    flame.cubicTo(cx - 7, 68, cx - 3, 76, cx, 84);
    flame.cubicTo(cx + 3, 76, cx + 7, 68, cx + 5, 60);
    flame.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 90, 20));
    // Flame before smoke and rocket: the smoke then covers its tip near 84 and the nozzle covers
    // its flat top at 60.
    p.drawPath(flame);
    QPainterPath core;
    core.moveTo(cx - 3, 60);
    core.cubicTo(cx - 4, 66, cx - 1.5, 71, cx, 76);
    core.cubicTo(cx + 1.5, 71, cx + 4, 66, cx + 3, 60);
    core.closeSubpath();
    p.setBrush(QColor(255, 220, 60));
    p.drawPath(core);
    p.setBrush(QColor(255, 255, 220));
    p.drawEllipse(QPointF(cx, 62.5), 1.6, 3);

    // Smoke rolling out at the foot.
    Scatter puff{3};
    for (int i = 0; i < 14; ++i) {
      // Puffs 5 to 9 sit 4 units higher, which heaps the smoke up around the flame; puff 7, for
      // one, starts from x = 38.2, close to the axis at 39.
      const double x = 6 + i * 4.6 + puff.next() * 2, y = 84 + puff.next() * 5 - (i > 4 && i < 10 ? 4 : 0);
      const double rad = 4.5 + puff.next() * 3;
      // The shade is at most 249, so the bluish shade + 5 stays below 255.
      const int shade = 200 + int(puff.next() * 50);
      p.setBrush(QColor(shade, shade, shade + 5));
      p.drawEllipse(QPointF(x, y), rad, rad * 0.8);
    }

    // Rocket.
    const QPen edge(QColor(40, 40, 60), 0.8);
    p.setPen(edge);
    p.setBrush(QColor(210, 30, 40));
    QPainterPath fins;
    fins.moveTo(cx - 5, 46);
    fins.lineTo(cx - 11, 59);
    fins.lineTo(cx - 5, 56);
    fins.closeSubpath();
    fins.moveTo(cx + 5, 46);
    fins.lineTo(cx + 11, 59);
    fins.lineTo(cx + 5, 56);
    fins.closeSubpath();
    // The fins go under the hull, which hides their inner edges at cx - 5 and cx + 5.
    p.drawPath(fins);
    // Both points have the same y, so the colour changes only across the hull, lit on the left and
    // grey on the right.
    QLinearGradient hull(QPointF(cx - 5, 0), QPointF(cx + 5, 0));
    hull.setColorAt(0, QColor(255, 255, 255));
    hull.setColorAt(1, QColor(170, 175, 190));
    p.setBrush(hull);
    QPainterPath body;
    body.moveTo(cx - 5, 58);
    body.lineTo(cx - 5, 24);
    body.cubicTo(cx - 5, 18, cx - 2, 13, cx, 10);
    body.cubicTo(cx + 2, 13, cx + 5, 18, cx + 5, 24);
    body.lineTo(cx + 5, 58);
    body.closeSubpath();
    p.drawPath(body);
    p.save();
    // The red areas are plain rectangles wider than the hull, and the clip trims them to its
    // curved nose and straight sides. The restore ends the clip; without it the nozzle below the
    // hull would be cut away.
    p.setClipPath(body);
    p.fillRect(QRectF(cx - 6, 8, 12, 11), QColor(210, 30, 40));
    p.fillRect(QRectF(cx - 6, 46, 12, 2.5), QColor(210, 30, 40));
    p.restore();
    p.setBrush(QColor(90, 90, 110));
    p.drawRect(QRectF(cx - 3.5, 58, 7, 2.5));
    p.setBrush(QColor(120, 200, 250));
    p.setPen(QPen(QColor(90, 90, 110), 1.0));
    p.drawEllipse(QPointF(cx, 31), 2.6, 2.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 180));
    p.drawEllipse(QPointF(cx - 0.8, 30.2), 0.8, 0.8);
  });
}

// Draws a leaf that starts at from, with all its proportions taken from length. Positive angles
// turn clockwise on the screen. The tip lies 0.18 of the length off the axis, so it points about
// 10 degrees further clockwise than angleDeg: a leaf at 25 ends up heading about 35 degrees below
// the horizontal.
void palmLeaf(QPainter& p, const QPointF& from, double angleDeg, double length) {
  p.save();
  p.translate(from);
  p.rotate(angleDeg);
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.cubicTo(length * 0.3, -length * 0.28, length * 0.75, -length * 0.2, length, length * 0.18);
  leaf.cubicTo(length * 0.7, length * 0.02, length * 0.3, length * 0.05, 0, 0);
  leaf.closeSubpath();
  p.setPen(QPen(QColor(20, 90, 30), 0.7));
  p.setBrush(QColor(50, 160, 60));
  p.drawPath(leaf);
  p.setPen(QPen(QColor(20, 90, 30), 0.5));
  p.setBrush(Qt::NoBrush);
  QPainterPath rib;
  rib.moveTo(0, 0);
  // Ends at the same point as the leaf outline; the two must be changed together.
  rib.cubicTo(length * 0.3, -length * 0.12, length * 0.7, -length * 0.06, length, length * 0.18);
  p.drawPath(rib);
  p.restore();
}

QImage beachBack(int scale) {
  return cardBack(W, H, scale, QColor(0, 70, 120), [](QPainter& p, const QRectF& r) {
    // The sky reaches down to 52 and the sea starts at 50, so no strip of background can show
    // between them.
    const QRectF sky(r.left(), r.top(), r.width(), 52 - r.top());
    p.fillRect(sky, verticalGradient(sky, QColor(70, 160, 240), QColor(200, 235, 255)));
    // Sun with rays.
    const QPointF sun(53, 17);
    p.setPen(QPen(QColor(255, 200, 40), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
      const double a = i * std::numbers::pi / 6;
      // Twelve rays, 30 degrees apart, from 9 to 12 units out, clear of the disc of radius 7. Ray
      // 3 points straight down, from (53, 26) to (53, 29).
      p.drawLine(sun + QPointF(9 * std::cos(a), 9 * std::sin(a)), sun + QPointF(12 * std::cos(a), 12 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(sun, 7, 7);
    drawCloud(p, 24, 22, 0.9);
    // Gulls.
    p.setPen(QPen(QColor(50, 50, 60), 0.8, Qt::SolidLine, Qt::RoundCap));
    // Without this the open wing curves would be filled.
    p.setBrush(Qt::NoBrush);
    for (const QPointF& g : {QPointF(33, 34), QPointF(41, 30)}) {
      QPainterPath bird;
      bird.moveTo(g + QPointF(-3, -1));
      bird.quadTo(g + QPointF(-1.5, -2), g);
      bird.quadTo(g + QPointF(1.5, -2), g + QPointF(3, -1));
      p.drawPath(bird);
    }
    // Sea with a sail on the horizon.
    const QRectF sea(r.left(), 50, r.width(), 18);
    p.fillRect(sea, verticalGradient(sea, QColor(20, 110, 190), QColor(60, 190, 210)));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath sail;
    sail.moveTo(44, 42);
    sail.lineTo(44, 50);
    sail.lineTo(49, 50);
    sail.closeSubpath();
    p.drawPath(sail);
    p.setBrush(QColor(140, 60, 30));
    p.drawRect(QRectF(42.5, 50, 7.5, 1.6));
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
    for (const QPointF& w : {QPointF(14, 56), QPointF(30, 60), QPointF(52, 57), QPointF(22, 64), QPointF(60, 63)}) {
      p.drawLine(w, w + QPointF(5, 0));
    }
    // Sand.
    QPainterPath sand;
    sand.moveTo(r.left(), 66);
    // The sea goes down to 68, below the lowest point of this edge, so the wavy shoreline has
    // water behind it along its whole length.
    sand.cubicTo(20, 63, 44, 69, r.right(), 65);
    sand.lineTo(r.bottomRight());
    sand.lineTo(r.bottomLeft());
    sand.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(verticalGradient(QRectF(0, 63, W, 33), QColor(250, 230, 165), QColor(225, 190, 120)));
    p.drawPath(sand);
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath foam;
    foam.moveTo(r.left(), 66);
    // Repeats the top edge of the sand as an open curve, so that only the waterline is stroked.
    // Keep both curves equal.
    foam.cubicTo(20, 63, 44, 69, r.right(), 65);
    p.drawPath(foam);

    // Palm tree.
    QPainterPath trunk;
    trunk.moveTo(13, 90);
    trunk.cubicTo(13, 70, 14, 50, 21, 34);
    p.setPen(QPen(QColor(110, 70, 30), 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(trunk);
    p.setPen(QPen(QColor(160, 110, 60), 0.8));
    // Nine bark rings, from 0.08 to about 0.88. pointAtPercent needs a value from 0 to 1, and on a
    // curve its steps are not equal lengths.
    for (double t = 0.08; t < 0.95; t += 0.1) {
      const QPointF c = trunk.pointAtPercent(t);
      p.drawLine(c + QPointF(-1.7, 0.3), c + QPointF(1.7, -0.3));
    }
    const QPointF crown(21, 34);
    // The values are all written as doubles because the list needs pairs of one type; 16 in place
    // of 16.0 would not compile.
    for (const auto& [angle, length] : {std::pair{-170.0, 16.0}, std::pair{-130.0, 14.0}, std::pair{-60.0, 15.0},
                                        std::pair{-15.0, 18.0}, std::pair{25.0, 14.0}, std::pair{160.0, 14.0}})
      palmLeaf(p, crown, angle, length);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 60, 20));
    p.drawEllipse(QPointF(20, 36.5), 1.6, 1.6);
    p.drawEllipse(QPointF(22.8, 36.2), 1.6, 1.6);

    // Umbrella.
    p.setPen(QPen(QColor(90, 60, 40), 1.2));
    p.drawLine(QPointF(53, 88), QPointF(51, 61));
    p.save();
    // The origin moves to the top of the pole, so the canopy tilts about the point where it is
    // fixed.
    p.translate(51, 61);
    p.rotate(-8);
    for (int i = 0; i < 6; ++i) {
      QPainterPath slice;
      slice.moveTo(0, -1);
      // Qt counts arc angles anticlockwise from the right, so the negative sweep goes from the
      // left edge over the top. Slice 0 covers 180 to 150 degrees and slice 5 covers 30 to 0,
      // which makes the upper half of the ellipse.
      slice.arcTo(QRectF(-14, -11, 28, 22), 180 - i * 30.0, -30.0);
      slice.closeSubpath();
      p.setPen(QPen(QColor(120, 20, 20), 0.5));
      p.setBrush(i % 2 ? QColor(255, 255, 255) : QColor(225, 40, 40));
      p.drawPath(slice);
    }
    p.restore();
    // Beach ball.
    const QPointF ball(33, 82);
    for (int i = 0; i < 6; ++i) {
      p.setPen(Qt::NoPen);
      const QColor colours[] = {QColor(230, 40, 40), Qt::white, QColor(40, 90, 220), Qt::white, QColor(255, 200, 30), Qt::white};
      p.setBrush(colours[i]);
      // drawPie takes sixteenths of a degree, hence the factor 16. Six sectors of 60 degrees close
      // the circle, and the outline is drawn last over their edges.
      p.drawPie(QRectF(ball.x() - 4.5, ball.y() - 4.5, 9, 9), i * 60 * 16, 60 * 16);
    }
    p.setPen(QPen(QColor(80, 80, 80), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ball, 4.5, 4.5);
  });
}

void miniCard(QPainter& p, const QPointF& pivot, double angle, const QColor& back) {
  p.save();
  p.translate(pivot);
  p.rotate(angle);
  // The origin is the middle of the bottom edge, so the card fans out about its foot, clockwise
  // for positive angles.
  const QRectF card(-11, -32, 22, 32);
  p.setPen(QPen(QColor(30, 30, 40), 0.8));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, 2.5, 2.5);
  const QRectF inner = card.adjusted(2, 2, -2, -2);
  p.setPen(Qt::NoPen);
  p.setBrush(back);
  p.drawRoundedRect(inner, 1.5, 1.5);
  p.setPen(QPen(back.lighter(160), 0.6));
  // The hatching lines overshoot on both sides and are cut to the coloured area. The clip turns
  // with the card and ends with the restore.
  p.setClipRect(inner);
  for (double d = -40; d < 40; d += 3) {
    p.drawLine(QPointF(inner.left() + d, inner.top()), QPointF(inner.left() + d + 30, inner.bottom()));
    p.drawLine(QPointF(inner.right() - d, inner.top()), QPointF(inner.right() - d - 30, inner.bottom()));
  }
  p.restore();
}

// Angles follow Qt's arcs: in degrees, anticlockwise from the right, with a negative span running
// clockwise. The painter is not saved, so pen and brush stay changed.
void curvedArrow(QPainter& p, const QPointF& centre, double radius, double fromDeg, double spanDeg, const QColor& colour) {
  QPainterPath arc;
  const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  arc.arcMoveTo(box, fromDeg);
  arc.arcTo(box, fromDeg, spanDeg);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(arc);
  // Arrow head at the end, pointing along the arc.
  const double end = (fromDeg + spanDeg) * std::numbers::pi / 180;
  // The y axis points down, so the sine is subtracted. The first arrow of the shuffle picture ends
  // at 150 - 120 = 30 degrees, which puts the tip at about (58.9, 36.5).
  const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
  const double dir = spanDeg > 0 ? 1 : -1;
  // Direction of travel at the end of the arc, reversed for a clockwise span. In the same example
  // it is about (0.5, 0.87), down and to the right.
  const QPointF along(-std::sin(end) * dir, -std::cos(end) * dir);
  const QPointF across(std::cos(end), -std::sin(end));
  QPainterPath head;
  head.moveTo(tip + along * 5);
  head.lineTo(tip + across * 4);
  head.lineTo(tip - across * 4);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(head);
}

QImage shuffleBack(int scale) {
  return cardBack(W, H, scale, QColor(40, 70, 110), [](QPainter& p, const QRectF& r) {
    p.fillRect(r, verticalGradient(r, QColor(235, 242, 250), QColor(200, 215, 235)));
    // Two half packs riffling into one another.
    for (int i = 0; i < 3; ++i) {
      miniCard(p, QPointF(32 - i * 1.2, 66 - i * 0.8), -24 + i * 6, QColor(40, 80, 180));
      miniCard(p, QPointF(39 + i * 1.2, 66 - i * 0.8), 24 - i * 6, QColor(200, 40, 50));
    }
    const QColor arrow(40, 70, 110);
    // Two clockwise arcs on one circle, half a turn apart, which read as a cycle. They come last
    // and lie over the cards.
    curvedArrow(p, QPointF(35.5, 50), 27, 150, -120, arrow);
    curvedArrow(p, QPointF(35.5, 50), 27, -30, -120, arrow);
  });
}

}  // namespace

void addSceneBacks(PictureList& pictures, int scale) {
  pictures.push_back({QStringLiteral("SwansImage") + sizeSuffix(scale), swansBack(scale)});
  pictures.push_back({QStringLiteral("LaunchImage") + sizeSuffix(scale), launchBack(scale)});
  pictures.push_back({QStringLiteral("BeachImage") + sizeSuffix(scale), beachBack(scale)});
  pictures.push_back({QStringLiteral("ShuffleImage") + sizeSuffix(scale), shuffleBack(scale)});
}

}  // namespace art
