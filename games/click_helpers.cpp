/*
 * Carries out a clicked card's move on the piles at once and returns the record of it; a null
 * result from a moving function means that no card moved. Records are linked newest first, the
 * order in which undo walks them. Targets are chosen by fixed preferences over a range of pile
 * numbers, where a first index of -1 stands for piles the game does not have.
 */
#include "games/click_helpers.h"

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/rules.h"

namespace {

Pile* pileAt(int index) { return cardTable->pile(index); }

// The card is the real top card of its pile (never emptyCard).
Pile* movablePile(const Card* card) {
  Pile* pile = pileOf(card);
  if (!pile || pile->busy || pile->count == 0 || pile->cards[pile->count - 1] != card) return nullptr;
  return pile;
}

Move* moveBetween(Pile* from, Pile* to) {
  // Checked before the pop, so a full target leaves both piles as they were.
  if (to->count >= PileCardCapacity) return nullptr;
  Card* card = from->pop();
  to->push(card);
  Move* move = newMove(MoveCards, from, to, 1);
  move->cards[0] = card;
  return move;
}

bool isFreePile(const Pile* pile) { return pile && pile->count == 0 && !pile->busy; }

}  // namespace

Pile* pileOf(const Card* card) { return card ? cardTable->pile(card->pileIndex) : nullptr; }

bool isOnTop(const Card* card) {
  const Pile* pile = pileOf(card);
  return pile && pile->topCard() == card;
}

bool isBusy(int pileIndex) {
  const Pile* pile = pileAt(pileIndex);
  return pile && pile->busy > 0;
}

// A range starting at -1 holds nothing, not even a card whose own pile index is -1.
bool inRange(int index, int first, int last) { return first != -1 && first <= index && index <= last; }

Card* bottomCard(int pileIndex) {
  const Pile* pile = pileAt(pileIndex);
  return pile && pile->count > 0 ? pile->cards[0] : nullptr;
}

int baseRank() {
  const Card* base = bottomCard(cardTable->foundationFirst);
  return base ? base->rank : -1;
}

bool liesOnStock(const Card* card) { return cardTable->stockPile != -1 && card->pileIndex == cardTable->stockPile; }

bool liesOnFoundation(const Card* card) {
  return inRange(card->pileIndex, cardTable->foundationFirst, cardTable->foundationLast);
}

bool passesOpening(const Card* card, FoundationBound bound) {
  const Pile* pile = pileOf(card);
  if (!pile || pile->busy || pile->topCard() != card) return false;
  // FromFirst also shuts out piles numbered behind the foundations: with foundations 2 to 5, a
  // card on pile 7 fails here but passes the other bound.
  if (bound == FoundationBound::FromFirst)
    return cardTable->foundationFirst == -1 || card->pileIndex < cardTable->foundationFirst;
  return !liesOnFoundation(card);
}

// Walks the newer chain to its end and hangs the older one there: C, B in front of A gives C, B,
// A. In the wrong order, undo would take cards from piles whose later moves still stand.
Move* inFront(Move* newer, Move* older) {
  if (!newer) return older;
  Move* last = newer;
  while (last->next) last = last->next;
  last->next = older;
  return newer;
}

Move* scored(Move* move) { return move ? scoreStep(move) : nullptr; }

// Only writes the record; the caller turns the card itself.
Move* flipRecord(Card* card, Pile* pile, Move* chain) {
  Move* flip = newMove(FlipCard, pile, nullptr, 1, chain);
  flip->cards[0] = card;
  return flip;
}

Move* moveTop(int from, int to) {
  Pile* source = pileAt(from);
  Pile* target = pileAt(to);
  if (!source || !target || source == target || source->busy || target->busy || source->count == 0) return nullptr;
  return moveBetween(source, target);
}

Move* moveCardTo(Card* card, int to) {
  Pile* source = movablePile(card);
  Pile* target = pileAt(to);
  if (!source || !target || source == target || target->busy) return nullptr;
  return moveBetween(source, target);
}

// Prefers the empty partner of a pile already started in this suit, then the suit's own slot, then
// the first free pile. With piles 2 to 9 and an offset of 4, the pairs run from 2 and 6 to 5 and
// 9; an offset of 0 skips the pairing.
Move* placeBase(Card* card, int first, int last, int pairOffset) {
  Pile* source = movablePile(card);
  if (!source || first == -1) return nullptr;
  Pile* target = nullptr;
  // Two packs: the second base card of a suit goes next to the first one.
  for (int i = first; pairOffset > 0 && i <= last - pairOffset && !target; ++i) {
    Pile* a = pileAt(i);
    Pile* b = pileAt(i + pairOffset);
    if (!a || !b || a->busy || b->busy || (a->count == 0 && b->count == 0)) continue;
    if (a->count == 0 && b->cards[0]->suit == card->suit)
      target = a;
    else if (b->count == 0 && a->cards[0]->suit == card->suit)
      target = b;
  }
  if (!target && first + card->suit <= last && isFreePile(pileAt(first + card->suit))) target = pileAt(first + card->suit);
  for (int i = first; i <= last && !target; ++i)
    if (isFreePile(pileAt(i))) target = pileAt(i);
  return target ? moveBetween(source, target) : nullptr;
}

int fitGrade(const Card* card, int pileIndex) {
  if (!accepts(card, pileIndex)) return 0;
  const Pile* pile = pileAt(pileIndex);
  if (pile->count == 0) return 1;
  return pile->cards[pile->count - 1]->suit == card->suit ? 3 : 2;
}

Move* sendBest(Card* card, int first, int last) {
  Pile* source = movablePile(card);
  if (!source || first == -1) return nullptr;
  int best = -1, bestGrade = 0;
  for (int i = first; i <= last; ++i) {
    if (i == source->index) continue;
    const int grade = fitGrade(card, i);
    // Strictly greater, so the lowest pile number wins a tie: grades 1, 3, 3 pick the second pile.
    if (grade > bestGrade) best = i, bestGrade = grade;
  }
  return best == -1 ? nullptr : moveBetween(source, pileAt(best));
}

Move* sendIndian(Card* card, int first, int last) {
  Pile* source = movablePile(card);
  if (!source || first == -1) return nullptr;
  const Pile* stock = pileAt(cardTable->stockPile);
  const bool stockHolds = stock && stock->count > 0;
  // While the stock holds cards, a pile's last card stays put unless it lies on the waste; the
  // loop likewise passes over piles of one card.
  if (stockHolds && source->count == 1 && source->index != cardTable->wasteFirst) return nullptr;
  for (int i = first; i <= last; ++i) {
    Pile* pile = pileAt(i);
    if (!pile || pile == source || pile->busy || pile->count == 0 || (stockHolds && pile->count == 1)) continue;
    const Card* top = pile->cards[pile->count - 1];
    if (top->suit != card->suit && top->rank == card->rank + 1 && !top->faceDown) return moveBetween(source, pile);
  }
  return nullptr;
}

Move* sendSameRank(Card* card, int first, int last) {
  Pile* source = movablePile(card);
  if (!source || first == -1) return nullptr;
  for (int i = first; i <= last; ++i) {
    Pile* pile = pileAt(i);
    if (!pile || pile == source || pile->busy || pile->count == 0) continue;
    const Card* top = pile->cards[pile->count - 1];
    if (!top->faceDown && top->rank == card->rank) return moveBetween(source, pile);
  }
  return nullptr;
}

// Serves each waste pile in turn and ends a pile's share early when no move is possible: three per
// pile from a stock of two gives two records.
Move* turnFromStock(int perPile) {
  const int stock = cardTable->stockPile;
  if (stock == -1 || cardTable->wasteFirst == -1) return nullptr;
  Move* chain = nullptr;
  for (int waste = cardTable->wasteFirst; waste <= cardTable->wasteLast; ++waste) {
    for (int k = 0; k < perPile; ++k) {
      Move* move = moveTop(stock, waste);
      if (!move) break;
      chain = inFront(move, chain);
    }
  }
  return chain;
}

Move* redeal(bool countPasses) {
  const int stock = cardTable->stockPile;
  if (stock == -1 || cardTable->wasteFirst == -1) return nullptr;
  Move* chain = nullptr;
  // Taking from the top reverses the waste: A, B, C from the bottom up leaves A on top of the
  // stock, to be turned first again.
  while (Move* move = moveTop(cardTable->wasteFirst, stock)) {
    chain = inFront(move, chain);
    if (countPasses) {
      // Counts per card moved, not per redeal: 24 cards add 24. Each rise has its own record, so
      // undo takes off the same number.
      ++pileAt(stock)->passes;
      chain = newMove(PileCountUp, pileAt(stock), nullptr, 0, chain);
    }
  }
  return chain;
}
