#pragma once

struct Card;

// Steps the deals share. All of them work on the global card table and its
// current deck; a null card (the deck is used up) ends every loop.

// The deck's first card, after rewinding it; then the following ones.
Card* firstCard();
Card* nextCard();

// Pushes card (if any) onto pile, face down or up as asked.
void put(int pile, Card* card, bool faceDown = false);

// Face-down patterns for dealOnto: bit k stands for the k-th card from the bottom.
constexpr unsigned bottomDown(int n) { return n <= 0 ? 0u : (1u << n) - 1u; }
constexpr unsigned allButTopDown(int n) { return bottomDown(n - 1); }

// Pushes n consecutive cards onto pile, starting with card, the k-th face down
// where bit k of downMask is set. Returns the card that comes next.
Card* dealOnto(int pile, int n, Card* card, unsigned downMask = 0);

// n consecutive cards onto each pile first..last, pile by pile (not round by
// round). Returns the card that comes next.
Card* dealEach(int first, int last, int n, Card* card);

// card and every further card of the deck onto the stock.
void dealRestToStock(Card* card);

// n cards onto each tableau pile, the rest onto the stock if there is one.
void dealTableau(int n);

// The stock's top card onto pile.
void moveStockTopTo(int pile);
