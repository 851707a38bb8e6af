/*
 * Builds, measures, searches and frees the linked chains of steps that describe changes to the
 * table.
 */
#include "engine/move.h"

Move* newMove(MoveKind kind, Pile* source, Pile* target, int count, Move* chain) {
  Move* m = new Move;
  m->kind = kind;
  m->source = source;
  m->target = target;
  m->count = count;
  // Guards the cast: a count of -1 turned into size_t would ask for an enormous vector.
  m->cards.assign(static_cast<size_t>(count > 0 ? count : 0), nullptr);
  m->next = chain;
  return m;
}

void freeChain(Move* chain) {
  while (chain) {
    Move* next = chain->next;
    delete chain;
    chain = next;
  }
}

int chainLength(const Move* chain) {
  int n = 0;
  for (; chain; chain = chain->next) ++n;
  return n;
}

bool chainContains(const Move* chain, const Move* step) {
  for (; chain; chain = chain->next)
    if (chain == step) return true;
  return false;
}
