#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/auto_moves.h"
#include "rules/rules.h"

// The automatic rules of single games.

namespace {

constexpr int Ace = 0, Ten = 9, Hearts = 2;

// Moves the visible top card of `from` onto `to` at once; the record is put
// in front of `chain`.
Move* moveNow(Pile* from, Pile* to, Move* chain) {
  Card* card = from->pop();
  if (!card) return chain;
  to->push(card);
  Move* m = newMove(MoveCards, from, to, 1, chain);
  m->cards[0] = card;
  return m;
}

}  // namespace

// The Tens other than hearts start their foundations; the face of the card
// plays no part.
Move* autoPolyandry(Canvas& canvas) {
  if (!autoMovesAllowed()) return nullptr;
  const CardTable& t = *cardTable;
  PlannedChain chain;
  for (bool moved = t.tableauFirst >= 0; moved;) {
    moved = false;
    for (int i = t.tableauFirst; i <= t.tableauLast; ++i) {
      Card* card = plannedTop(*t.pile(i));
      if (!card || card->rank != Ten || card->suit == Hearts) continue;
      if (Move* m = sendBasePlanned(card, t.foundationFirst, t.foundationLast, 0)) {
        chain.appendScored(m);
        moved = true;
      }
    }
  }
  return queueFlights(canvas, chain);
}

// An Ace turned onto the waste goes home; one card per call.
Move* autoSirTommy(Canvas& canvas) {
  if (!autoMovesAllowed()) return nullptr;
  const CardTable& t = *cardTable;
  PlannedChain chain;
  const Pile* waste = t.wasteFirst >= 0 ? t.pile(t.wasteFirst) : nullptr;
  if (waste && waste->count > 0 && waste->cards[waste->count - 1]->rank == Ace) {
    if (Card* card = plannedTop(*waste)) {
      if (Move* m = sendBasePlanned(card, t.foundationFirst, t.foundationLast, 0)) chain.appendScored(m);
    }
  }
  return queueFlights(canvas, chain);
}

// A gap in the next-to-last slot of the row: the row moves one place right up
// to it and the newest card of the left pile comes back into the first slot.
Move* autoAccordion(Canvas&) {
  const CardTable& t = *cardTable;
  if (t.tableauFirst < 0 || t.reserveFirst < 0 || t.tableauLast - 1 < t.tableauFirst) return nullptr;
  if (t.pile(t.tableauLast - 1)->count != 0 || t.pile(t.reserveFirst)->count == 0) return nullptr;
  Move* chain = nullptr;
  for (int i = t.tableauLast - 1; i >= t.tableauFirst; --i)
    chain = moveNow(t.pile(i == t.tableauFirst ? t.reserveFirst : i - 1), t.pile(i), chain);
  return chain;
}

// A foundation with twelve cards is completed by its indicator card, laid on
// it face down; the records come in the order undo takes them back.
Move* autoInterregnum(Canvas&) {
  CardTable& t = *cardTable;
  if (t.foundationFirst < 0) return nullptr;
  PlannedChain chain;
  for (int f = t.foundationFirst; f <= t.foundationLast; ++f) {
    Pile* foundation = t.pile(f);
    Pile* indicator = f - 8 >= 0 ? t.pile(f - 8) : nullptr;
    if (foundation->count != 12 || !indicator || indicator->count == 0) continue;
    Move* move = moveNow(indicator, foundation, nullptr);
    Card* card = move->cards[0];
    card->faceDown = 1;
    Move* flip = newMove(FlipCard, foundation, nullptr, 1);
    flip->cards[0] = card;
    chain.append(flip);
    chain.append(scoreStep(nullptr));
    chain.append(move);
  }
  return chain.head;
}
