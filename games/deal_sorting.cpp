// Deals that pick particular cards out of the deck on the way and lay them
// straight onto their foundation or slot.
#include <array>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "games/deal_helpers.h"
#include "games/deals.h"

namespace {

constexpr int Ace = 0, Four = 3, Jack = 10, Queen = 11, King = 12;
constexpr int Hearts = 2, Spades = 3;

// Polyandry's foundations for its first Queen and first Jack of hearts.
constexpr int PolyandryQueenPile = 4, PolyandryJackPile = 5;

// Sultan: the two King slots of each suit (clubs, diamonds, hearts, spades)
// and the middle top foundation for the first Ace of hearts.
constexpr std::array<std::array<int, 2>, 4> SultanKingSlots{{{8, 10}, {5, 7}, {6, 9}, {2, 4}}};
constexpr int SultanAcePile = 3;

bool isEmpty(int pile) {
  const Pile* p = cardTable->pile(pile);
  return p && p->count == 0;
}

// One card onto each pile first..last; a card sendAside takes is laid
// elsewhere by it and the pile that was due gets the next card instead.
template <class SendAside>
Card* dealOneEachExcept(int first, int last, Card* card, SendAside sendAside) {
  for (int i = first; i <= last; ++i) {
    while (card && sendAside(card)) card = nextCard();
    card = dealOnto(i, 1, card);
  }
  return card;
}

template <class SendAside>
void dealRestToStockExcept(Card* card, SendAside sendAside) {
  for (; card; card = nextCard())
    if (!sendAside(card)) put(cardTable->stockPile, card);
}

}  // namespace

// Auld Lang Syne sets its Aces out as they come; Tam O'Shanter deals them
// like any other card.
void dealAuldLangSyne() {
  const bool acesHome = cardTable->gameIndex == AuldLangSyneGame;
  int nextHome = cardTable->foundationFirst;
  auto sendHome = [&](Card* card) {
    if (!acesHome || card->rank != Ace || nextHome > cardTable->foundationLast) return false;
    put(nextHome++, card);
    return true;
  };
  Card* card = dealOneEachExcept(cardTable->tableauFirst, cardTable->tableauLast, firstCard(), sendHome);
  dealRestToStockExcept(card, sendHome);
}

// Six cards a column, the Aces going home on the way; the last column takes
// cards until every Ace is home.
void dealCastle() {
  const int homes = cardTable->foundationLast - cardTable->foundationFirst + 1;
  int aces = 0;
  Card* card = firstCard();
  for (int i = cardTable->tableauFirst; i <= cardTable->tableauLast; ++i) {
    const bool last = i == cardTable->tableauLast;
    for (int dealt = 0; card && (dealt < 6 || (last && aces < homes)); card = nextCard()) {
      if (card->rank == Ace && aces < homes) {
        put(cardTable->foundationFirst + aces++, card);
      } else {
        put(i, card);
        ++dealt;
      }
    }
  }
}

// The Ace to Four of spades start the four foundations, in rank order.
void dealCalculation() {
  dealRestToStockExcept(firstCard(), [](Card* card) {
    if (card->suit != Spades || card->rank > Four) return false;
    put(cardTable->foundationFirst + card->rank, card);
    return true;
  });
}

void dealFlipFlop() {
  if (Pile* stock = cardTable->pile(cardTable->stockPile)) stock->passes = 0;
  int nextHome = cardTable->foundationFirst;
  dealRestToStockExcept(firstCard(), [&](Card* card) {
    if (card->rank != Ace || nextHome > cardTable->foundationLast) return false;
    put(nextHome++, card);
    return true;
  });
}

// The Kings take their suit's slots and the first Ace of hearts the middle;
// the next eight other cards open the reserve, the rest form the stock.
void dealSultan() {
  bool aceOfHeartsPlaced = false;
  int nextReserve = cardTable->tableauFirst;
  for (Card* card = firstCard(); card; card = nextCard()) {
    if (card->rank == King) {
      const auto& slots = SultanKingSlots[static_cast<size_t>(card->suit & 3)];
      if (isEmpty(slots[0]) || isEmpty(slots[1])) {
        put(isEmpty(slots[0]) ? slots[0] : slots[1], card);
        continue;
      }
    } else if (card->rank == Ace && card->suit == Hearts && !aceOfHeartsPlaced) {
      put(SultanAcePile, card);
      aceOfHeartsPlaced = true;
      continue;
    }
    if (nextReserve <= cardTable->tableauLast)
      put(nextReserve++, card);
    else
      put(cardTable->stockPile, card);
  }
}

// The first Queen and the first Jack of hearts go home, wherever they lie.
void dealPolyandry() {
  bool queenHome = false, jackHome = false;
  auto sendHome = [&](Card* card) {
    if (card->suit != Hearts) return false;
    if (card->rank == Queen && !queenHome) {
      put(PolyandryQueenPile, card);
      return queenHome = true;
    }
    if (card->rank == Jack && !jackHome) {
      put(PolyandryJackPile, card);
      return jackHome = true;
    }
    return false;
  };
  Card* card = dealOneEachExcept(cardTable->tableauFirst, cardTable->tableauLast, firstCard(), sendHome);
  dealRestToStockExcept(card, sendHome);
}

// Every Ace onto its suit's foundation, the other cards six a column in deck
// order. Done in one pass: a second pass over the deck would hand the Aces
// out again and take them off their foundations.
void dealSeahavenNarrow() {
  int column = cardTable->tableauFirst;
  int dealt = 0;
  for (Card* card = firstCard(); card; card = nextCard()) {
    if (card->rank == Ace) {
      put(cardTable->foundationFirst + card->suit, card);
    } else if (column <= cardTable->tableauLast) {
      put(column, card);
      if (++dealt == 6) {
        ++column;
        dealt = 0;
      }
    }
  }
}
