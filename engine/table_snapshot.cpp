/*
 * Keeps a table's piles, cards and score field by field, so that restore writes planned cards and
 * drawnCount straight back instead of laying the piles anew. The snapshot holds card pointers, so
 * those cards must still exist when restore runs.
 */
#include "engine/table_snapshot.h"

#include <algorithm>

#include "cards/card.h"
#include "cards/deck.h"
#include "engine/card_table.h"

namespace {
// A pile's changeable fields, from a pile to its kept state or back: both
// carry them under the same names.
template <typename From, typename To>
void copyPileState(const From& from, To& to) {
  to.count = from.count;
  to.plannedCount = from.plannedCount;
  to.passes = from.passes;
  to.dirty = from.dirty;
  to.changed = from.changed;
  to.drawnCount = from.drawnCount;
  to.selected = from.selected;
  // The whole arrays are copied, not just the first count entries, since planned has a count of
  // its own.
  std::copy(std::begin(from.cards), std::end(from.cards), to.cards);
  std::copy(std::begin(from.planned), std::end(from.planned), to.planned);
}
}  // namespace

void TableSnapshot::take(const CardTable& table) {
  pileCount_ = std::min(table.pileCount, MaxPiles);
  for (int i = 0; i < pileCount_; ++i) {
    copyPileState(*table.piles[static_cast<std::size_t>(i)], piles_[static_cast<std::size_t>(i)]);
  }
  cardCount_ = 0;
  auto keep = [this](Card* card) {
    // Null cards and those beyond CardSlots are left out, so restore can write through each kept
    // pointer without a check.
    if (!card || cardCount_ >= CardSlots) return;
    cards_[static_cast<std::size_t>(cardCount_++)] = {card, card->faceDown, card->pileIndex, card->indexInPile,
                                                      card->plannedPile};
  };
  if (const Deck* deck = table.deck)
    for (int i = 0; i < deck->size(); ++i) keep(deck->entry(i));
  keep(emptyCard);
  keep(gapCard);
  score_ = table.score;
}

void TableSnapshot::restore(CardTable& table) const {
  for (int i = 0; i < pileCount_ && i < table.pileCount; ++i) {
    copyPileState(piles_[static_cast<std::size_t>(i)], *table.piles[static_cast<std::size_t>(i)]);
  }
  // Faces and whereabouts are stored in the cards, so copying the piles back alone would leave
  // them stale.
  for (int i = 0; i < cardCount_; ++i) {
    const CardState& s = cards_[static_cast<std::size_t>(i)];
    s.card->faceDown = s.faceDown;
    s.card->pileIndex = s.pileIndex;
    s.card->indexInPile = s.indexInPile;
    s.card->plannedPile = s.plannedPile;
  }
  table.score = score_;
}
