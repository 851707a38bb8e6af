#pragma once
#include <cstdint>
#include <optional>
#include <vector>

struct Card;

// The cards of one or two packs in dealing order. A 0-pack deck is an empty
// container for cards owned elsewhere (see clearEntries).
class Deck {
 public:
  // Builds the packs, seeds the generator with the clock and shuffles.
  explicit Deck(int packs);
  // The same, seeded with the given value instead of the clock.
  Deck(int packs, std::uint32_t seed);
  ~Deck();
  Deck(const Deck&) = delete;
  Deck& operator=(const Deck&) = delete;

  // A fresh order from the generator; the deck no longer has a deal number.
  void shuffle();
  // Deal `number`: the order the deck gets when it is built while the clock
  // reads `number` seconds (construction order, seeded, shuffled once).
  void dealNumbered(std::uint32_t number);
  // The number of the deal the deck's order belongs to, if it has one.
  std::optional<std::uint32_t> number() const { return number_; }
  // For an order laid down from a saved game, whose number the save kept.
  void setNumber(std::optional<std::uint32_t> number) { number_ = number; }
  Card* deckFirst();
  Card* deckNext();

  int packs() const { return packs_; }
  int size() const { return size_; }
  // Room grows as needed, so a container can take a whole table of cards.
  void setSize(int size) {
    if (size > static_cast<int>(cards_.size())) cards_.resize(static_cast<size_t>(size), nullptr);
    size_ = size < 0 ? 0 : size;
  }
  Card*& entry(int i) { return cards_[static_cast<size_t>(i)]; }
  Card* entry(int i) const { return cards_[static_cast<size_t>(i)]; }
  // Forgets every entry without deleting it, for a container of foreign cards.
  void clearEntries();

 private:
  void build(int packs, std::optional<std::uint32_t> seed);
  int packs_ = 0;
  std::vector<Card*> cards_;
  int next_ = 0;
  int size_ = 0;
  std::optional<std::uint32_t> number_;
};
