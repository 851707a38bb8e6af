#pragma once
#include "platform/rect.h"

struct Move;
class Canvas;

// The parts of an image rectangle that a move of the same-sized image to
// `after` leaves uncovered: a band on the side it moved away from, full
// height, and a band across the edge it moved away from, limited to the
// columns the new image still covers. Either may be empty; they never
// overlap each other or `after`.
struct UncoveredBands {
  TRect side;
  TRect across;
};
UncoveredBands uncoveredBands(const TRect& before, const TRect& after);

// Where a drag or flight image of this move lies now (at x, y) and before
// (at prevX, prevY): cardWidth x extent upright, extent x cardHeight lying.
TRect moveImageRect(const Move& move, int cardWidth, int cardHeight);
TRect previousImageRect(const Move& move, int cardWidth, int cardHeight);

// Copies the move's image to its current place on the window, then restores
// from the table picture what the image uncovered since its previous place.
void drawMoveImage(Canvas& window, const Canvas& table, const Move& move, int cardWidth, int cardHeight);
