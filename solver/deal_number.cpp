#include "solver/deal_number.h"

#include <array>
#include <vector>

#include "cards/card.h"
#include "cards/deck.h"
#include "cards/random.h"
#include "engine/card_table.h"

namespace {

// The deck's cards in the order a new deck is built: pack by pack, rank by
// rank, suit by suit.
void putInPackOrder(Deck& deck) {
  std::array<std::vector<Card*>, 52> byCard;
  for (int i = 0; i < deck.size(); ++i)
    if (Card* c = deck.entry(i); c && c->rank <= 12) byCard[static_cast<size_t>(c->rank * 4 + c->suit)].push_back(c);
  int at = 0;
  for (int pack = 0; pack < deck.packs(); ++pack)
    for (auto& copies : byCard) {
      if (copies.empty()) continue;
      deck.entry(at++) = copies.back();
      copies.pop_back();
    }
}

void shuffleFrom(Deck& deck, std::uint32_t number) {
  putInPackOrder(deck);
  seedRandom(number);
  deck.shuffle();
}

}  // namespace

void dealNumber(CardTable& table, std::uint32_t number) {
  shuffleFrom(*table.oneDeck, number);
  shuffleFrom(*table.twoDecks, number);
  table.newDeal();
}
