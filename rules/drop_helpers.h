#pragma once

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/move.h"

// Shapes of a lifted run, read on the move's card list: position 0 is the
// uppermost lifted card, count - 1 the grabbed one, so ranks rise towards the
// grabbed card.

// Each card face up, of the suit of the card above it and one higher, no wrap.
bool sameSuitRun(const Move* move);
// The same with alternating colours instead of one suit.
bool altColourRun(const Move* move);
// Each card face up and of the rank of the card above it.
bool sameRankRun(const Move* move);
// Each card above the grabbed one face up, one lower than the card below it
// with wrap (a King may lie on an Ace), and of the grabbed card's colour.
bool sameColourRunWrapped(const Move* move);
// The same descent with wrap, the colours alternating from the grabbed card up.
bool altColourRunWrapped(const Move* move);
// A whole suit going to a discard pile: 13 cards, Ace uppermost, King
// grabbed, as a sameSuitRun.
bool completeSuitRun(const Move* move);

// The small tests below are inline: the drop rules ask them for every offer.

// Whether `card` is one rank below / above `other`; with wrap a King is one
// below an Ace and an Ace one above a King.
inline bool isOneLower(const Card& card, const Card& other, bool wrap) {
  if (wrap) return isRankBelow(other, card, 1);
  return card.rank + 1 == other.rank;
}
inline bool isOneHigher(const Card& card, const Card& other, bool wrap) { return isOneLower(other, card, wrap); }
inline bool sameColour(const Card& a, const Card& b) { return a.isRed() == b.isRed(); }

// The last card of a pile (never emptyCard), or null when it is empty.
inline Card* lastCard(const Pile* pile) { return pile && pile->count > 0 ? pile->cards[pile->count - 1] : nullptr; }
// The card the player grabbed: the lowest lifted card, which lands on the target.
inline Card* grabbedCard(const Move* move) {
  return move && move->count > 0 && static_cast<int>(move->cards.size()) >= move->count
             ? move->cards[static_cast<size_t>(move->count - 1)]
             : nullptr;
}
// The uppermost lifted card.
inline Card* uppermostCard(const Move* move) {
  return move && move->count > 0 && static_cast<int>(move->cards.size()) >= move->count ? move->cards[0] : nullptr;
}

// Takes the top card off `from` now and puts in front of `chain` the record
// that lays it on `to` when the table carries the chain out. Gives the chain
// unchanged when `from` is empty.
Move* takeTopFor(Pile* from, Pile* to, Move* chain);
// `record` (a whole chain) behind the last step of `chain`; either may be null.
Move* behind(Move* chain, Move* record);
// n score steps in front of chain, the score raised by n.
Move* scoreSteps(int n, Move* chain);
