/*
 * Paints a fan of cards on green felt in fixed units and renders it at a chosen pixel size. The
 * painter is scaled so that the unit square fills the image.
 */
#include "program_icon.h"

#include <QRadialGradient>

#include "art_common.h"

namespace art {
namespace {

void iconCard(QPainter& p, double angle, Suit suit) {
  p.save();
  p.translate(64, 112);
  p.rotate(angle);
  // The card lies wholly above the pivot, so rotating swings it along an arc. Unrotated, its top
  // edge is at 112 - 92 = 20.
  const QRectF card(-21, -92, 42, 60);
  p.setPen(QPen(QColor(20, 20, 20), 1.5));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(suitColour(suit));
  p.drawPath(suitPath(suit, QRectF(card.center().x() - 12, card.center().y() - 12, 24, 24)));
  p.drawPath(suitPath(suit, QRectF(card.left() + 3.5, card.top() + 4, 8, 8)));
  p.restore();
}

}  // namespace

void paintProgramIcon(QPainter& p) {
  smooth(p);
  // Opaque to the edge: the felt fills the whole square.
  QRadialGradient felt(QPointF(64, 56), 90);
  felt.setColorAt(0, QColor(30, 160, 50));
  felt.setColorAt(1, QColor(0, 95, 20));
  p.fillRect(QRectF(0, 0, ProgramIconUnits, ProgramIconUnits), felt);
  // Painted from left to right, so a later card covers the one before.
  iconCard(p, -36, Suit::Club);
  iconCard(p, -12, Suit::Diamond);
  iconCard(p, 12, Suit::Spade);
  iconCard(p, 36, Suit::Heart);
}

QImage programIcon(int size) {
  QImage image = blankImage(size, size, TableGreen);
  QPainter p(&image);
  p.scale(double(size) / ProgramIconUnits, double(size) / ProgramIconUnits);
  paintProgramIcon(p);
  return image;
}

}  // namespace art
