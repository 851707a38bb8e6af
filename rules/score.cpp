#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/rules.h"

Move* scoreStep(Move* chain) {
  ++cardTable->score;
  return newMove(ScoreUp, nullptr, nullptr, 0, chain);
}

// The table carries a drop's chain out from its head, so the record of the
// uppermost lifted card must come first: it is the one that fits the
// foundation's top. Built from the grabbed card up, each record in front.
Move* splitToFoundation(Move* move) {
  Move* chain = nullptr;
  for (int i = move->count - 1; i >= 0; --i) {
    chain = newMove(MoveCards, move->source, move->target, 1, chain);
    chain->cards[0] = move->cards[static_cast<size_t>(i)];
    chain = scoreStep(chain);
  }
  freeChain(move);
  return chain;
}
