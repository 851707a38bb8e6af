#include "cards/deck.h"

#include <ctime>
#include <utility>

#include "cards/card.h"
#include "cards/random.h"

Deck::Deck(int packs) { build(packs, std::nullopt); }
Deck::Deck(int packs, std::uint32_t seed) { build(packs, seed); }

void Deck::build(int packs, std::optional<std::uint32_t> seed) {
  packs_ = packs;
  size_ = packs > 0 ? packs * 52 : 52;
  cards_.assign(static_cast<size_t>(size_), nullptr);
  if (packs <= 0) return;
  int i = 0;
  for (int pack = 0; pack < packs; ++pack)
    for (int rank = 0; rank < 13; ++rank)
      for (int suit = 0; suit < 4; ++suit) cards_[static_cast<size_t>(i++)] = new Card(rank, suit);
  seedRandom(seed ? *seed : static_cast<std::uint32_t>(std::time(nullptr)));
  shuffle();
}

Deck::~Deck() {
  for (Card* c : cards_) delete c;
}

void Deck::clearEntries() {
  for (Card*& c : cards_) c = nullptr;
}

void Deck::shuffle() {
  int remaining = size_;
  for (int i = 0; i < size_; ++i) {
    const int r = nextRandom();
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
  if (next_ >= size_) return nullptr;
  Card* c = cards_[static_cast<size_t>(next_++)];
  if (c) c->reset();
  return c;
}
