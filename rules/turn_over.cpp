/*
 * Checks a turn-over request against its source pile and changes neither.
 */
#include "cards/pile.h"
#include "engine/move.h"
#include "rules/rules.h"

Move* turnOverTopCard(Move* request) {
  if (request->kind != FlipCard || request->count != 1 || request->cards.empty() || !request->source)
    return nullptr;
  const Pile* pile = request->source;
  const Card* card = request->cards[0];
  // The count is tested first, since an empty pile would be indexed at -1.
  if (!card || pile->count == 0 || pile->cards[pile->count - 1] != card) return nullptr;
  return request;
}
