#pragma once

struct Card;
struct Move;
class Pile;

// Steps the click rules share. Each one that moves cards does so at once and
// returns the records of what it did, newest first, or null having changed
// nothing. A card is always moved by taking the top card of its pile, so the
// callers make sure the card is on top.

// The pile a card lies on (for emptyCard, the empty pile it stands for).
Pile* pileOf(const Card* card);
// Whether the card is its pile's top card (emptyCard for an empty pile that shows one).
bool isOnTop(const Card* card);
bool isBusy(int pileIndex);
bool inRange(int index, int first, int last);
// The bottom card of a pile, or null when the pile is empty.
Card* bottomCard(int pileIndex);
// The rank of the bottom card of the first foundation (the base card of the
// deal), or -1 while that foundation is empty.
int baseRank();

bool liesOnStock(const Card* card);
bool liesOnFoundation(const Card* card);

// Where the opening test stops: the foundation range only, or every pile from
// the first foundation on.
enum class FoundationBound { Range, FromFirst };
// The common opening: the card's pile is not busy, the card is on top and
// does not lie on a foundation.
bool passesOpening(const Card* card, FoundationBound bound = FoundationBound::Range);

// Puts `newer` (a whole chain) in front of `older`; either may be null.
Move* inFront(Move* newer, Move* older);
// A ScoreUp in front of the move, the score raised with it; null stays null.
Move* scored(Move* move);
// A FlipCard record for a card already turned over on `pile`, in front of chain.
Move* flipRecord(Card* card, Pile* pile, Move* chain);

// The top card of `from` onto `to`, without acceptance test; null when either
// pile is busy or `from` is empty.
Move* moveTop(int from, int to);
// The card (on top of its pile) onto pile `to`, without acceptance test.
Move* moveCardTo(Card* card, int to);

// Lays a base card on a free pile of first..last: the empty partner of a
// pile pairOffset away that already holds its suit, else pile first + suit,
// else the first free one. No rank test.
Move* placeBase(Card* card, int first, int last, int pairOffset);
// 0 when the pile does not accept the card; 1 an empty pile; 3 a pile topped
// by the card's suit; 2 any other fitting pile.
int fitGrade(const Card* card, int pileIndex);
// The card onto the best fitting pile of first..last, the lowest index among
// equals; its own pile never counts.
Move* sendBest(Card* card, int first, int last);
// Indian Solvane: onto the first face-up card one rank higher of another
// suit, sparing piles the stock would have to refill.
Move* sendIndian(Card* card, int first, int last);
// Curds and Whey: onto the first other pile whose face-up top card has the card's rank.
Move* sendSameRank(Card* card, int first, int last);

// Up to perPile cards from the stock onto each waste pile in turn, one at a
// time, going on to the next waste pile when the stock gives no more.
Move* turnFromStock(int perPile);
// The waste pile's cards back onto the stock one by one, which restores the
// stock's order; with countPasses one PileCountUp of the stock per card.
Move* redeal(bool countPasses);
