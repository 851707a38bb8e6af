#include "engine/card_table.h"

// Placeholder bodies; the undo work replaces this file.
void CardTable::undo() {}
void CardTable::redo() {}
