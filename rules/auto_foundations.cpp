#include <initializer_list>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/auto_moves.h"

// The variants that send cards to the foundations, each a list of collector
// passes over the table's ranges.

namespace {

enum class Collect { Rank, Safe, Any };

struct Pass {
  Collect kind;
  int first, last;
  int rank = 0;
};

bool run(PlannedChain& chain, const Pass& pass) {
  switch (pass.kind) {
    case Collect::Rank: return collectRank(chain, pass.rank, pass.first, pass.last);
    case Collect::Safe: return collectSafe(chain, pass.first, pass.last);
    case Collect::Any: return collectAny(chain, pass.first, pass.last);
  }
  return false;
}

// Runs the passes in order, and all of them again while any moved a card:
// a card sent home by a later pass may free one for an earlier pass.
void repeat(PlannedChain& chain, std::initializer_list<Pass> passes) {
  for (bool moved = true; moved;) {
    moved = false;
    for (const Pass& pass : passes)
      if (run(chain, pass)) moved = true;
  }
}

// A pile that will be empty once the queued flights have landed; a pile the
// game does not have counts as empty.
bool plannedEmpty(int index) { return index < 0 || cardTable->pile(index)->plannedCount == 0; }

// No face-down card is left under any tableau pile: nothing can block any more.
bool tableauAllFaceUp() {
  const CardTable& t = *cardTable;
  if (t.tableauFirst < 0) return true;
  for (int i = t.tableauFirst; i <= t.tableauLast; ++i) {
    const Pile* p = t.pile(i);
    if (p->plannedCount > 0 && p->planned[0]->faceDown) return false;
  }
  return true;
}

Pass waste(Collect kind, int rank = 0) { return {kind, cardTable->wasteFirst, cardTable->wasteLast, rank}; }
Pass reserve(Collect kind, int rank = 0) { return {kind, cardTable->reserveFirst, cardTable->reserveLast, rank}; }
Pass tableau(Collect kind, int rank = 0) { return {kind, cardTable->tableauFirst, cardTable->tableauLast, rank}; }
// From the first waste pile through the last tableau pile.
Pass wasteToTableau(Collect kind, int rank = 0) {
  return {kind, cardTable->wasteFirst, cardTable->tableauLast, rank};
}

constexpr int Ace = 0;

}  // namespace

Move* autoSafe(Canvas& canvas) {
  if (!autoMovesAllowed()) return nullptr;
  PlannedChain chain;
  repeat(chain, {waste(Collect::Safe), tableau(Collect::Safe)});
  return queueFlights(canvas, chain);
}

Move* autoAny(Canvas& canvas) {
  if (!autoMovesAllowed()) return nullptr;
  PlannedChain chain;
  repeat(chain, {waste(Collect::Any), reserve(Collect::Any), tableau(Collect::Any)});
  return queueFlights(canvas, chain);
}

Move* autoWhenReservesEmpty(Canvas& canvas) {
  if (!autoMovesAllowed()) return nullptr;
  const CardTable& t = *cardTable;
  PlannedChain chain;
  if (plannedEmpty(t.stockPile) && plannedEmpty(t.wasteFirst) && plannedEmpty(t.reserveFirst))
    repeat(chain, {tableau(Collect::Any)});
  return queueFlights(canvas, chain);
}

Move* autoAgnes(Canvas& canvas) {
  if (!autoMovesAllowed()) return nullptr;
  const int base = foundationBaseRank();
  PlannedChain chain;
  repeat(chain, {waste(Collect::Rank, base), tableau(Collect::Rank, base), waste(Collect::Safe),
                 tableau(Collect::Safe)});
  return queueFlights(canvas, chain);
}

Move* autoClub(Canvas& canvas) {
  if (!autoMovesAllowed()) return nullptr;
  PlannedChain chain;
  repeat(chain, {waste(Collect::Rank, Ace), reserve(Collect::Rank, Ace), tableau(Collect::Rank, Ace),
                 waste(Collect::Safe), reserve(Collect::Safe), tableau(Collect::Safe)});
  return queueFlights(canvas, chain);
}

Move* autoKlondike(Canvas& canvas) {
  if (!autoMovesAllowed()) return nullptr;
  const CardTable& t = *cardTable;
  PlannedChain chain;
  repeat(chain, {wasteToTableau(Collect::Rank, Ace)});
  // With stock and waste gone and every card face up the game finishes itself.
  if (plannedEmpty(t.stockPile) && plannedEmpty(t.wasteFirst) && tableauAllFaceUp())
    repeat(chain, {tableau(Collect::Any)});
  return queueFlights(canvas, chain);
}

Move* autoAces(Canvas& canvas) {
  if (!autoMovesAllowed()) return nullptr;
  PlannedChain chain;
  repeat(chain, {wasteToTableau(Collect::Rank, Ace)});
  return queueFlights(canvas, chain);
}

Move* autoStrategy(Canvas& canvas) {
  if (!autoMovesAllowed()) return nullptr;
  const CardTable& t = *cardTable;
  PlannedChain chain;
  repeat(chain, {Pass{Collect::Rank, t.wasteFirst, t.wasteFirst, Ace}});
  if (plannedEmpty(t.stockPile) && plannedEmpty(t.wasteFirst)) repeat(chain, {tableau(Collect::Any)});
  return queueFlights(canvas, chain);
}

Move* autoTerrace(Canvas& canvas) {
  if (!autoMovesAllowed()) return nullptr;
  const CardTable& t = *cardTable;
  PlannedChain chain;
  // Until the player has chosen the base card there is nothing to build on.
  if (t.foundationFirst < 0 || t.pile(t.foundationFirst)->count == 0) return queueFlights(canvas, chain);

  const bool stockAndWasteEmpty = plannedEmpty(t.stockPile) && plannedEmpty(t.wasteFirst);
  const int terraceCards = t.reserveFirst >= 0 ? t.pile(t.reserveFirst)->plannedCount : 0;
  const int base = foundationBaseRank();
  repeat(chain, {wasteToTableau(Collect::Rank, base), reserve(Collect::Rank, base)});
  if (stockAndWasteEmpty && terraceCards < 2) repeat(chain, {reserve(Collect::Any), tableau(Collect::Any)});
  return queueFlights(canvas, chain);
}
