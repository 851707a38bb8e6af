// Deals that lay the tableau out as columns of fixed sizes.
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "games/deal_helpers.h"
#include "games/deals.h"

namespace {

// Bits of a downMask: the 1st and 3rd card from the bottom.
constexpr unsigned FirstAndThirdDown = 0b0101;

void setStockPasses(int passes) {
  if (Pile* stock = cardTable->pile(cardTable->stockPile)) stock->passes = passes;
}

}  // namespace

void dealOneEach() { dealTableau(1); }
void dealFourEach() { dealTableau(4); }
void dealEightEach() { dealTableau(8); }

void dealForty() {
  dealTableau(4);
  setStockPasses(0);
}

void dealIndian() {
  dealTableau(3);
  for (int i = cardTable->tableauFirst; i <= cardTable->tableauLast; ++i) {
    Pile* p = cardTable->pile(i);
    if (p && p->count > 0) p->cards[0]->faceDown = 1;
  }
}

// Columns of 1, 2, ... 7 cards, each face up on top only; three cards a turn.
void dealKlondike() {
  Card* card = firstCard();
  for (int i = cardTable->tableauFirst, n = 1; i <= cardTable->tableauLast; ++i, ++n)
    card = dealOnto(i, n, card, allButTopDown(n));
  dealRestToStock(card);
  cardTable->turnCount = 3;
}

// Columns of 7, 6, ... 1 cards, face up on top only; seven open reserve cards.
void dealSevenDevils() {
  Card* card = firstCard();
  int n = cardTable->tableauLast - cardTable->tableauFirst + 1;
  for (int i = cardTable->tableauFirst; i <= cardTable->tableauLast; ++i, --n)
    card = dealOnto(i, n, card, allButTopDown(n));
  card = dealOnto(cardTable->reserveFirst, 7, card);
  dealRestToStock(card);
}

// Columns of 7 down to 1 open cards, then the base card that fixes every
// foundation's starting rank; Agnes II also fills its seven open cells.
void dealAgnes() {
  Card* card = firstCard();
  int n = cardTable->tableauLast - cardTable->tableauFirst + 1;
  for (int i = cardTable->tableauFirst; i <= cardTable->tableauLast; ++i, --n) card = dealOnto(i, n, card);
  card = dealOnto(cardTable->foundationFirst, 1, card);
  if (cardTable->gameIndex == AgnesIIGame) card = dealEach(cardTable->wasteFirst, cardTable->wasteLast, 1, card);
  dealRestToStock(card);
}

// Three hidden cards a column, one more in the four middle columns (34 in
// all), then every column's top card is turned up.
void dealSpider() {
  const int first = cardTable->tableauFirst;
  Card* card = firstCard();
  for (int i = first; i <= cardTable->tableauLast; ++i) card = dealOnto(i, 3, card, bottomDown(3));
  for (int i = first + 3; i <= first + 6; ++i) card = dealOnto(i, 1, card, bottomDown(1));
  dealRestToStock(card);
  for (int i = first; i <= cardTable->tableauLast; ++i)
    if (Pile* p = cardTable->pile(i); p && p->count > 0) p->cards[p->count - 1]->faceDown = 0;
}

void dealWillOWisp() {
  Card* card = firstCard();
  for (int i = cardTable->tableauFirst; i <= cardTable->tableauLast; ++i) card = dealOnto(i, 3, card, bottomDown(2));
  dealRestToStock(card);
}

// Seven cards a column; the first four columns hide their bottom three.
void dealScorpion() {
  const int first = cardTable->tableauFirst;
  Card* card = firstCard();
  for (int i = first; i <= cardTable->tableauLast; ++i) card = dealOnto(i, 7, card, i < first + 4 ? bottomDown(3) : 0);
  dealRestToStock(card);
}

void dealMicrobe() {
  Card* card = firstCard();
  for (int i = cardTable->tableauFirst; i <= cardTable->tableauLast; ++i) card = dealOnto(i, 4, card, FirstAndThirdDown);
  dealRestToStock(card);
}

// Three cards, the bottom one hidden, onto the eight columns and the three
// reserve columns that follow them.
void dealClub() {
  Card* card = firstCard();
  for (int i = cardTable->tableauFirst; i <= cardTable->reserveLast; ++i) card = dealOnto(i, 3, card, bottomDown(1));
  dealRestToStock(card);
}
