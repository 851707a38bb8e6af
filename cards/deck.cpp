/*
 * Holds packs of cards in an order that a deal number can reproduce. Dealing by number restores
 * construction order, seeds the generator and shuffles once, in that sequence; deckFirst and
 * deckNext then hand the cards out.
 */
#include "cards/deck.h"

#include <algorithm>
#include <ctime>
#include <tuple>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/random.h"

Deck::Deck(int packs) { build(packs, std::nullopt); }
Deck::Deck(int packs, std::uint32_t seed) { build(packs, seed); }

void Deck::build(int packs, std::optional<std::uint32_t> seed) {
  packs_ = packs;
  // A deck of 0 packs still starts with 52 null entries.
  size_ = packs > 0 ? packs * 52 : 52;
  cards_.assign(static_cast<size_t>(size_), nullptr);
  if (packs <= 0) return;
  int i = 0;
  for (int pack = 0; pack < packs; ++pack)
    for (int rank = 0; rank < 13; ++rank)
      for (int suit = 0; suit < 4; ++suit) cards_[static_cast<size_t>(i++)] = new Card(rank, suit);
  dealNumbered(seed ? *seed : static_cast<std::uint32_t>(std::time(nullptr)));
}

void Deck::dealNumbered(std::uint32_t number) {
  if (packs_ <= 0) return;
  // Back to construction order: pack after pack, Aces to Kings, clubs to
  // spades. Copies of a card in two packs are alike, so which object takes
  // which of their places does not matter.
  std::vector<Card*> sorted(cards_.begin(), cards_.begin() + size_);
  std::stable_sort(sorted.begin(), sorted.end(), [](const Card* a, const Card* b) {
    return std::tie(a->rank, a->suit) < std::tie(b->rank, b->suit);
  });
  // With two packs, the two clubs Aces at sorted 0 and 1 go to places 0 and 52.
  for (int i = 0; i < size_; ++i)
    cards_[static_cast<size_t>((i % packs_) * 52 + i / packs_)] = sorted[static_cast<size_t>(i)];
  seedRandom(number);
  shuffle();
  // Set last, because shuffle clears it.
  number_ = number;
}

Deck::~Deck() {
  // A container of foreign cards needs clearEntries first, or they are deleted here.
  for (Card* c : cards_) delete c;
}

void Deck::clearEntries() {
  for (Card*& c : cards_) c = nullptr;
}

void Deck::shuffle() {
  number_.reset();
  int remaining = size_;
  for (int i = 0; i < size_; ++i) {
    const int r = nextRandom();
    // Picks from the places not yet settled, i to size_ - 1.
    const int j = i + (r >> 5) % remaining;
    std::swap(cards_[static_cast<size_t>(i)], cards_[static_cast<size_t>(j)]);
    --remaining;
  }
}

Card* Deck::deckFirst() {
  next_ = 0;
  return deckNext();
}

Card* Deck::deckNext() {
  // Null marks the end, but an empty entry also returns null.
  if (next_ >= size_) return nullptr;
  Card* c = cards_[static_cast<size_t>(next_++)];
  if (c) c->reset();
  return c;
}
