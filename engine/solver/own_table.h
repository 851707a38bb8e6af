#pragma once
#include <cstdint>
#include <memory>

class CardTable;
struct Card;

// A card table of the calling thread's own, made current (`cardTable`) with
// special cards of its own and no window for as long as it lives. What the
// thread had before (its table, special cards, window, generator, Pyramid
// pick and card sizes) comes back when it goes, so a search can also run on
// the window's thread without the window's table noticing. Its pictures are
// muted: nobody sees them.
class OwnTable {
 public:
  explicit OwnTable(int game);
  ~OwnTable();
  OwnTable(const OwnTable&) = delete;
  OwnTable& operator=(const OwnTable&) = delete;

  CardTable& table() { return *table_; }

 private:
  // Taken before the table is built: building its decks reseeds the generator.
  CardTable* previousTable_;
  Card* previousEmpty_;
  Card* previousGap_;
  class Window* previousWindow_;
  std::uint32_t previousRandom_;
  int previousPick_;
  std::unique_ptr<CardTable> table_;
  std::unique_ptr<Card> empty_, gap_;
};
