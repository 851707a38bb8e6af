#pragma once

// The pile whose top card the Pyramid player picked as the first card of a
// pair; 0 (the stock, never selectable) when none is picked. Not undone.
// One per thread, as the table it belongs to (cardTable).
extern constinit thread_local int pyramidSelection;

// Picks a pile (0 for none) and moves the selection frame to it; the frame
// shows at the next refresh.
void selectPyramidPile(int pile);

// Forgets the picked card; every Pyramid deal starts with none.
void resetPyramidSelection();
