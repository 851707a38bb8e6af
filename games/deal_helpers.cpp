/*
 * Moves cards from the current deck to piles through one shared deck position, which firstCard
 * rewinds and nextCard advances. dealOnto and dealEach hand back a card already fetched but not
 * yet placed, so the next step must start with it; another nextCard would skip it. Pushes go
 * through put, which also sets the face, except in moveStockTopTo.
 */
#include "games/deal_helpers.h"

#include "cards/card.h"
#include "cards/deck.h"
#include "cards/pile.h"
#include "engine/card_table.h"

Card* firstCard() { return cardTable->deck->deckFirst(); }
Card* nextCard() { return cardTable->deck->deckNext(); }

void put(int pile, Card* card, bool faceDown) {
  Pile* p = cardTable->pile(pile);
  if (!card || !p) return;
  card->faceDown = faceDown ? 1 : 0;
  p->push(card);
}

Card* dealOnto(int pile, int n, Card* card, unsigned downMask) {
  for (int k = 0; k < n && card; ++k) {
    // The k < 32 test keeps the shift within the mask, so later cards go face up. Mask 4095 with n
    // = 13 hides cards 0 to 11 and opens card 12.
    put(pile, card, k < 32 && ((downMask >> k) & 1u) != 0);
    card = nextCard();
  }
  return card;
}

Card* dealEach(int first, int last, int n, Card* card) {
  if (first < 0) return card;
  for (int i = first; i <= last; ++i) card = dealOnto(i, n, card);
  return card;
}

void dealRestToStock(Card* card) {
  for (; card; card = nextCard()) put(cardTable->stockPile, card);
}

void dealTableau(int n) {
  Card* card = dealEach(cardTable->tableauFirst, cardTable->tableauLast, n, firstCard());
  if (cardTable->stockPile != -1) dealRestToStock(card);
}

void moveStockTopTo(int pile) {
  Pile* stock = cardTable->pile(cardTable->stockPile);
  Pile* target = cardTable->pile(pile);
  // Both piles are checked before the pop, so a missing target leaves the card on the stock.
  if (!stock || !target) return;
  if (Card* card = stock->pop()) target->push(card);
}
