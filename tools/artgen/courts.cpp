// The twelve court pictures: a bust of the Jack, Queen or King, robed in the
// suit's colour with the suit's symbol on the breast.
#include <cmath>

#include "art_common.h"
#include "families.h"

namespace art {
namespace {

// The picture's size in design units. The drawing functions take no scale, so the coordinates
// written in them stay in these units however large the image is made.
constexpr int W = 43, H = 60;
// Half of W. Outlines written as plain numbers mirror about it in pairs that add up to 43, such as
// 12.5 and 30.5 for the sleeves. Changing W or Cx alone would pull those shapes apart from the
// ones written relative to Cx.
constexpr double Cx = 21.5;  // the figure's middle
const QColor Outline(40, 25, 20);

enum class Rank { Jack, Queen, King };

// Filled by position in paletteFor, and all four fields have the same type, so reordering them
// would swap colours without a compile error.
struct Palette {
  QColor robe;    // the suit's colour
  QColor accent;  // the front panel
  QColor hair;
  QColor cap;     // the Jack's cap
};

// The cap repeats the accent for clubs and spades but the robe colour for hearts and diamonds, so
// a change to one of those colours usually needs its twin changed too.
Palette paletteFor(Suit suit) {
  switch (suit) {
    case Suit::Club: return {QColor(35, 35, 40), QColor(40, 120, 70), QColor(95, 60, 30), QColor(40, 120, 70)};
    case Suit::Spade: return {QColor(30, 30, 35), QColor(50, 80, 170), QColor(55, 45, 45), QColor(50, 80, 170)};
    case Suit::Heart: return {QColor(200, 20, 35), QColor(245, 195, 50), QColor(225, 180, 80), QColor(200, 20, 35)};
    case Suit::Diamond: return {QColor(195, 25, 40), QColor(80, 70, 170), QColor(165, 80, 35), QColor(195, 25, 40)};
  }
  // Reached only by a value outside the four suits. The colours are then default QColors, which
  // are invalid.
  return {};
}

// The small suit glyphs of a court card are laid over the picture's corners,
// so the bust narrows below the shoulders and the props stay clear of them.
void drawRobe(QPainter& p, Rank rank, Suit suit, const Palette& c) {
  // The outline runs up the left side from the bottom edge, out to x 4 at the elbow, across the
  // shoulders at y 35 and down the mirrored right side. Below y 47.5 it is just 18 units wide,
  // from 12.5 to 30.5.
  QPainterPath sleeves;
  sleeves.moveTo(12.5, H);
  sleeves.lineTo(12.5, 47.5);
  sleeves.cubicTo(7, 47, 3.5, 45, 4, 41);
  sleeves.cubicTo(4.5, 37.5, 7, 35.5, 10, 35);
  sleeves.lineTo(33, 35);
  sleeves.cubicTo(36, 35.5, 38.5, 37.5, 39, 41);
  sleeves.cubicTo(39.5, 45, 36, 47, 30.5, 47.5);
  sleeves.lineTo(30.5, H);
  sleeves.closeSubpath();
  p.setPen(QPen(Outline, 0.8));
  p.setBrush(c.robe);
  p.drawPath(sleeves);
  // This inner panel takes the accent colour and lies on top of the sleeves. At the bottom edge it
  // spans 13.5 to 29.5, which leaves one unit of the suit's colour showing on either side.
  QPainterPath robe;
  robe.moveTo(13.5, H);
  robe.cubicTo(13, 48, 11.5, 39, Cx, 34);
  robe.cubicTo(31.5, 39, 30, 48, 29.5, H);
  robe.closeSubpath();
  p.setBrush(c.accent);
  p.drawPath(robe);
  // Gold edging down the front.
  p.setPen(QPen(Gold, 1.2));
  p.drawLine(QPointF(Cx - 5, 40), QPointF(Cx - 6.5, H));
  p.drawLine(QPointF(Cx + 5, 40), QPointF(Cx + 6.5, H));
  // Collar: ermine for the King, pearls for the Queen, a ruff for the Jack.
  if (rank == Rank::King) {
    QPainterPath ermine;
    ermine.moveTo(8, 38);
    // Control points pull the curve without lying on it: from y 38 with controls at 33 the upper
    // edge peaks at 34.25, and the lower one reaches 41. The beard, painted later, hangs over the
    // middle, where the row of spots leaves a gap.
    ermine.cubicTo(12, 33, 31, 33, 35, 38);
    ermine.cubicTo(31, 42, 12, 42, 8, 38);
    ermine.closeSubpath();
    p.setPen(QPen(Outline, 0.6));
    p.setBrush(Qt::white);
    p.drawPath(ermine);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (double x : {12.0, 17.0, 26.0, 31.0}) p.drawEllipse(QPointF(x, 38), 0.7, 1.0);
  } else if (rank == Rank::Queen) {
    p.setPen(QPen(Outline, 0.4));
    p.setBrush(QColor(250, 250, 240));
    // Nine pearls hang on half a sine wave. They run from x 13.5 to 29.5 in steps of 2, and y goes
    // from 36 at the ends to 40 in the middle: for i = 4, t is 0.5 and the pearl sits at (21.5,
    // 40).
    for (int i = 0; i <= 8; ++i) {
      const double t = i / 8.0;
      const double x = Cx - 8 + 16 * t;
      const double y = 36 + 4 * std::sin(t * 3.14159);
      p.drawEllipse(QPointF(x, y), 1.0, 1.0);
    }
  } else {
    p.setPen(QPen(Outline, 0.5));
    p.setBrush(Qt::white);
    QPainterPath ruff;
    ruff.moveTo(11, 35);
    // Eight scallops of 2.6 units lead from x 11 to 31.8. A quadratic curve goes halfway to its
    // control point, so each one dips to y 37.25, not 39.5. The cubic after the loop returns along
    // the neck to the start.
    for (int i = 0; i < 8; ++i) {
      const double x = 11 + i * 2.6;
      ruff.quadTo(x + 1.3, 39.5, x + 2.6, 35);
    }
    ruff.cubicTo(28, 32, 15, 32, 11, 35);
    ruff.closeSubpath();
    p.drawPath(ruff);
  }
  // The suit on a white medallion.
  p.setPen(QPen(Gold, 1.1));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(Cx, 49), 6.5, 6.5);
  p.setPen(Qt::NoPen);
  p.setBrush(suitColour(suit));
  // The box is centred on the medallion at (21.5, 49). Its corners lie about 5.9 units from the
  // centre, just inside the gold ring, so a larger symbol could run into the ring.
  p.drawPath(suitPath(suit, QRectF(Cx - 4.2, 44.8, 8.4, 8.4)));
}

// Works from back to front, since later shapes cover earlier ones: hair, face and neck, features,
// then beard or fringe. The robe must already be there, because the Queen's locks and the King's
// beard fall over it.
void drawFace(QPainter& p, Rank rank, const Palette& c) {
  const QPointF centre(Cx, 23);
  // Hair behind the face: long for the Queen, a short bob for the Jack.
  p.setPen(QPen(Outline, 0.7));
  p.setBrush(c.hair);
  if (rank == Rank::Queen) {
    // Two long locks falling to the shoulders, open at the neck.
    QPainterPath hair;
    hair.moveTo(Cx, 11.5);
    hair.cubicTo(12, 11.5, 10, 20, 10.8, 28);
    hair.cubicTo(11.3, 33, 9.5, 37, 11.5, 40.5);
    hair.cubicTo(13, 40, 15, 39.5, 16.5, 38.5);
    hair.cubicTo(15.2, 34, 15, 29, 15.5, 22);
    // This edge crosses at eye height and is hidden by the face, which spans about 15 to 28 there.
    // Below the face the two locks stay separate.
    hair.lineTo(27.5, 22);
    hair.cubicTo(28, 29, 27.8, 34, 26.5, 38.5);
    hair.cubicTo(28, 39.5, 30, 40, 31.5, 40.5);
    hair.cubicTo(33.5, 37, 31.7, 33, 32.2, 28);
    hair.cubicTo(33, 20, 31, 11.5, Cx, 11.5);
    hair.closeSubpath();
    p.drawPath(hair);
  } else if (rank == Rank::Jack) {
    // The face spans 15 to 28, so 1.5 units of hair show on either side of it.
    p.drawRoundedRect(QRectF(13.5, 14, 16, 15), 5, 5);
  } else {
    p.drawEllipse(QRectF(14, 13, 15, 14));
  }
  p.setBrush(Skin);
  p.drawEllipse(centre, 6.5, 8);
  // The neck starts one unit above the chin at y 31, so no gap opens between them, and it ends at
  // y 34, where the front panel has its peak.
  p.drawRect(QRectF(Cx - 2.2, 30, 4.4, 4));
  // Ears (not under the Queen's hair).
  if (rank != Rank::Queen) {
    p.drawEllipse(QPointF(Cx - 6.6, 24), 1.4, 2.0);
    p.drawEllipse(QPointF(Cx + 6.6, 24), 1.4, 2.0);
  }
  // Eyes, brows, nose, cheeks and mouth.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(Cx - 2.7, 21.8), 1.5, 1.1);
  p.drawEllipse(QPointF(Cx + 2.7, 21.8), 1.5, 1.1);
  p.setBrush(QColor(40, 70, 140));
  // Both irises sit 0.1 to the right of the whites' centres, not mirrored, so the two eyes look
  // the same way.
  p.drawEllipse(QPointF(Cx - 2.6, 21.9), 0.8, 0.9);
  p.drawEllipse(QPointF(Cx + 2.8, 21.9), 0.8, 0.9);
  // Derived from the hair, so the brows follow the suit's palette without a colour of their own.
  p.setPen(QPen(c.hair.darker(150), 0.7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(Cx - 4.2, 19.6), QPointF(Cx - 1.4, 19.3));
  p.drawLine(QPointF(Cx + 1.4, 19.3), QPointF(Cx + 4.2, 19.6));
  p.setPen(QPen(QColor(190, 120, 90), 0.7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(Cx, 22.5), QPointF(Cx - 0.6, 25.2));
  p.drawLine(QPointF(Cx - 0.6, 25.2), QPointF(Cx + 0.5, 25.4));
  p.setPen(Qt::NoPen);
  // Partly transparent, so the skin shows through the blush.
  p.setBrush(QColor(245, 150, 150, 140));
  p.drawEllipse(QPointF(Cx - 4.2, 25.6), 1.5, 1.0);
  p.drawEllipse(QPointF(Cx + 4.2, 25.6), 1.5, 1.0);
  if (rank == Rank::King) {
    // Full beard and moustache.
    QPainterPath beard;
    // The outer edge drops from the sides of the face to y 36.5 and covers the neck. The return
    // edge rises to y 27.5 in the middle, which keeps nose and cheeks free.
    beard.moveTo(Cx - 6.6, 23);
    beard.cubicTo(Cx - 7.5, 31, Cx - 4, 35.5, Cx, 36.5);
    beard.cubicTo(Cx + 4, 35.5, Cx + 7.5, 31, Cx + 6.6, 23);
    beard.cubicTo(Cx + 5, 28, Cx + 3, 26.5, Cx, 27.5);
    beard.cubicTo(Cx - 3, 26.5, Cx - 5, 28, Cx - 6.6, 23);
    beard.closeSubpath();
    p.setPen(QPen(Outline, 0.6));
    p.setBrush(c.hair);
    p.drawPath(beard);
    p.setPen(QPen(c.hair.darker(130), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(Cx - 3.4, 27.4), QPointF(Cx - 0.4, 26.6));
    p.drawLine(QPointF(Cx + 0.4, 26.6), QPointF(Cx + 3.4, 27.4));
    p.setPen(QPen(QColor(170, 40, 40), 0.8, Qt::SolidLine, Qt::RoundCap));
    // Lies over the filled beard, so it has to be drawn after it or it would vanish.
    p.drawLine(QPointF(Cx - 1.3, 29), QPointF(Cx + 1.3, 29));
  } else {
    QPainterPath mouth;
    mouth.moveTo(Cx - 2, 27.8);
    mouth.quadTo(Cx, 29.6, Cx + 2, 27.8);
    p.setPen(QPen(rank == Rank::Queen ? QColor(210, 30, 60) : QColor(170, 60, 50), rank == Rank::Queen ? 1.1 : 0.8,
                  Qt::SolidLine, Qt::RoundCap));
    // The brush from the cheeks is still set, and drawPath fills even an open path as if it were
    // closed. Without this the smile would be filled along its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
  }
  if (rank == Rank::Queen) {
    // Earrings and a fringe.
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    p.drawEllipse(QPointF(Cx - 6.8, 28), 0.9, 0.9);
    p.drawEllipse(QPointF(Cx + 6.8, 28), 0.9, 0.9);
    QPainterPath fringe;
    // The lower edge arches up to y 17.75, so the brows at about 19.5 stay visible.
    fringe.moveTo(Cx - 6.6, 20);
    fringe.cubicTo(Cx - 6, 14, Cx + 6, 14, Cx + 6.6, 20);
    fringe.cubicTo(Cx + 3, 17, Cx - 3, 17, Cx - 6.6, 20);
    fringe.closeSubpath();
    p.setPen(QPen(Outline, 0.5));
    p.setBrush(c.hair);
    p.drawPath(fringe);
  }
}

// Must follow drawFace: the base at y 16 overlaps the top of the face at y 15 and covers the crown
// of the hair.
void drawKingCrown(QPainter& p) {
  QPainterPath crown;
  crown.moveTo(13.5, 16);
  crown.lineTo(13.3, 5);
  crown.lineTo(16.5, 10);
  crown.lineTo(19, 3.5);
  crown.lineTo(Cx, 9);
  crown.lineTo(24, 3.5);
  crown.lineTo(26.5, 10);
  crown.lineTo(29.7, 5);
  crown.lineTo(29.5, 16);
  crown.closeSubpath();
  p.setPen(QPen(QColor(120, 80, 0), 0.7));
  p.setBrush(Gold);
  p.drawPath(crown);
  p.setBrush(QColor(255, 235, 120));
  // Each ball is centred half a unit above its point of the crown, as (19, 3) is above (19, 3.5).
  // Moving a point means moving its ball here as well.
  for (const QPointF& tip : {QPointF(13.3, 4.5), QPointF(19, 3), QPointF(24, 3), QPointF(29.7, 4.5)})
    p.drawEllipse(tip, 1.1, 1.1);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 20, 40));
  p.drawEllipse(QPointF(Cx, 13.3), 1.5, 1.5);
  p.setBrush(QColor(40, 90, 210));
  p.drawEllipse(QPointF(16.2, 13.5), 1.1, 1.1);
  p.drawEllipse(QPointF(26.8, 13.5), 1.1, 1.1);
}

void drawQueenCrown(QPainter& p) {
  QPainterPath crown;
  crown.moveTo(14.5, 15);
  crown.lineTo(14, 9);
  // The control points make the edge sag between the points: the one at y 10.5 brings the middle
  // span down to y 9.
  crown.quadTo(16.5, 11.5, 18, 7.5);
  crown.quadTo(Cx, 10.5, 25, 7.5);
  crown.quadTo(26.5, 11.5, 29, 9);
  crown.lineTo(28.5, 15);
  crown.closeSubpath();
  p.setPen(QPen(QColor(120, 80, 0), 0.6));
  p.setBrush(Gold);
  p.drawPath(crown);
  p.setBrush(QColor(252, 252, 245));
  for (const QPointF& pearl : {QPointF(14, 8.4), QPointF(18, 6.8), QPointF(Cx, 5.6), QPointF(25, 6.8), QPointF(29, 8.4)})
    p.drawEllipse(pearl, 1.0, 1.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 20, 60));
  p.drawEllipse(QPointF(Cx, 12.6), 1.3, 1.3);
}

void drawJackCap(QPainter& p, const Palette& c) {
  // A plumed cap worn at a tilt.
  QPainterPath plume;
  // Drawn before the cap, which then hides the root of the feather.
  plume.moveTo(24, 9);
  plume.cubicTo(25, 5.5, 27, 3, 30, 1.5);
  plume.cubicTo(29.5, 4.5, 28, 7.5, 26, 10);
  plume.closeSubpath();
  p.setPen(QPen(Outline, 0.5));
  p.setBrush(QColor(250, 250, 245));
  p.drawPath(plume);
  p.setPen(QPen(QColor(190, 190, 180), 0.5));
  p.drawLine(QPointF(25, 9.5), QPointF(29.3, 2.5));
  QPainterPath cap;
  cap.moveTo(12, 16.5);
  // The brim ends at y 16.5 on the left and y 15 on the right, which gives the tilt. The gold band
  // further down follows the same slope and has to move with it.
  cap.cubicTo(11, 10, 17, 7, 23, 7.5);
  cap.cubicTo(29, 8, 33, 11, 32, 15);
  cap.cubicTo(26, 13.5, 18, 14, 12, 16.5);
  cap.closeSubpath();
  p.setPen(QPen(Outline, 0.7));
  p.setBrush(c.cap);
  p.drawPath(cap);
  p.setPen(QPen(Gold, 1.3));
  // Keeps the open band from being filled with the cap's colour.
  p.setBrush(Qt::NoBrush);
  QPainterPath band;
  band.moveTo(12.3, 16);
  band.cubicTo(18, 13.6, 26, 13.2, 32, 14.6);
  p.drawPath(band);
}

// Each prop is painted shaft first and hand last, so the fingers appear to close around it. It
// relies on the sleeves being there already, as the hands rest at their outer ends.
void drawProp(QPainter& p, Rank rank) {
  const QPen edge(Outline, 0.6);
  if (rank == Rank::King) {
    // Sceptre in the left hand.
    p.setPen(edge);
    p.setBrush(Gold);
    p.drawRect(QRectF(5.2, 27, 1.8, 20));
    p.drawEllipse(QPointF(6.1, 25.5), 2.6, 2.6);
    p.setPen(QPen(QColor(120, 80, 0), 0.9));
    p.drawLine(QPointF(6.1, 20), QPointF(6.1, 23));
    p.drawLine(QPointF(4.8, 21.3), QPointF(7.4, 21.3));
    p.setPen(edge);
    p.setBrush(Skin);
    p.drawEllipse(QPointF(6.1, 45), 2.4, 2.2);
  } else if (rank == Rank::Queen) {
    // A rose in the right hand.
    p.setPen(QPen(QColor(30, 120, 40), 1.0));
    p.drawLine(QPointF(35, 46), QPointF(36.5, 31));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 150, 50));
    p.drawEllipse(QPointF(38, 37), 2.0, 1.0);
    p.setPen(QPen(QColor(140, 0, 40), 0.5));
    p.setBrush(QColor(235, 50, 90));
    p.drawEllipse(QPointF(36.6, 29.5), 2.8, 2.6);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so this is three quarters of a circle, the
    // inner petal.
    p.drawArc(QRectF(35.2, 28.2, 2.8, 2.6), 0, 270 * 16);
    p.setPen(edge);
    p.setBrush(Skin);
    p.drawEllipse(QPointF(35, 46), 2.4, 2.2);
  } else {
    // A halberd held upright at the right.
    p.setPen(edge);
    p.setBrush(QColor(140, 90, 40));
    p.drawRect(QRectF(36.2, 17, 1.8, 31));
    QPainterPath blade;
    blade.moveTo(38, 19.5);
    blade.cubicTo(41.5, 20.5, 42.2, 24.5, 41.3, 27.5);
    blade.lineTo(38, 25.5);
    blade.closeSubpath();
    // A second closed part of the same path: the spike, whose base at y 17 sits on the top of the
    // shaft. Both parts share one fill and one outline.
    blade.moveTo(37.1, 13);
    blade.lineTo(38.4, 17);
    blade.lineTo(35.8, 17);
    blade.closeSubpath();
    p.setBrush(QColor(200, 205, 215));
    p.drawPath(blade);
    p.setBrush(Skin);
    p.drawEllipse(QPointF(37.1, 45), 2.4, 2.2);
  }
}

// The order is fixed by what overlaps: the robe lies under the hair and beard, the headgear over
// the hair, and the prop with its hand over the sleeve.
QImage court(Rank rank, Suit suit, int scale) {
  QImage image = blankImage(W, H, Qt::white, scale);
  QPainter p(&image);
  smooth(p);
  const Palette c = paletteFor(suit);
  drawRobe(p, rank, suit, c);
  drawFace(p, rank, c);
  switch (rank) {
    case Rank::King: drawKingCrown(p); break;
    case Rank::Queen: drawQueenCrown(p); break;
    case Rank::Jack: drawJackCap(p, c); break;
  }
  drawProp(p, rank);
  return image;
}

}  // namespace

// One call adds twelve pictures, rank by rank. The prefix, suit name and size suffix form the name
// under which a picture is stored, so editing a prefix renames four pictures.
void addCourts(PictureList& pictures, int scale) {
  const std::pair<Rank, const char*> ranks[] = {{Rank::Jack, "Jack"}, {Rank::Queen, "Qn"}, {Rank::King, "Kg"}};
  for (const auto& [rank, prefix] : ranks)
    for (Suit suit : {Suit::Club, Suit::Diamond, Suit::Heart, Suit::Spade})
      pictures.push_back({QLatin1String(prefix) + suitName(suit) + QStringLiteral("Img") + sizeSuffix(scale),
                          atUnitRatio(court(rank, suit, scale))});
}

}  // namespace art
