#include <optional>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/auto_moves.h"

namespace {

// Passes over first..last until one moves nothing. After a card leaves a pile
// the same pile is looked at again, since the card under it may follow.
template <typename SendHome>
bool collect(PlannedChain& chain, int first, int last, SendHome sendHome) {
  // A negative start means the game has no such piles.
  if (first < 0) return false;
  bool movedAny = false;
  for (bool moved = true; moved;) {
    moved = false;
    for (int i = first; i <= last; ++i) {
      const Pile* p = cardTable->pile(i);
      while (p) {
        Card* card = plannedTop(*p);
        if (!card || card->faceDown) break;
        // A successful call has already taken the card off the planned contents, so the next
        // plannedTop gives the card beneath it.
        Move* m = sendHome(card);
        // This ends only the current visit: if any other card moves, another pass tries this pile
        // again.
        if (!m) break;
        chain.appendScored(m);
        moved = movedAny = true;
      }
    }
  }
  return movedAny;
}

}  // namespace

bool collectRank(PlannedChain& chain, int rank, int first, int last) {
  const CardTable& t = *cardTable;
  return collect(chain, first, last, [&](Card* card) {
    return card->rank == rank ? sendBasePlanned(card, t.foundationFirst, t.foundationLast, 4) : nullptr;
  });
}

bool collectSafe(PlannedChain& chain, int first, int last) {
  const CardTable& t = *cardTable;
  // The foundations are read again only after a card went home.
  std::optional<FoundationSafety> safety;
  return collect(chain, first, last, [&](Card* card) -> Move* {
    if (!safety) safety.emplace();
    if (!safety->safe(card)) return nullptr;
    Move* m = findFoundationFor(card, t.foundationFirst, t.foundationLast);
    if (m) safety.reset();
    return m;
  });
}

bool collectAny(PlannedChain& chain, int first, int last) {
  const CardTable& t = *cardTable;
  return collect(chain, first, last,
                 [&](Card* card) { return findFoundationFor(card, t.foundationFirst, t.foundationLast); });
}
