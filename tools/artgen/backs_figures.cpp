// Back designs that show a figure: cow, acrobat, bearded trio and sea horse.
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

// The designs below use these units directly. The panel is inset by 4, so a design shows from (4,
// 4) to (67, 92), and x = 35.5 is the middle line that the figures are built around.
constexpr int W = 71, H = 96;

// Paints from back to front: sky, meadow, horns and ears, then the head over their roots, then the
// muzzle over the chin, and the collar and bell last. Moving a block changes what hides what.
QImage cowBack(int scale) {
  return cardBack(W, H, scale, QColor(30, 90, 30), [](QPainter& p, const QRectF& r) {
    p.fillRect(r, verticalGradient(r, QColor(110, 180, 240), QColor(205, 232, 250)));
    drawCloud(p, 15, 14, 1.0);
    drawCloud(p, 56, 10, 0.8);
    QPainterPath grass;
    // The upper edge is a wave from y = 68 on the left to 64 on the right; the remaining lines
    // close the shape along the panel's bottom.
    grass.moveTo(r.left(), 68);
    grass.cubicTo(22, 62, 48, 72, r.right(), 64);
    grass.lineTo(r.bottomRight());
    grass.lineTo(r.bottomLeft());
    grass.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(verticalGradient(QRectF(0, 62, W, 34), QColor(110, 190, 70), QColor(50, 130, 40)));
    p.drawPath(grass);
    for (const QPointF& f : {QPointF(10, 82), QPointF(60, 76), QPointF(14, 90), QPointF(56, 88)}) {
      p.setBrush(Qt::white);
      // Five petals sit 72 degrees apart, 1.5 units from the flower's centre; the yellow dot
      // painted afterwards covers the place where they meet.
      for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * std::numbers::pi / 5;
        p.drawEllipse(QPointF(f.x() + 1.5 * std::cos(a), f.y() + 1.5 * std::sin(a)), 1.1, 1.1);
      }
      p.setBrush(QColor(250, 200, 30));
      p.drawEllipse(f, 0.9, 0.9);
    }

    const QPen outline(QColor(30, 30, 30), 1.1);
    // Horns.
    p.setPen(outline);
    p.setBrush(QColor(245, 232, 195));
    // Both horns share one path and mirror each other about x = 35.5, so a change to one needs its
    // partner: 24 pairs with 47, 15 with 56 and 29 with 42.
    QPainterPath horns;
    horns.moveTo(24, 27);
    horns.cubicTo(18, 24, 15, 20, 15, 13);
    horns.cubicTo(19, 17, 24, 20, 29, 22);
    horns.closeSubpath();
    horns.moveTo(47, 27);
    horns.cubicTo(53, 24, 56, 20, 56, 13);
    horns.cubicTo(52, 17, 47, 20, 42, 22);
    horns.closeSubpath();
    p.drawPath(horns);
    // Ears.
    for (int side : {-1, 1}) {
      // Each ear is drawn around its own origin, at x = 15.5 or 55.5, and turned so that its outer
      // end droops. Without the save and restore the second ear would be placed relative to the
      // first.
      p.save();
      p.translate(35.5 + side * 20, 33);
      p.rotate(side * 18);
      p.setPen(outline);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(0, 0), 7, 3.8);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(245, 170, 180));
      p.drawEllipse(QPointF(side * 1.0, 0), 4.5, 2.0);
      p.restore();
    }
    // Head with its patches.
    QPainterPath head;
    // Spans x = 20 to 51, which covers the ears' inner ends at 22.5 and 48.5 and the feet of the
    // horns.
    head.addRoundedRect(QRectF(20, 20, 31, 46), 13, 15);
    p.setPen(outline);
    p.setBrush(Qt::white);
    p.drawPath(head);
    p.save();
    // The patches run past the head on purpose, to x = 18 and 53, and are cut at its edge. This
    // clip replaces the panel's until the restore. The patches also paint over the inner half of
    // the outline, which is why the head is stroked again afterwards.
    p.setClipPath(head);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 25));
    QPainterPath patch;
    patch.moveTo(18, 28);
    patch.cubicTo(24, 26, 31, 30, 32, 37);
    patch.cubicTo(33, 44, 26, 47, 18, 46);
    patch.closeSubpath();
    patch.moveTo(41, 18);
    patch.cubicTo(46, 22, 50, 24, 53, 22);
    patch.lineTo(53, 18);
    patch.closeSubpath();
    p.drawPath(patch);
    p.drawEllipse(QPointF(47, 50), 4, 3);
    p.restore();
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawPath(head);
    // Tuft between the horns.
    p.setPen(QPen(QColor(90, 60, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(33, 21), QPointF(32, 17));
    p.drawLine(QPointF(35.5, 21), QPointF(35.5, 16.5));
    p.drawLine(QPointF(38, 21), QPointF(39, 17));
    // Eyes.
    for (double ex : {27.5, 43.5}) {
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(ex, 39), 3.2, 3.4);
      p.setBrush(QColor(20, 20, 20));
      // Pupils and glints are shifted the same way in both eyes, not mirrored, so that the two
      // look in one direction.
      p.drawEllipse(QPointF(ex + 0.4, 39.6), 2.1, 2.3);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(ex + 1.1, 38.7), 0.7, 0.7);
    }
    // Muzzle.
    p.setPen(outline);
    p.setBrush(QColor(248, 182, 182));
    // Reaches from y = 54 to 76 and so hides the head's lower edge at 66.
    p.drawEllipse(QRectF(16.5, 54, 38, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 60, 70));
    p.drawEllipse(QPointF(28, 62), 2.4, 3.2);
    p.drawEllipse(QPointF(43, 62), 2.4, 3.2);
    p.setPen(QPen(QColor(130, 60, 70), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: from 200 through
    // 340 degrees is the lower part of the ellipse, a smile.
    p.drawArc(QRectF(29, 64, 13, 7), 200 * 16, 140 * 16);
    // Bell on its collar.
    p.setPen(QPen(QColor(170, 30, 30), 2.0));
    p.drawLine(QPointF(27, 77), QPointF(44, 77));
    p.setPen(QPen(QColor(120, 80, 0), 0.9));
    p.setBrush(QColor(250, 205, 40));
    // The bell starts at y = 77.5, within the collar's 2-unit stroke around y = 77, so it appears
    // to hang from it.
    QPainterPath bell;
    bell.moveTo(31.5, 86);
    bell.cubicTo(32, 80, 33, 77.5, 35.5, 77.5);
    bell.cubicTo(38, 77.5, 39, 80, 39.5, 86);
    bell.closeSubpath();
    p.drawPath(bell);
    p.drawEllipse(QPointF(35.5, 86.5), 1.3, 1.1);
  });
}

// Layers tent stripes, a spotlight and stars, then the ball with the acrobat on it. The figure is
// upside down: the hips at y = 44 lie above the shoulders at 59, and the feet are near the top of
// the card.
QImage acrobatBack(int scale) {
  return cardBack(W, H, scale, QColor(110, 0, 20), [](QPainter& p, const QRectF& r) {
    // Big-top stripes fanning out from above the card.
    const QPointF apex(35.5, -30);
    // Sixteen wedges of 7 degrees cover 34 to 146 degrees, where 90 is straight down. Seen from
    // the apex, the panel's top corners lie at about 47 and 133 degrees, so the fan covers the
    // panel, and its length of 200 passes the bottom.
    for (int i = -8; i < 8; ++i) {
      QPainterPath wedge;
      wedge.moveTo(apex);
      const double a0 = (90 + i * 7.0) * std::numbers::pi / 180, a1 = (90 + (i + 1) * 7.0) * std::numbers::pi / 180;
      wedge.lineTo(apex + QPointF(200 * std::cos(a0), 200 * std::sin(a0)));
      wedge.lineTo(apex + QPointF(200 * std::cos(a1), 200 * std::sin(a1)));
      wedge.closeSubpath();
      p.setPen(Qt::NoPen);
      // The low bit alternates for the negative indices too, so the stripes keep their rhythm
      // across i = 0.
      p.setBrush((i & 1) ? QColor(205, 30, 45) : QColor(252, 238, 205));
      p.drawPath(wedge);
    }
    // A warm glow that thins out by 24 units from the centre (0.6 of 40) and then turns into a
    // dark tint; beyond 40 the last colour continues, which keeps the corners dim.
    QRadialGradient spot(QPointF(35.5, 55), 40);
    spot.setColorAt(0, QColor(255, 250, 200, 150));
    spot.setColorAt(0.6, QColor(255, 250, 200, 40));
    spot.setColorAt(1, QColor(40, 0, 30, 120));
    p.fillRect(r, spot);
    // No outline is drawn here because the pen is still off from the wedges.
    for (const QPointF& s : {QPointF(12, 14), QPointF(58, 18), QPointF(10, 50), QPointF(61, 56), QPointF(16, 84)})
      p.setBrush(QColor(255, 215, 40)), p.drawPath(starPath(s, 3.2, 1.3));

    // Ball and acrobat, drawn a little larger than their sketch.
    p.save();
    // Scales about (35.5, 91), which stays in place, so the group grows upwards and not through
    // the lower edge: the ball's centre moves from y = 80 to 91 - 11 * 1.12 = 78.68.
    p.translate(35.5, 91);
    p.scale(1.12, 1.12);
    p.translate(-35.5, -91);
    const QPointF ball(35.5, 80);
    QPainterPath ballPath;
    ballPath.addEllipse(ball, 10.5, 10.5);
    p.setBrush(QColor(30, 80, 200));
    p.setPen(QPen(QColor(10, 20, 80), 1.0));
    p.drawPath(ballPath);
    p.save();
    // Set before the move and turn, since the path is in the coordinates of the ball's
    // surroundings. The band is 24 long against a diameter of 21, so the clip trims its ends to
    // the ball's rim.
    p.setClipPath(ballPath);
    p.translate(ball);
    p.rotate(-20);
    p.fillRect(QRectF(-12, -3.5, 24, 7), QColor(255, 210, 30));
    p.restore();
    p.setBrush(QColor(240, 40, 50));
    p.setPen(Qt::NoPen);
    p.drawPath(starPath(ball + QPointF(0, 0.5), 3.3, 1.4, -110));
    p.setBrush(QColor(255, 255, 255, 140));
    p.drawEllipse(ball + QPointF(-4.5, -4.5), 2.6, 1.8);

    // The acrobat, in a handstand on the ball with legs spread.
    const QColor tights(250, 210, 180);
    const QColor leotard(150, 40, 190);
    // Strokes the line twice, first dark and 1.2 wider, then in colour, which leaves an outline of
    // 0.6 on either side and around the round ends.
    auto limb = [&](QPointF a, QPointF b, double width, const QColor& c) {
      p.setPen(QPen(QColor(60, 20, 40), width + 1.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(a, b);
      p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(a, b);
    };
    const QPointF hips(35.5, 44), shoulders(35.5, 59);
    limb(hips, QPointF(21, 24), 3.2, tights);
    limb(hips, QPointF(50, 24), 3.2, tights);
    // The hands end at y = 69.5, the height of the ball's top (80 - 10.5); a change to the ball's
    // centre or radius has to move them too.
    limb(QPointF(31, 60), QPointF(32, 69.5), 2.6, tights);
    limb(QPointF(40, 60), QPointF(39, 69.5), 2.6, tights);
    // Torso as a tapered leotard.
    QPainterPath torso;
    // Goes from the shoulders up to a narrow waist at y = 46, flares to the hips at 41.5 and dips
    // to 45 between the legs. Painted after the limbs, it covers where they join.
    torso.moveTo(31, 60.5);
    torso.lineTo(40, 60.5);
    torso.lineTo(38.5, 46);
    torso.lineTo(41.5, 41.5);
    torso.lineTo(35.5, 45);
    torso.lineTo(29.5, 41.5);
    torso.lineTo(32.5, 46);
    torso.closeSubpath();
    p.setPen(QPen(QColor(60, 20, 40), 0.8));
    p.setBrush(leotard);
    p.drawPath(torso);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 90));
    p.drawPath(starPath(QPointF(35.5, 52), 2.2, 0.9));
    // Head below the shoulders, hair towards the ball.
    p.setPen(QPen(QColor(60, 20, 40), 0.8));
    p.setBrush(tights);
    p.drawEllipse(QPointF(35.5, 63.5), 3.3, 3.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 60, 20));
    // Uses the head's own box (35.5 - 3.3 = 32.2, 63.5 - 3.3 = 60.2) and fills its lower half,
    // from 180 degrees through 360.
    p.drawChord(QRectF(32.2, 60.2, 6.6, 6.6), 180 * 16, 180 * 16);
    // Slippers.
    p.setBrush(QColor(230, 40, 60));
    // Half a unit beyond the ends of the legs, and wide enough to cover their rounded tips.
    p.drawEllipse(QPointF(20.5, 23.5), 2.2, 2.2);
    p.drawEllipse(QPointF(50.5, 23.5), 2.2, 2.2);
    p.restore();
  });
}

// Draws one man around the middle line c, with y0 near the top of the hat; the parts are offsets
// from these two, except the coat's hem, which stays at 96 so that men of different heights reach
// the bottom alike. Pen and brush are left changed, so a caller sets its own afterwards.
void bearded(QPainter& p, double c, double y0, const QColor& hat, const QColor& beard, const QColor& coat) {
  // Coat shoulders behind the beard.
  QPainterPath body;
  body.moveTo(c - 12, 96);
  body.cubicTo(c - 12, y0 + 40, c - 10, y0 + 28, c, y0 + 27);
  body.cubicTo(c + 10, y0 + 28, c + 12, y0 + 40, c + 12, 96);
  body.closeSubpath();
  p.setPen(QPen(QColor(20, 10, 5), 0.8));
  p.setBrush(coat);
  p.drawPath(body);
  // Face.
  p.setBrush(Skin);
  p.drawEllipse(QRectF(c - 6, y0 + 9, 12, 14));
  // Beard, long and flowing, with a few strands.
  QPainterPath b;
  b.moveTo(c - 6.5, y0 + 15);
  b.cubicTo(c - 10, y0 + 30, c - 7, y0 + 48, c - 0.5, y0 + 62);
  b.cubicTo(c + 7, y0 + 48, c + 10, y0 + 30, c + 6.5, y0 + 15);
  // The beard's upper edge sags to about y0 + 20.25 in the middle, leaving the face open above it;
  // the moustache at y0 + 21 then covers that edge.
  b.cubicTo(c + 5, y0 + 22, c - 5, y0 + 22, c - 6.5, y0 + 15);
  b.closeSubpath();
  p.setPen(QPen(beard.darker(170), 0.8));
  p.setBrush(beard);
  p.drawPath(b);
  p.setPen(QPen(beard.darker(140), 0.6));
  for (double dx : {-3.5, 0.0, 3.5}) {
    QPainterPath strand;
    strand.moveTo(c + dx, y0 + 24);
    // The sideways offset shrinks towards the tip, so the strands draw together as the beard
    // narrows: 3.5 at the top ends as 0.7.
    strand.cubicTo(c + dx * 1.1, y0 + 34, c + dx * 0.8, y0 + 44, c + dx * 0.2, y0 + 54);
    p.drawPath(strand);
  }
  // Moustache and nose.
  p.setPen(Qt::NoPen);
  p.setBrush(beard.darker(115));
  p.drawEllipse(QPointF(c - 2.6, y0 + 21), 3.0, 1.5);
  p.drawEllipse(QPointF(c + 2.6, y0 + 21), 3.0, 1.5);
  p.setBrush(QColor(230, 160, 130));
  p.drawEllipse(QPointF(c, y0 + 18.6), 1.6, 1.9);
  // Dark glasses.
  p.setBrush(QColor(15, 15, 20));
  p.drawRoundedRect(QRectF(c - 5.6, y0 + 13.2, 5, 3.4), 1.2, 1.2);
  p.drawRoundedRect(QRectF(c + 0.6, y0 + 13.2, 5, 3.4), 1.2, 1.2);
  p.setPen(QPen(QColor(15, 15, 20), 0.8));
  p.drawLine(QPointF(c - 1, y0 + 14), QPointF(c + 1, y0 + 14));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 160));
  p.drawEllipse(QPointF(c - 4, y0 + 14.3), 0.9, 0.6);
  p.drawEllipse(QPointF(c + 2.2, y0 + 14.3), 0.9, 0.6);
  // Wide-brimmed hat.
  p.setPen(QPen(QColor(10, 5, 0), 0.8));
  p.setBrush(hat);
  QPainterPath crown;
  crown.moveTo(c - 7, y0 + 10);
  crown.cubicTo(c - 7.5, y0 + 4, c - 6, y0 + 0, c - 3, y0 + 0.5);
  // Both controls at y0 + 2 press a dent of about one unit into the top of the crown.
  crown.cubicTo(c - 1, y0 + 2, c + 1, y0 + 2, c + 3, y0 + 0.5);
  crown.cubicTo(c + 6, y0 + 0, c + 7.5, y0 + 4, c + 7, y0 + 10);
  crown.closeSubpath();
  p.drawPath(crown);
  // Comes after the crown to hide its straight lower edge, and covers the top of the face, which
  // begins at y0 + 9.
  p.drawEllipse(QPointF(c, y0 + 10), 11.5, 2.8);
  p.setPen(Qt::NoPen);
  p.setBrush(hat.lighter(170));
  // Has to follow the brim, whose upper edge reaches y0 + 7.2 in the middle and would otherwise
  // cover the lower part of this band.
  p.drawRect(QRectF(c - 6.8, y0 + 6.5, 13.6, 1.8));
}

// Sets three calls of bearded before a low sun, with the ground drawn first so that the coats
// stand in front of it.
QImage trioBack(int scale) {
  return cardBack(W, H, scale, QColor(110, 40, 0), [](QPainter& p, const QRectF& r) {
    p.fillRect(r, verticalGradient(r, QColor(255, 220, 110), QColor(235, 100, 40)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 245, 200, 200));
    p.drawEllipse(QPointF(35.5, 36), 30, 30);
    p.setBrush(QColor(150, 70, 30));
    QPainterPath ground;
    ground.moveTo(0, 84);
    ground.cubicTo(20, 80, 50, 86, W, 81);
    ground.lineTo(W, H);
    ground.lineTo(0, H);
    ground.closeSubpath();
    p.drawPath(ground);
    // The outer two stand 21 units to either side of the middle. The middle man comes last and 5
    // units higher, because the coats overlap by 3 units (26.5 against 23.5) and his has to lie in
    // front.
    bearded(p, 14.5, 20, QColor(40, 30, 25), QColor(175, 125, 75), QColor(60, 60, 70));
    bearded(p, 56.5, 20, QColor(60, 40, 25), QColor(215, 130, 60), QColor(40, 40, 45));
    bearded(p, 35.5, 15, QColor(20, 20, 20), QColor(215, 215, 210), QColor(30, 30, 35));
  });
}

// Builds the water scene first and then the animal, whose body is not a drawn contour but a row of
// circles along a spine; fin and snout go beneath the body, ridges, crown and eye on top.
QImage seaHorseBack(int scale) {
  return cardBack(W, H, scale, QColor(0, 40, 90), [](QPainter& p, const QRectF& r) {
    p.fillRect(r, verticalGradient(r, QColor(60, 190, 215), QColor(10, 50, 120)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    for (double x : {8.0, 30.0, 52.0}) {
      // Each ray leans left on its way down and widens from 8 units to 10; the faint white lets
      // the water show through.
      QPainterPath ray;
      ray.moveTo(x, 0);
      ray.lineTo(x + 8, 0);
      ray.lineTo(x - 4, 96);
      ray.lineTo(x - 14, 96);
      ray.closeSubpath();
      p.drawPath(ray);
    }
    p.setBrush(QColor(225, 205, 140));
    // Centred below the card, so just the top of the ellipse shows, as a mound of sand rising to y
    // = 88.
    p.drawEllipse(QPointF(35.5, 100), 50, 12);
    // Seaweed.
    for (const auto& [x, h] : {std::pair{10.0, 34.0}, std::pair{15.0, 24.0}, std::pair{60.0, 30.0}, std::pair{55.0, 20.0}}) {
      QPainterPath weed;
      weed.moveTo(x, 92);
      // Controls on opposite sides of the stem give it an S-bend. The height h counts up from y =
      // 92, so 34 puts the tip at y = 58.
      weed.cubicTo(x - 5, 92 - h * 0.3, x + 5, 92 - h * 0.6, x, 92 - h);
      p.setPen(QPen(QColor(40, 150, 70), 2.6, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawPath(weed);
    }
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
    p.setBrush(QColor(255, 255, 255, 50));
    for (const auto& [x, y, rad] : {std::tuple{22.0, 18.0, 1.8}, std::tuple{19.0, 11.0, 1.3}, std::tuple{23.0, 6.0, 1.0},
                                    std::tuple{58.0, 40.0, 1.5}, std::tuple{61.0, 33.0, 1.0}})
      p.drawEllipse(QPointF(x, y), rad, rad);

    // The sea horse: a spine from crown to curled tail, thickest at the belly.
    QPainterPath spine;
    // Runs from the head to the curled tail. Positions on it are fractions of its length, and
    // radiusAt is tuned to those fractions, so reshaping a curve also shifts where the body is
    // thick.
    spine.moveTo(42, 21);
    spine.cubicTo(47, 26, 47, 32, 42, 38);
    spine.cubicTo(36, 46, 37, 57, 44, 63);
    spine.cubicTo(50, 69, 49, 81, 42, 83);
    spine.cubicTo(35, 85, 33, 77, 38, 75.5);
    spine.cubicTo(40.5, 75, 42.5, 77, 41, 79);
    // Interpolates linearly between pairs of position and radius, which must stay in ascending
    // order of position. At t = 0.245, halfway between 0.17 and 0.32, the radius is 4.2 + 0.5 *
    // 3.8 = 6.1. The loop bound of 8 is the number of pairs.
    auto radiusAt = [](double t) {
      const double knots[][2] = {{0, 6.5}, {0.1, 4.6}, {0.17, 4.2}, {0.32, 8.0}, {0.45, 6.0}, {0.62, 3.4}, {0.85, 2.0}, {1.0, 1.2}};
      for (int i = 1; i < 8; ++i)
        if (t <= knots[i][0]) {
          const double f = (t - knots[i - 1][0]) / (knots[i][0] - knots[i - 1][0]);
          return knots[i - 1][1] + f * (knots[i][1] - knots[i - 1][1]);
        }
      return 1.2;
    };
    const QColor body(250, 160, 40), edge(140, 60, 10);
    // Dorsal fin on the back.
    QPainterPath fin;
    fin.moveTo(44, 44);
    // The fin's root lies under the body painted later, so that it seems to grow out of the back.
    fin.cubicTo(53, 42, 56, 50, 50, 58);
    fin.closeSubpath();
    p.setPen(QPen(edge, 0.7));
    p.setBrush(QColor(255, 225, 120));
    p.drawPath(fin);
    for (double k : {0.3, 0.55, 0.8}) p.drawLine(QPointF(45, 47 + k * 4), QPointF(44 + 10 * k, 42 + 16 * k));
    // Snout.
    p.setPen(QPen(edge, 5.4, Qt::SolidLine, Qt::RoundCap));
    // The same line in two widths, 5.4 and 3.8, leaves an edge of 0.8 on either side; its right
    // end disappears under the head.
    p.drawLine(QPointF(38, 22), QPointF(26, 25.5));
    p.setPen(QPen(body, 3.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(38, 22), QPointF(26, 25.5));
    constexpr int Steps = 220;
    QPainterPath silhouette;
    // Neighbouring circles overlap heavily, so their union reads as a smooth tapering body. Step
    // 55, for example, is t = 0.25 with a radius of about 6.2.
    for (int i = 0; i <= Steps; ++i) {
      const double t = double(i) / Steps;
      const double rad = radiusAt(t);
      silhouette.addEllipse(spine.pointAtPercent(t), rad, rad);
    }
    // Must come before simplified(): under the default odd-even rule, overlapping circles would
    // cancel out into holes. Merging them leaves one contour, so that the pen traces the rim and
    // not every circle.
    silhouette.setFillRule(Qt::WindingFill);
    silhouette = silhouette.simplified();
    p.setPen(QPen(edge, 1.2));
    QLinearGradient shade(QPointF(32, 0), QPointF(52, 0));
    shade.setColorAt(0, QColor(255, 200, 80));
    shade.setColorAt(1, QColor(235, 120, 20));
    p.setBrush(shade);
    p.drawPath(silhouette);
    // Ridges across the body.
    p.setPen(QPen(QColor(200, 100, 20, 160), 0.6));
    // Starts behind the head and stops before the curl of the tail, where the lines would crowd
    // together.
    for (double t = 0.16; t < 0.8; t += 0.06) {
      const QPointF c = spine.pointAtPercent(t);
      // The angle counts counter-clockwise while y grows downwards, so the spine's direction is
      // (cos a, -sin a) and (sin a, cos a) is at right angles to it. Where the spine heads
      // straight down, at 270 degrees, the ridge is level. The factor 0.85 keeps its ends inside
      // the outline.
      const double a = spine.angleAtPercent(t) * std::numbers::pi / 180;
      const double rad = radiusAt(t) * 0.85;
      const QPointF n(std::sin(a) * rad, std::cos(a) * rad);
      p.drawLine(c - n, c + n);
    }
    // Crown and eye.
    p.setPen(QPen(edge, 0.8));
    p.setBrush(body);
    QPainterPath crown;
    // The base, from (40, 16) to (46.5, 17.5), lies within the head's circle, so no gap shows
    // between crown and head.
    crown.moveTo(40, 16);
    crown.lineTo(41.5, 11.5);
    crown.lineTo(43.5, 15);
    crown.lineTo(46, 12.5);
    crown.lineTo(46.5, 17.5);
    crown.closeSubpath();
    p.drawPath(crown);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(41.5, 20.5), 2.1, 2.1);
    p.setBrush(QColor(20, 20, 40));
    // Set 0.4 to the left of the white, so that the eye looks along the snout.
    p.drawEllipse(QPointF(41.1, 20.7), 1.2, 1.2);
  });
}

}  // namespace

// Appends to the list and leaves earlier entries alone. Each entry's name suffix and drawing take
// the same scale, so that a picture's name agrees with its size.
void addFigureBacks(PictureList& pictures, int scale) {
  pictures.push_back({QStringLiteral("CowImage") + sizeSuffix(scale), cowBack(scale)});
  pictures.push_back({QStringLiteral("AcroImage") + sizeSuffix(scale), acrobatBack(scale)});
  pictures.push_back({QStringLiteral("ZZTopImage") + sizeSuffix(scale), trioBack(scale)});
  pictures.push_back({QStringLiteral("SeaHorseImage") + sizeSuffix(scale), seaHorseBack(scale)});
}

}  // namespace art
