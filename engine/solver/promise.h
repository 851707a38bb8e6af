#pragma once
#include "engine/solver/search_state.h"

class CardTable;
class WastePlayOutMemo;

// What counts towards a position looking promising in one game, and how much.
// Each term is read off the piles; a weight of 0 leaves it out.
struct PromiseWeights {
  int score = 10;      // the game's own score
  int home = 10;       // per card on a foundation
  int faceDown = -4;   // per face-down card outside the stock
  int emptyPile = 3;   // per empty tableau or reserve pile, room to work in
  int built = 0;       // per face-up tableau card lying where its pile's rules would take it
  int suited = 0;      // per face-up tableau card on the one a rank above of its suit
  int blocking = 0;    // per tableau or reserve card above a lower card of its suit
  int stock = 0;       // per card still in the stock
  int dig = 0;         // per card above the next card of a suit its foundation takes
  int unsorted = 0;    // per tableau card above a lower card of any suit
  int buried = 0;      // per waste-pile card above one a foundation takes sooner (buriedWasteCards)
  int playOut = 0;     // per card home once a simple rule plays the position out (wastePlayOutHome, flipFlopPlayOutHome, terracePlayOutHome)
  int reserveCard = 0; // per card on a reserve pile
  int rooted = 0;      // per reserve card in the run its pile's rules build up from an Ace at the bottom
  int turned = 0;      // per card turned from the stock or played off the waste, a pass counting as all the cards
};

// The weights of a game by its index (the common ones for an unknown index).
const PromiseWeights& promiseWeights(int game);

// How promising a position of the table's game looks, by its game's weights;
// a search hands on the memo its play-outs share.
int promise(const SearchState& state, const CardTable& table, WastePlayOutMemo* memo = nullptr);
