/*
 * Keeps at most one pile marked through this code by unmarking the previous pick before marking
 * the next.
 */
#include "games/pyramid_selection.h"

#include "cards/pile.h"
#include "engine/card_table.h"

constinit thread_local int pyramidSelection = 0;

namespace {
void mark(int index, int on) {
  Pile* p = cardTable ? cardTable->pile(index) : nullptr;
  // Index 0 stands for no pick, so going from 5 to 0 touches only pile 5.
  if (!p || index == 0 || p->selected == on) return;
  p->selected = on;
  p->dirty = 1;
  p->changed = 1;
}
}  // namespace

void selectPyramidPile(int pile) {
  if (pile != pyramidSelection) mark(pyramidSelection, 0);
  pyramidSelection = pile;
  mark(pile, 1);
}

void resetPyramidSelection() { selectPyramidPile(0); }
