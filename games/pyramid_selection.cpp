#include "games/pyramid_selection.h"

int pyramidSelection = 0;

void resetPyramidSelection() { pyramidSelection = 0; }
