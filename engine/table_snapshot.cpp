#include "engine/table_snapshot.h"

#include <algorithm>

#include "cards/card.h"
#include "cards/deck.h"
#include "engine/card_table.h"

void TableSnapshot::take(const CardTable& table) {
  pileCount_ = std::min(table.pileCount, MaxPiles);
  for (int i = 0; i < pileCount_; ++i) {
    const Pile& p = *table.piles[static_cast<std::size_t>(i)];
    PileState& s = piles_[static_cast<std::size_t>(i)];
    s.count = p.count;
    s.plannedCount = p.plannedCount;
    s.passes = p.passes;
    s.dirty = p.dirty;
    s.changed = p.changed;
    s.drawnCount = p.drawnCount;
    s.selected = p.selected;
    std::copy(std::begin(p.cards), std::end(p.cards), s.cards);
    std::copy(std::begin(p.planned), std::end(p.planned), s.planned);
  }
  cardCount_ = 0;
  auto keep = [this](Card* card) {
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
    Pile& p = *table.piles[static_cast<std::size_t>(i)];
    const PileState& s = piles_[static_cast<std::size_t>(i)];
    p.count = s.count;
    p.plannedCount = s.plannedCount;
    p.passes = s.passes;
    p.dirty = s.dirty;
    p.changed = s.changed;
    p.drawnCount = s.drawnCount;
    p.selected = s.selected;
    std::copy(std::begin(s.cards), std::end(s.cards), p.cards);
    std::copy(std::begin(s.planned), std::end(s.planned), p.planned);
  }
  for (int i = 0; i < cardCount_; ++i) {
    const CardState& s = cards_[static_cast<std::size_t>(i)];
    s.card->faceDown = s.faceDown;
    s.card->pileIndex = s.pileIndex;
    s.card->indexInPile = s.indexInPile;
    s.card->plannedPile = s.plannedPile;
  }
  table.score = score_;
}
