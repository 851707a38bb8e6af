// The ghost icon tiled into the empty-pile mark, and the program icon.
#include "art_common.h"
#include "families.h"
#include "program_icon.h"

namespace art {
namespace {

// Light lines only: the ghost is tiled over the whole empty-pile mark and
// must not compete with the cards around it.
QImage ghost() {
  QImage image = blankImage(32, 32);
  QPainter p(&image);
  smooth(p);
  const QColor line(150, 195, 170);
  QPainterPath body;
  body.moveTo(8, 26);
  body.lineTo(8, 15);
  body.cubicTo(8, 8, 11.5, 5, 16, 5);
  body.cubicTo(20.5, 5, 24, 8, 24, 15);
  body.lineTo(24, 26);
  // Wavy hem.
  body.quadTo(22.7, 23.5, 21.3, 26);
  body.quadTo(20, 28.5, 18.7, 26);
  body.quadTo(17.3, 23.5, 16, 26);
  body.quadTo(14.7, 28.5, 13.3, 26);
  body.quadTo(12, 23.5, 10.7, 26);
  body.quadTo(9.3, 28.5, 8, 26);
  body.closeSubpath();
  p.setPen(QPen(line, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(246, 251, 248));
  p.drawPath(body);
  // Little arms waving.
  p.drawLine(QPointF(8, 17), QPointF(5, 14.5));
  p.drawLine(QPointF(24, 17), QPointF(27, 19));
  p.setPen(Qt::NoPen);
  p.setBrush(line);
  p.drawEllipse(QPointF(13.3, 13.5), 1.3, 1.8);
  p.drawEllipse(QPointF(18.7, 13.5), 1.3, 1.8);
  p.setPen(QPen(line, 1.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(13.5, 15.5, 5, 3.5), 200 * 16, 140 * 16);
  return image;
}

}  // namespace

void addSmallPictures(PictureList& pictures) {
  pictures.push_back({QStringLiteral("GhostImg"), ghost()});
  pictures.push_back({QStringLiteral("SolvaneIcon"), programIcon()});
}

}  // namespace art
