#pragma once
#include <memory>

class CardTable;
struct Card;

// A card table of the calling thread's own, made current (`cardTable`) with
// special cards of its own for as long as it lives; what was current before
// comes back when it goes. A search builds one on its thread, so that nothing
// it does reaches the window's table. It has no window: the rules' drawing
// goes to its own picture only.
class OwnTable {
 public:
  explicit OwnTable(int game);
  ~OwnTable();
  OwnTable(const OwnTable&) = delete;
  OwnTable& operator=(const OwnTable&) = delete;

  CardTable& table() { return *table_; }

 private:
  std::unique_ptr<CardTable> table_;
  std::unique_ptr<Card> empty_, gap_;
  CardTable* previousTable_;
  Card* previousEmpty_;
  Card* previousGap_;
};
