// Deals that lay each tableau pile as one group with its Kings at the bottom,
// so no King buries a card that would have to move beneath it.
#include <array>
#include <utility>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "games/deal_helpers.h"
#include "games/deals.h"

namespace {

constexpr int MaxGroup = 8;
constexpr int KingRank = 12;

// Takes the next g cards (card first), swaps each King down to the lowest
// position not yet holding a King, and pushes the group bottom first.
// Returns the card that comes next.
Card* dealKingFirstGroup(int pile, int g, Card* card) {
  std::array<Card*, MaxGroup> group{};
  int n = 0;
  for (; n < g && n < MaxGroup && card; ++n, card = nextCard()) group[static_cast<size_t>(n)] = card;
  for (int p = 0, t = 0; p < n; ++p) {
    if (group[static_cast<size_t>(p)]->rank != KingRank) continue;
    std::swap(group[static_cast<size_t>(p)], group[static_cast<size_t>(t)]);
    ++t;
  }
  for (int p = 0; p < n; ++p) put(pile, group[static_cast<size_t>(p)]);
  return card;
}

}  // namespace

void dealBakersDozen() {
  Card* card = firstCard();
  for (int i = cardTable->tableauFirst; i <= cardTable->tableauLast; ++i) card = dealKingFirstGroup(i, 4, card);
}

// Seventeen fans of three and a last fan of the one card left; every fan
// holds three at most.
void dealShamrocks() {
  Card* card = firstCard();
  for (int i = cardTable->tableauFirst; i <= cardTable->tableauLast; ++i) {
    if (Pile* p = cardTable->pile(i)) p->capacity = 3;
    card = i < cardTable->tableauLast ? dealKingFirstGroup(i, 3, card) : dealOnto(i, 1, card);
  }
}
