#pragma once
#include <array>
#include <cstdint>

#include "cards/pile.h"
#include "games/game_def.h"

class CardTable;
struct Card;

// Everything a drop rule may change while it is asked about a drop: every
// pile's contents, planned contents and counters, every card's place and
// face, and the score. Taken and put back whole, without allocating.
class TableSnapshot {
 public:
  void take(const CardTable& table);
  void restore(CardTable& table) const;

 private:
  struct PileState {
    std::int32_t count, plannedCount, passes, dirty, changed, drawnCount, selected;
    Card* cards[PileCardCapacity];
    Card* planned[PileCardCapacity];
  };
  struct CardState {
    Card* card;
    std::int32_t faceDown, pileIndex, indexInPile, plannedPile;
  };
  // Two packs and the two special cards.
  static constexpr int CardSlots = 2 * 52 + 2;

  std::array<PileState, MaxPiles> piles_{};
  std::array<CardState, CardSlots> cards_{};
  int pileCount_ = 0;
  int cardCount_ = 0;
  int score_ = 0;
};
