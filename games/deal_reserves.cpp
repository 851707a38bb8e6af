// Deals built from whole-range steps: reserves, single base cards, stocks.
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "games/deal_helpers.h"
#include "games/deals.h"
#include "games/pyramid_selection.h"

namespace {

// The stock of Gaps shows the redeals left as a pile of markers.
constexpr int GapsRedeals = 3;

// Demon and Reno: a column of 13 with only its top card open, then (Demon
// only) the base card of the foundations, one card a tableau pile, the stock.
void dealReserveColumn(bool baseCard) {
  Card* card = dealOnto(cardTable->reserveFirst, 13, firstCard(), bottomDown(12));
  if (baseCard) card = dealOnto(cardTable->foundationFirst, 1, card);
  card = dealEach(cardTable->tableauFirst, cardTable->tableauLast, 1, card);
  dealRestToStock(card);
}

}  // namespace

void dealAllToStock() { dealRestToStock(firstCard()); }

void dealBouquet() {
  Card* card = dealEach(cardTable->tableauFirst, cardTable->tableauLast, 6, firstCard());
  dealEach(cardTable->reserveFirst, cardTable->reserveLast, 1, card);
}

void dealHeadsAndTails() {
  Card* card = dealEach(cardTable->reserveFirst, cardTable->reserveLast, 11, firstCard());
  dealEach(cardTable->tableauFirst, cardTable->tableauLast, 1, card);
}

void dealDemon() { dealReserveColumn(true); }
void dealReno() { dealReserveColumn(false); }

// The terrace of 11, then one card on each of the first four columns only.
void dealTerrace() {
  Card* card = dealOnto(cardTable->reserveFirst, 11, firstCard());
  card = dealEach(cardTable->tableauFirst, cardTable->tableauFirst + 3, 1, card);
  if (Pile* stock = cardTable->pile(cardTable->stockPile)) stock->passes = 0;
  dealRestToStock(card);
}

void dealScrooge() {
  Card* card = dealEach(cardTable->reserveFirst, cardTable->reserveLast, 1, firstCard());
  card = dealEach(cardTable->tableauFirst, cardTable->tableauLast, 11, card);
  dealRestToStock(card);
}

void dealInterregnum() {
  Card* card = dealEach(cardTable->reserveFirst, cardTable->reserveLast, 1, firstCard());
  card = dealEach(cardTable->tableauFirst, cardTable->tableauLast, 1, card);
  dealRestToStock(card);
}

// Only the two middle cells start with a card.
void dealSeahavenWide() {
  Card* card = dealEach(cardTable->reserveFirst + 1, cardTable->reserveFirst + 2, 1, firstCard());
  dealEach(cardTable->tableauFirst, cardTable->tableauLast, 5, card);
}

// The deck's last card becomes the base of the first foundation.
void dealCorners() {
  dealTableau(1);
  moveStockTopTo(cardTable->foundationFirst);
}

// The deck's last card opens the waste.
void dealGolf() {
  dealTableau(5);
  moveStockTopTo(cardTable->wasteFirst);
}

void dealPyramid() {
  resetPyramidSelection();
  dealTableau(1);
}

// One card a cell; an Ace is left out of the game, leaving its cell a gap.
void dealGaps() {
  Card* card = firstCard();
  for (int i = cardTable->tableauFirst; i <= cardTable->tableauLast && card; ++i, card = nextCard())
    if (card->rank != 0) put(i, card);
  for (int k = 0; k < GapsRedeals; ++k) put(cardTable->stockPile, gapCard);
}
