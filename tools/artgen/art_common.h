#pragma once
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <vector>

namespace art {

// One finished picture, named by the component that carries it.
struct Picture {
  QString name;
  QImage image;
};
using PictureList = std::vector<Picture>;

enum class Suit { Club, Diamond, Heart, Spade };

inline const QColor TableGreen{0x00, 0x80, 0x00};
inline const QColor Ink{0x00, 0x00, 0x00};
inline const QColor CardRed{0xD0, 0x00, 0x00};
inline const QColor Gold{0xE8, 0xB8, 0x20};
inline const QColor Skin{0xF6, 0xD2, 0xAE};

bool isRed(Suit suit);
QColor suitColour(Suit suit);
QString suitName(Suit suit);  // "Club", "Diam", "Heart", "Spade"

// True when the font families a drawing is made from are installed; else
// says which is missing on err (the picture would come out in another face).
bool fontsInstalled(const QStringList& families, QTextStream& err);

// An opaque picture filled with one colour.
QImage blankImage(int width, int height, const QColor& fill = Qt::white);

// A painter with antialiasing on, for the drawn (not glyph) pictures.
void smooth(QPainter& painter);

// The outline of a text in a DejaVu face, in font units (baseline at y = 0).
QPainterPath textPath(const QString& text, const QString& family, bool bold);

// The outline of a suit symbol from DejaVu Sans, centred in and scaled to fit
// box while keeping its proportions.
QPainterPath suitPath(Suit suit, const QRectF& box);

// path moved and scaled so that its bounds fill box exactly.
QPainterPath fitPath(const QPainterPath& path, const QRectF& box);
// path scaled uniformly to fit inside box, centred.
QPainterPath fitPathKeepAspect(const QPainterPath& path, const QRectF& box);

// A card back: rounded corners in table green (matching the faces' corners),
// a black edge and a white margin, and the design painted by drawInside
// clipped to the inner panel whose rectangle it is given.
QImage cardBack(int width, int height, const QColor& panelEdge,
                const std::function<void(QPainter&, const QRectF&)>& drawInside);

QLinearGradient verticalGradient(const QRectF& r, const QColor& top, const QColor& bottom);

// A small fair-weather cloud centred at (x, y).
void drawCloud(QPainter& painter, double x, double y, double scale);

// A simple five-pointed star.
QPainterPath starPath(const QPointF& centre, double outer, double inner, double rotationDeg = -90);

}  // namespace art
