// The two joker pictures: a grinning jester in a belled cap, one in black and
// silver, one in red and gold.
#include <QFont>

#include "art_common.h"
#include "families.h"

namespace art {
namespace {

constexpr int W = 145, H = 193;
// Dividing by 2.0 keeps the half: 72.5, where whole-number division would give 72.
constexpr double Cx = W / 2.0;

struct JokerColours {
  QColor main;
  QColor second;
  QColor band;  // the cap's headband
};

void cornerWord(QPainter& p, const QColor& colour) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(12);
  p.setFont(font);
  p.setPen(colour);
  const QString word = QStringLiteral("JOKER");
  // The second pass turns the painter about the picture's centre, so a point (x, y) lands at (145
  // - x, 193 - y) and the word reads upright from the other end. Save and restore keep that turn
  // away from later drawing.
  for (int turn = 0; turn < 2; ++turn) {
    p.save();
    if (turn == 1) {
      p.translate(W, H);
      p.rotate(180);
    }
    for (int i = 0; i < word.size(); ++i)
      p.drawText(QRectF(7, 10 + i * 13, 14, 13), Qt::AlignCenter, word.mid(i, 1));
    p.restore();
  }
}

// Two curves run from one foot to the tip and back to the other foot. A positive bulge pushes the
// first curve to the left, so this shape suits the left side, and the right one is made by
// mirroring.
QPainterPath lobe(const QPointF& from, const QPointF& tip, const QPointF& to, double bulge) {
  QPainterPath path;
  path.moveTo(from);
  path.cubicTo(from + QPointF(-bulge, -30), tip + QPointF(bulge * 0.3, 10), tip);
  path.cubicTo(tip + QPointF(bulge * 0.6, 14), to + QPointF(0, -28), to);
  path.closeSubpath();
  return path;
}

QImage joker(const JokerColours& c) {
  QImage image = blankImage(W, H);
  QPainter p(&image);
  smooth(p);
  const QPen edge(QColor(30, 20, 20), 1.1);
  p.setPen(QPen(c.main, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(3.5, 3.5, W - 7, H - 7), 8, 8);
  p.setPen(QPen(c.main, 0.7));
  p.drawRoundedRect(QRectF(6.5, 6.5, W - 13, H - 13), 6, 6);
  cornerWord(p, c.main);

  // Tunic in harlequin lozenges.
  QPainterPath tunic;
  tunic.moveTo(30, 186);
  tunic.cubicTo(30, 150, 45, 124, Cx, 120);
  tunic.cubicTo(100, 124, 115, 150, 115, 186);
  tunic.closeSubpath();
  p.setPen(edge);
  p.setBrush(c.main);
  p.drawPath(tunic);
  p.save();
  // Lozenges are laid out on a plain grid that overshoots the tunic, and the clip trims them to
  // its outline. It lasts until the restore after the loop.
  p.setClipPath(tunic);
  p.setPen(Qt::NoPen);
  p.setBrush(c.second);
  for (int row = 0; row < 8; ++row)
    for (int col = -1; col < 8; ++col) {
      // Keeps every second lozenge. For row 0 and column -1 the remainder is -1, which still
      // counts as true, so that one is skipped. Even rows start at x 30 and odd rows at x 24, with
      // 24 units between neighbours.
      if ((row + col) % 2) continue;
      const double x = 30 + col * 12 + (row % 2) * 6, y = 122 + row * 9;
      QPolygonF lozenge;
      lozenge << QPointF(x + 6, y) << QPointF(x + 12, y + 9) << QPointF(x + 6, y + 18) << QPointF(x, y + 9);
      p.drawPolygon(lozenge);
    }
  p.restore();
  p.setPen(edge);
  p.setBrush(Qt::NoBrush);
  // Drawn again because the lozenges covered the inner half of the first outline.
  p.drawPath(tunic);

  // Ruffled collar with bells on its points.
  for (int layer = 0; layer < 2; ++layer) {
    const int points = 7;
    for (int i = 0; i < points; ++i) {
      // The second layer is shifted by about half a tooth and ends at y 126, not 132, so it fills
      // the gaps of the first without hiding the bells on its tips.
      const double x0 = 38 + i * (69.0 / points) + layer * 4.9;
      QPolygonF tooth;
      tooth << QPointF(x0, 114) << QPointF(x0 + 69.0 / points, 114) << QPointF(x0 + 69.0 / (2 * points), 132 - layer * 6);
      p.setPen(edge);
      p.setBrush((i + layer) % 2 ? c.main : c.second);
      p.drawPolygon(tooth);
      if (layer == 0) {
        p.setBrush(Gold);
        p.drawEllipse(tooth[2], 2.2, 2.2);
      }
    }
  }

  // Face.
  p.setPen(edge);
  p.setBrush(Skin);
  // Painted after the collar, so the chin at y 115 overlaps the collar's upper edge at y 114.
  p.drawEllipse(QPointF(Cx, 92), 21, 23);
  p.setPen(QPen(QColor(30, 20, 20), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree. The arc runs from 20 to 160 degrees, the top of the
  // ellipse, which makes a closed, laughing eye.
  p.drawArc(QRectF(Cx - 13, 84, 9, 7), 20 * 16, 140 * 16);
  p.drawArc(QRectF(Cx + 4, 84, 9, 7), 20 * 16, 140 * 16);
  QPainterPath grin;
  grin.moveTo(Cx - 12, 101);
  grin.cubicTo(Cx - 8, 112, Cx + 8, 112, Cx + 12, 101);
  grin.cubicTo(Cx + 5, 104, Cx - 5, 104, Cx - 12, 101);
  grin.closeSubpath();
  p.setPen(QPen(QColor(120, 20, 20), 1.0));
  p.setBrush(QColor(170, 30, 40));
  p.drawPath(grin);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(Cx - 7, 102.5, 14, 2));
  p.setBrush(QColor(240, 130, 140, 150));
  p.drawEllipse(QPointF(Cx - 13, 98), 4, 3);
  p.drawEllipse(QPointF(Cx + 13, 98), 4, 3);
  p.setBrush(QColor(220, 30, 40));
  p.drawEllipse(QPointF(Cx, 95), 3.6, 3.6);
  p.setBrush(QColor(255, 255, 255, 180));
  p.drawEllipse(QPointF(Cx - 1.1, 93.8), 1.1, 1.1);
  // Diamond marks under the eyes, a jester's paint.
  p.setBrush(c.main);
  for (double dx : {-8.5, 8.5}) {
    QPolygonF mark;
    mark << QPointF(Cx + dx, 92.5) << QPointF(Cx + dx + 1.6, 95) << QPointF(Cx + dx, 97.5) << QPointF(Cx + dx - 1.6, 95);
    p.drawPolygon(mark);
  }

  // Cap of three floppy points, each with a bell.
  const QPainterPath left = lobe(QPointF(52, 76), QPointF(29, 44), QPointF(66, 70), 6);
  QTransform mirror;
  // Together with the scaling this maps x to 145 - x, so the tip at 29 lands at 116, where the
  // right bell is placed.
  mirror.translate(W, 0);
  mirror.scale(-1, 1);
  const QPainterPath right = mirror.map(left);
  QPainterPath middle;
  middle.moveTo(56, 72);
  middle.cubicTo(56, 50, 62, 36, Cx, 22);
  middle.cubicTo(83, 36, 89, 50, 89, 72);
  middle.closeSubpath();
  p.setPen(edge);
  p.setBrush(c.second);
  p.drawPath(left);
  p.drawPath(right);
  p.setBrush(c.main);
  // Covers the inner edges of both side points, so it must come after them.
  p.drawPath(middle);
  p.setBrush(Gold);
  for (const QPointF& bell : {QPointF(29, 44), QPointF(W - 29.0, 44), QPointF(Cx, 21)}) {
    p.drawEllipse(bell, 5, 5);
    p.drawLine(bell + QPointF(-2, 1.5), bell + QPointF(2, 1.5));
  }
  p.setBrush(c.band);
  // Hides the feet of all three points, which lie between y 70 and 76, inside the band's 68 to 77.
  p.drawRoundedRect(QRectF(48, 68, 49, 9), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(c.main);
  for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(54 + i * 9.2, 72.5), 1.6, 1.6);
  return image;
}

}  // namespace

// Both pictures share one drawing and differ in colours alone, given in the order main, second,
// band.
void addJokers(PictureList& pictures) {
  pictures.push_back({QStringLiteral("JokerBlackImg"), joker({QColor(25, 25, 30), QColor(200, 200, 210), QColor(225, 225, 232)})});
  pictures.push_back({QStringLiteral("JokerRedImg"), joker({QColor(200, 20, 35), Gold, Gold})});
}

}  // namespace art
