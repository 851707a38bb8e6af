/*
 * Builds cards, returns them to an undealt state and compares ranks round a cycle of thirteen.
 */
#include "cards/card.h"

thread_local Card* emptyCard = nullptr;
thread_local Card* gapCard = nullptr;

Card::Card(int r, int s) : rank(r), suit(s) { reset(); }

void Card::reset() {
  faceDown = 0;
  pileIndex = -1;
}

bool isRankBelow(const Card& card, const Card& other, int n) {
  int below = card.rank - n;
  // An Ace (0) with n = 1 gives -1, which wraps to 12, the King.
  if (below < 0) below += 13;
  return other.rank == below;
}
