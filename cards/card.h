#pragma once
#include <cstdint>

// One physical card. Piles, moves and rules refer to cards; decks own them.
struct Card {
  std::int32_t rank = 0;  // 0 Ace .. 12 King; 16 and 17 for the special cards
  std::int32_t suit = 0;  // 0 clubs, 1 diamonds, 2 hearts, 3 spades
  std::int32_t faceDown = 0;
  std::int32_t pileIndex = -1;
  std::int32_t indexInPile = 0;
  std::int32_t plannedPile = 0;

  Card(int rank, int suit);
  void reset();
  bool isRed() const { return ((suit + 1) & 2) != 0; }
};

// True when other's rank is n below card's, wrapping from Ace to King.
// Inline: every building test asks it.
inline bool isRankBelow(const Card& card, const Card& other, int n) {
  int below = card.rank - n;
  if (below < 0) below += 13;
  return other.rank == below;
}

inline constexpr int EmptyCardRank = 16;
inline constexpr int GapCardRank = 17;

// The two special cards of the calling thread's table: piles record where a
// gap card lies in it, so a table on another thread needs cards of its own.
// The main window creates and frees the GUI thread's.
extern constinit thread_local Card* emptyCard;
extern constinit thread_local Card* gapCard;
