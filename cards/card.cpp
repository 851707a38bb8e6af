/*
 * Starts cards face up in no pile, with thread-local pointers null.
 */
#include "cards/card.h"

constinit thread_local Card* emptyCard = nullptr;
constinit thread_local Card* gapCard = nullptr;

Card::Card(int r, int s) : rank(r), suit(s) { reset(); }

void Card::reset() {
  faceDown = 0;
  pileIndex = -1;
}
