#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/rules.h"

namespace {

// Tries the lifted cards on the pile one after another, each on the one tried
// before it. The pile itself is never touched: the provisional top and count
// stand in for the cards laid on, so nothing needs taking off again.
bool runLays(const Move* move, int pileIndex, bool fromUppermost) {
  const Pile* pile = cardTable ? cardTable->pile(pileIndex) : nullptr;
  if (!pile || !move || move->count <= 0 || static_cast<int>(move->cards.size()) < move->count) return false;
  const Card* top = pile->count > 0 ? pile->cards[pile->count - 1] : nullptr;
  int count = pile->count;
  for (int k = 0; k < move->count; ++k) {
    const Card* card = move->cards[static_cast<size_t>(fromUppermost ? k : move->count - 1 - k)];
    if (!card || card->faceDown || !acceptsAsIf(card, *pile, top, count)) return false;
    top = card;
    ++count;
  }
  return true;
}

}  // namespace

bool runFits(const Move* move, int pileIndex) { return runLays(move, pileIndex, false); }

bool runFitsFoundation(const Move* move, int pileIndex) { return runLays(move, pileIndex, true); }
