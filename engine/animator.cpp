#include "engine/animator.h"

#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "platform/window.h"

// The flights themselves arrive with the animation work; until then steps
// are carried out at once and nothing is queued.

Animator::~Animator() { clear(); }

Move* Animator::enqueueChain(Canvas& canvas, Move* chain) {
  Move* reversed = nullptr;
  while (chain) {
    Move* next = chain->next;
    enqueueStep(canvas, chain);
    chain->next = reversed;
    reversed = chain;
    chain = next;
  }
  return reversed;
}

void Animator::enqueueStep(Canvas&, Move*) {}

void Animator::tick(Canvas&) {}

void Animator::dequeue(Canvas&) {}

void Animator::clear() {
  for (int i = 0; i < queued; ++i) {
    delete ring[(head + i) % capacity];
    ring[(head + i) % capacity] = nullptr;
  }
  if (queued > 0 && cardTable) {
    cardTable->animating = false;
    if (mainWindow()) mainWindow()->setTimerEnabled(false);
  }
  queued = 0;
  head = 0;
}
