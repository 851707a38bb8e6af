#pragma once
#include <QImage>
#include <QPainter>

namespace art {

// The program icon: four fanned cards, one of each suit, on the felt.
// Drawn in a 128 x 128 square of its own units; scale the painter for any
// other size, so every icon size and the scalable one share one drawing.
inline constexpr int ProgramIconUnits = 128;
void paintProgramIcon(QPainter& painter);

// The icon drawn at size x size pixels.
QImage programIcon(int size = ProgramIconUnits);

}  // namespace art
