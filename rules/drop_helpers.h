#pragma once

struct Card;
struct Move;
class Pile;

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

// Whether `card` is one rank below / above `other`; with wrap a King is one
// below an Ace and an Ace one above a King.
bool isOneLower(const Card& card, const Card& other, bool wrap);
bool isOneHigher(const Card& card, const Card& other, bool wrap);
bool sameColour(const Card& a, const Card& b);

// The last card of a pile (never emptyCard), or null when it is empty.
Card* lastCard(const Pile* pile);
// The card the player grabbed: the lowest lifted card, which lands on the target.
Card* grabbedCard(const Move* move);
// The uppermost lifted card.
Card* uppermostCard(const Move* move);

// Takes the top card off `from` now and puts in front of `chain` the record
// that lays it on `to` when the table carries the chain out. Gives the chain
// unchanged when `from` is empty.
Move* takeTopFor(Pile* from, Pile* to, Move* chain);
// `record` (a whole chain) behind the last step of `chain`; either may be null.
Move* behind(Move* chain, Move* record);
// n score steps in front of chain, the score raised by n.
Move* scoreSteps(int n, Move* chain);
