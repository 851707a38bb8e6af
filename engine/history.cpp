/*
 * Keeps undoable and redoable chains as two linked stacks through `older`; undo and redo shift a
 * chain between them without giving up ownership.
 */
#include "engine/history.h"

#include "engine/move.h"

History::~History() {
  // Cleared first so that clear() cannot call the listener during destruction.
  changed = nullptr;
  clear();
}

void History::freeStack(Move*& top) {
  while (top) {
    Move* older = top->older;
    freeChain(top);
    top = older;
  }
}

bool History::push(Move* chain) {
  if (!chain) return false;
  freeStack(redoTop);
  chain->older = undoTop;
  undoTop = chain;
  ++undoCount;
  tell();
  return true;
}

// Joining C, D to a newest chain A, B gives C, D, A, B as one entry, so undoCount stays the same.
// A null chain leaves the redo stack alone.
bool History::joinNewest(Move* chain) {
  if (!chain) return false;
  if (!undoTop) return push(chain);
  freeStack(redoTop);
  Move* last = chain;
  while (last->next) last = last->next;
  last->next = undoTop;
  chain->older = undoTop->older;
  undoTop->older = nullptr;
  undoTop = chain;
  tell();
  return true;
}

Move* History::popUndo() {
  if (undoCount == 0 || !undoTop) return nullptr;
  --undoCount;
  Move* chain = undoTop;
  undoTop = chain->older;
  chain->older = redoTop;
  redoTop = chain;
  tell();
  return chain;
}

Move* History::popRedo() {
  if (!redoTop) return nullptr;
  Move* chain = redoTop;
  redoTop = chain->older;
  chain->older = undoTop;
  undoTop = chain;
  ++undoCount;
  tell();
  return chain;
}

void History::clear() {
  freeStack(undoTop);
  freeStack(redoTop);
  undoCount = 0;
  tell();
}
