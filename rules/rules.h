#pragma once
#include <cstdint>

#include "engine/card_table.h"
#include "engine/move.h"

struct Card;
class Canvas;
class Pile;

// buildRules bits: what a pile accepts.
enum BuildRuleBits : std::uint16_t {
  NoDrop = 0x0001,
  SameColour = 0x0002,
  AltColour = 0x0004,
  SameSuit = 0x0008,
  OtherSuit = 0x0010,
  AnySuit = 0x0020,
  Up = 0x0040,
  Down = 0x0080,
  SameRank = 0x0100,
  AnyRank = 0x0200,
  EmptyAny = 0x0400,
  EmptyNone = 0x0800,
  EmptyKing = 0x1000,
  EmptyAce = 0x2000,
  Capped = 0x4000,
  EmptyOnly = 0x8000,
};

// The building test of a pile's buildRules word; a busy pile accepts nothing.
bool accepts(const Card* card, int pileIndex);
// The same test against the pile as it would stand with `count` cards and
// `top` uppermost (null when count is 0), for trying cards on provisionally.
bool acceptsAsIf(const Card* card, const Pile& pile, const Card* top, int count);
// A lifted run laid card by card from the grabbed card up (tableau) or from
// the uppermost card down (foundation); the pile is left as it was.
bool runFits(const Move* move, int pileIndex);
bool runFitsFoundation(const Move* move, int pileIndex);
// Replaces a run dropped on a foundation by one record per card, each with
// its score step; frees the given move.
Move* splitToFoundation(Move* move);

// One point for the player: raises the table's score now and puts the
// ScoreUp record that lets undo take it back in front of `chain`.
Move* scoreStep(Move* chain);

// Whether pileIndex lies in the table's foundation range. Inline, as the
// next: every drop rule asks them first.
inline bool isFoundationPile(int pileIndex) {
  const CardTable& t = *cardTable;
  return t.foundationFirst >= 0 && pileIndex >= t.foundationFirst && pileIndex <= t.foundationLast;
}

// A turn-over request names no target pile.
inline bool isTurnOverRequest(const Move* move) { return move->target == nullptr; }
// The usual turn-over rule: only the top card of its pile may be turned.
// Gives the request itself, or null.
Move* turnOverTopCard(Move* request);

// Runs that may move for a number of free spaces (capped at 4).
int maxRunByFreeSpaces(int freeSpaces);
// Empty piles in first..last, the source and target not counted.
int countFreeSpaces(int first, int last, const Move* move);

// The shared drop rules.
Move* dropGeneric(Move* move);
Move* dropKlondike(Move* move);
Move* dropCorners(Move* move);
Move* dropFreeSpace(Move* move);
