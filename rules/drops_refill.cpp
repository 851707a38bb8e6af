// Games that fill a tableau pile again as soon as a drop empties it.
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "games/click_helpers.h"
#include "rules/drop_helpers.h"
#include "rules/drops_special.h"
#include "rules/rules.h"

namespace {

Pile* pileAt(int index) { return cardTable->pile(index); }
bool inTableau(int index) { return inRange(index, cardTable->tableauFirst, cardTable->tableauLast); }

// Demon: the reserve's top card, or failing that the waste's, or the stock's,
// goes face up onto the emptied pile, and the reserve shows its next card.
// A card still face down is turned with a record of its own, so that undo
// hides it again.
Move* refillDemon(Pile* emptied, Move* chain) {
  Pile* from = nullptr;
  for (int candidate : {cardTable->reserveFirst, cardTable->wasteFirst, cardTable->stockPile}) {
    Pile* pile = pileAt(candidate);
    if (pile && pile->count > 0) {
      from = pile;
      break;
    }
  }
  if (!from) return chain;
  Card* card = lastCard(from);
  if (card->faceDown) {
    card->faceDown = 0;
    chain = flipRecord(card, from, chain);
  }
  chain = takeTopFor(from, emptied, chain);
  Card* next = lastCard(from);
  if (from->index == cardTable->reserveFirst && next && next->faceDown) {
    next->faceDown = 0;
    chain = flipRecord(next, from, chain);
  }
  return chain;
}

// Indian Solvane: one face-down stock card and up to two face-up ones. The
// table lays the chain's cards in chain order, so the face-down card's
// record comes first.
Move* refillIndian(Pile* emptied, Move* chain) {
  Pile* stock = pileAt(cardTable->stockPile);
  Move* head = nullptr;
  Move** tail = &head;
  for (int i = 0; i < 3 && stock->count > 0; ++i) {
    *tail = takeTopFor(stock, emptied, nullptr);
    tail = &(*tail)->next;
  }
  *tail = chain;
  Card* down = head->cards[0];
  if (down->faceDown) return head;
  down->faceDown = 1;
  return flipRecord(down, emptied, head);
}

// Heads and Tails: the pile's own reserve column, else the nearest one to
// its left, wrapping round.
Move* refillHeadsAndTails(Pile* emptied, Move* chain) {
  const int reserves = cardTable->reserveLast - cardTable->reserveFirst + 1;
  const int column = (emptied->index - cardTable->tableauFirst) % reserves;
  for (int k = 0; k < reserves; ++k) {
    Pile* reserve = pileAt(cardTable->reserveFirst + (column - k + reserves) % reserves);
    if (reserve && reserve->count > 0) return takeTopFor(reserve, emptied, chain);
  }
  return chain;
}

// Whether an ascending or descending foundation of first..last was already
// started with a card of this suit.
bool suitStarted(int first, int last, int suit) {
  for (int i = first; i <= last; ++i) {
    const Card* bottom = bottomCard(i);
    if (bottom && bottom->suit == suit) return true;
  }
  return false;
}

}  // namespace

Move* dropDemon(Move* move) {
  if (isTurnOverRequest(move)) return move;
  Pile* target = move->target;
  // A pile whose cards are still flying would take its flight's card from
  // under the dropped ones.
  if (target->busy) return nullptr;
  const int to = target->index, from = move->source->index;
  if (to <= cardTable->wasteFirst) return nullptr;
  if (to == cardTable->reserveFirst) return target->count == 0 && move->count == 1 ? move : nullptr;

  const Card* card = grabbedCard(move);
  const Card* top = lastCard(target);
  Move* chain = nullptr;
  if (inTableau(to)) {
    // An empty pile takes anything, and the emptied source waits for the player.
    if (!top) return move;
    if (sameColour(*card, *top) || !isOneLower(*card, *top, true)) return nullptr;
    if (move->count > 1 && !runFits(move, to)) return nullptr;
    chain = move;
  } else if (isFoundationPile(to)) {
    if (move->count != 1 || isFoundationPile(from)) return nullptr;
    if (card->rank == baseRank()) {
      if (top) return nullptr;
    } else if (!top || top->suit != card->suit || !isOneHigher(*card, *top, true)) {
      return nullptr;
    }
    chain = behind(move, scoreStep(nullptr));
  } else {
    return nullptr;
  }
  if (inTableau(from) && move->source->count == 0) chain = refillDemon(move->source, chain);
  return chain;
}

Move* dropIndian(Move* move) {
  if (isTurnOverRequest(move)) return turnOverTopCard(move);
  Pile* source = move->source;
  Pile* target = move->target;
  const int to = target->index;
  if (to < cardTable->tableauFirst) return nullptr;
  const bool stockLeft = pileAt(cardTable->stockPile)->count > 0;
  const bool toTableau = inTableau(to), fromTableau = inTableau(source->index);
  if (stockLeft) {
    // A pile's last card may only go home, and a lone card takes nothing,
    // so that the stock is what refills the tableau.
    if (move->count != 1) return nullptr;
    if (toTableau && ((fromTableau && source->count == 0) || target->count == 1)) return nullptr;
  }

  const Card* card = grabbedCard(move);
  const Card* top = lastCard(target);
  if (toTableau) {
    if (top && (top->suit == card->suit || !isOneLower(*card, *top, false))) return nullptr;
    if (move->count == 1) return move;
    const int free = countFreeSpaces(cardTable->tableauFirst, cardTable->tableauLast, move);
    return runFits(move, to) && move->count <= maxRunByFreeSpaces(free) ? move : nullptr;
  }
  if (!isFoundationPile(to) || move->count != 1) return nullptr;
  if (top ? top->suit != card->suit || !isOneHigher(*card, *top, false) : card->rank != 0) return nullptr;
  Move* chain = scoreStep(move);
  if (stockLeft && fromTableau && source->count == 0) chain = refillIndian(source, chain);
  return chain;
}

Move* dropHeadsAndTails(Move* move) {
  if (isTurnOverRequest(move) || move->count != 1 || !inTableau(move->source->index)) return nullptr;
  Pile* target = move->target;
  const int to = target->index;
  const int first = cardTable->foundationFirst, last = cardTable->foundationLast;
  const int middle = first + (last - first + 1) / 2;  // the descending half starts here
  const bool ascending = inRange(to, first, middle - 1), descending = inRange(to, middle, last);

  const Card* card = grabbedCard(move);
  const Card* top = lastCard(target);
  if (!top) {
    const bool starts = (ascending && card->rank == 0 && !suitStarted(first, middle - 1, card->suit)) ||
                        (descending && card->rank == 12 && !suitStarted(middle, last, card->suit));
    if (!starts) return nullptr;
  } else {
    if (top->suit != card->suit) return nullptr;
    // A finished foundation takes no more: a fourteenth card would keep it
    // from ever counting as complete.
    if ((ascending || descending) && target->count >= target->capacity) return nullptr;
    const bool fits = inTableau(to) ? isOneLower(*card, *top, true) || isOneHigher(*card, *top, true)
                      : ascending   ? isOneHigher(*card, *top, true)
                      : descending  ? isOneLower(*card, *top, true)
                                    : false;
    if (!fits) return nullptr;
  }
  Move* chain = ascending || descending ? scoreStep(move) : move;
  if (move->source->count == 0) chain = refillHeadsAndTails(move->source, chain);
  return chain;
}
