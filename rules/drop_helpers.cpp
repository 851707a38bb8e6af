/*
 * Tests the shape of a lifted run and edits the record chains that drop rules return. The run
 * tests hand a pair test to eachOnPrevious or eachOnNext, which walk the lifted cards and stop at
 * the first misfit. The chain helpers work on the links between records, and takeTopFor also
 * changes a pile at once.
 */
#include "rules/drop_helpers.h"

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/move.h"
#include "rules/rules.h"

namespace {

Card* at(const Move* move, int i) { return move->cards[static_cast<size_t>(i)]; }

bool wellFormed(const Move* move) {
  return move && move->count > 0 && static_cast<int>(move->cards.size()) >= move->count;
}

// Positions 1..count-1 against the card at the position before.
template <typename Fits>
bool eachOnPrevious(const Move* move, Fits fits) {
  if (!wellFormed(move)) return false;
  // A single card passes, since there is no pair to compare.
  for (int i = 1; i < move->count; ++i) {
    const Card* card = at(move, i);
    const Card* before = at(move, i - 1);
    if (!card || !before || card->faceDown || !fits(*card, *before)) return false;
  }
  return true;
}

// Positions count-2..0 against the card at the next position (the one below).
template <typename Fits>
bool eachOnNext(const Move* move, Fits fits) {
  if (!wellFormed(move)) return false;
  for (int i = move->count - 2; i >= 0; --i) {
    const Card* card = at(move, i);
    const Card* below = at(move, i + 1);
    if (!card || !below || card->faceDown || !isOneLower(*card, *below, true) || !fits(*card, *below)) return false;
  }
  return true;
}

}  // namespace

bool sameSuitRun(const Move* move) {
  return eachOnPrevious(move, [](const Card& c, const Card& before) {
    return c.suit == before.suit && isOneHigher(c, before, false);
  });
}

bool altColourRun(const Move* move) {
  return eachOnPrevious(move, [](const Card& c, const Card& before) {
    return !sameColour(c, before) && isOneHigher(c, before, false);
  });
}

bool sameRankRun(const Move* move) {
  return eachOnPrevious(move, [](const Card& c, const Card& before) { return c.rank == before.rank; });
}

bool sameColourRunWrapped(const Move* move) {
  const Card* grabbed = grabbedCard(move);
  return grabbed && eachOnNext(move, [grabbed](const Card& c, const Card&) { return sameColour(c, *grabbed); });
}

bool altColourRunWrapped(const Move* move) {
  return eachOnNext(move, [](const Card& c, const Card& below) { return !sameColour(c, below); });
}

// The count test comes first because it makes reading position 12 valid; sameSuitRun then settles
// the ranks between the two ends.
bool completeSuitRun(const Move* move) {
  return wellFormed(move) && move->count == 13 && at(move, 0) && at(move, 0)->rank == 0 && at(move, 12) &&
         at(move, 12)->rank == 12 && sameSuitRun(move);
}

// The popped card lies in no pile until its record is carried out, so the returned chain must not
// be dropped.
Move* takeTopFor(Pile* from, Pile* to, Move* chain) {
  if (!from || from->count == 0) return chain;
  Move* record = newMove(MoveCards, from, to, 1, chain);
  record->cards[0] = from->pop();
  return record;
}

Move* behind(Move* chain, Move* record) {
  if (!chain) return record;
  Move* last = chain;
  while (last->next) last = last->next;
  // The record must not already be part of chain, or the list would become a loop.
  last->next = record;
  return chain;
}

// An n of 0 gives chain back unchanged.
Move* scoreSteps(int n, Move* chain) {
  for (int i = 0; i < n; ++i) chain = scoreStep(chain);
  return chain;
}
