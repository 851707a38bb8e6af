#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/auto_moves.h"

namespace {

constexpr int Ace = 0, King = 12;

// A whole pile that is King down to Ace of one suit.
bool isCompleteSuitRun(const Pile& p) {
  return p.count == 13 && !p.busy && !p.cards[0]->faceDown && p.cards[0]->rank == King &&
         p.cards[12]->rank == Ace && isSuitRunPile(p);
}

}  // namespace

bool isSuitRunPile(const Pile& pile) {
  if (pile.count == 0) return false;
  for (int i = 1; i < pile.count; ++i) {
    const Card& under = *pile.cards[i - 1];
    const Card& card = *pile.cards[i];
    if (card.faceDown || card.suit != under.suit || card.rank != under.rank - 1) return false;
  }
  return true;
}

// Games without a discard pile (Microbe) keep their runs: their foundation
// takes only runs the player drags there.
Move* autoClearRuns(Canvas& canvas) {
  if (!autoMovesAllowed()) return nullptr;
  const CardTable& t = *cardTable;
  PlannedChain chain;
  if (t.reserveFirst >= 0 && t.tableauFirst >= 0) {
    for (int i = t.tableauFirst; i <= t.tableauLast; ++i) {
      if (!isCompleteSuitRun(*t.pile(i))) continue;
      while (Move* m = movePlannedTop(i, t.reserveFirst)) chain.appendScored(m);
    }
  }
  return queueFlights(canvas, chain);
}
