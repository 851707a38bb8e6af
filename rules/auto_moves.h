#pragma once
#include <array>
#include <cstdint>

#include "cards/pile.h"
#include "games/game_def.h"

struct Move;
class Canvas;

// The automatic moves. They decide everything of one call at once on the
// piles' planned contents (what each pile will hold once every queued flight
// has landed), so a later decision already sees the earlier ones although no
// card has flown yet.

// A chain built oldest step first, the order the animator queues flights in.
struct PlannedChain {
  Move* head = nullptr;
  Move* tail = nullptr;

  void append(Move* step);
  // A card sent home: its score step (the point is added now), then the move.
  void appendScored(Move* move);
};

// The planned top card of a pile, or null when it will be empty.
inline Card* plannedTop(const Pile& pile) {
  return pile.plannedCount > 0 ? pile.planned[pile.plannedCount - 1] : nullptr;
}
// The rank of the card at the bottom of the first foundation as it lies now,
// 0 when there is none: the rank every foundation starts from.
int foundationBaseRank();
// How far rank r lies above the base rank, counting on from King to Ace.
// Ranks and bases lie within a suit's length of each other, which needs no
// division; the safety test asks this for every foundation.
inline int rankDistance(int r, int base) {
  const int d = r - base;
  if (d >= 0 && d < 13) return d;
  if (d < 0 && d >= -13) return d + 13;
  return (d % 13 + 13) % 13;
}

// The card is the planned top card of its pile in these three.
// The first foundation in first..last whose planned top the card builds on,
// else the first empty one that takes it. Moves the card there in the planned
// contents and gives the record; null when there is none or a pile is busy.
Move* findFoundationFor(Card* card, int first, int last);
// Where an Ace or a base card goes: next to the foundation `pairOffset` away
// that already holds its suit, else foundation first + suit, else the first
// empty one. Moves it in the planned contents; null when nothing is free.
Move* sendBasePlanned(Card* card, int first, int last, int pairOffset);
// Whether no card still in play could need this one to build on.
bool isSafeToFoundation(const Card* card);
// The same test with what it reads off the foundations read once, for
// asking it of many cards in a row. It holds while no card goes home.
class FoundationSafety {
 public:
  FoundationSafety();
  bool safe(const Card* card) const;

 private:
  enum class Match : std::uint8_t { Suit, Colour, OtherColour, Any, None };
  // A foundation's planned top: its rank's distance above the base, -1 when
  // the foundation will be empty.
  struct Top {
    int distance;
    int suit;
    bool red;
  };
  bool open_ = false;  // the game has foundations
  bool firstHasCards_ = false, allStarted_ = true;
  int base_ = 0, deckCount_ = 1, count_ = 0;
  Match match_ = Match::None;
  std::array<Top, MaxPiles> tops_;
};
// Moves the planned top card of pile `from` to pile `to`; null when none.
Move* movePlannedTop(int from, int to);

// The collectors: passes over piles first..last sending their planned top
// cards home, each with a score step, until a pass moves nothing. They tell
// whether anything moved. collectRank sends only cards of one rank.
bool collectRank(PlannedChain& chain, int rank, int first, int last);
bool collectSafe(PlannedChain& chain, int first, int last);
bool collectAny(PlannedChain& chain, int first, int last);

// A non-empty pile that is one descending run of one suit, face up above its
// bottom card, without wrapping from Ace to King.
bool isSuitRunPile(const Pile& pile);

// Hands a planned chain to the flights; gives it back newest step first, as
// the history keeps it, or null when nothing was planned.
Move* queueFlights(Canvas& canvas, PlannedChain& chain);
// Whether the player lets the animated variants move cards.
bool autoMovesAllowed();

// The autoMove variants of the game table.
Move* autoSafe(Canvas& canvas);
Move* autoAny(Canvas& canvas);
Move* autoWhenReservesEmpty(Canvas& canvas);
Move* autoAgnes(Canvas& canvas);
Move* autoClub(Canvas& canvas);
Move* autoKlondike(Canvas& canvas);
Move* autoAces(Canvas& canvas);
Move* autoStrategy(Canvas& canvas);
Move* autoTerrace(Canvas& canvas);
Move* autoPolyandry(Canvas& canvas);
Move* autoSirTommy(Canvas& canvas);
Move* autoClearRuns(Canvas& canvas);
// The two bookkeeping rules run whatever the option says and move at once.
Move* autoAccordion(Canvas& canvas);
Move* autoInterregnum(Canvas& canvas);
