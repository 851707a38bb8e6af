#include "engine/card_table.h"

// Placeholder bodies; the mouse work replaces this file.
Card* CardTable::cardAt(int, int) const { return nullptr; }
Pile* CardTable::pileAt(int, int, int) const { return nullptr; }
void CardTable::leftPress(int, int) {}
void CardTable::offerFlip(Pile*, Card*) {}
void CardTable::beginDragTop(int, int, Pile*, Card*) {}
void CardTable::beginDragRun(int, int, Pile*, Card*) {}
void CardTable::dragTo(int, int) {}
void CardTable::drop(int, int) {}
void CardTable::doubleClick(int, int) {}
void CardTable::rightPress(int, int, bool) {}
void CardTable::peek(int, int) {}
void CardTable::runAutoMove() {}
void CardTable::checkEnd(Canvas&) {}
void CardTable::drawDragImage(Canvas&) {}
