#include "cards/card.h"

thread_local Card* emptyCard = nullptr;
thread_local Card* gapCard = nullptr;

Card::Card(int r, int s) : rank(r), suit(s) { reset(); }

void Card::reset() {
  faceDown = 0;
  pileIndex = -1;
}
