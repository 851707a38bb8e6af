#include "engine/solver/table_layout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cards/card.h"
#include "cards/pile.h"
#include "cards/random.h"
#include "engine/card_table.h"
#include "games/pyramid_selection.h"

namespace {

// The empty and the gap card lie in many places at once; their record of
// where they lie is whatever the table last set.
bool isSpecial(const Card* c) { return c->rank > 12; }

// A card's face and place fields lie side by side as a record lays them out,
// so both are compared as two words: nonzero where any field differs.
static_assert(offsetof(Card, pileIndex) == offsetof(Card, faceDown) + 4 &&
              offsetof(Card, indexInPile) == offsetof(Card, faceDown) + 8 &&
              offsetof(Card, plannedPile) == offsetof(Card, faceDown) + 12);
template <typename Record>
std::uint64_t recordDifference(const Card& card, const Record& record) {
  static_assert(sizeof(Record) == 16);
  std::uint64_t mine[2], kept[2];
  std::memcpy(mine, reinterpret_cast<const char*>(&card) + offsetof(Card, faceDown), sizeof mine);
  std::memcpy(kept, &record, sizeof kept);
  return (mine[0] ^ kept[0]) | (mine[1] ^ kept[1]);
}

}  // namespace

void TableLayout::take(const CardTable& t) {
  piles_.resize(static_cast<size_t>(t.pileCount));
  size_t total = 0;
  for (int i = 0; i < t.pileCount; ++i) total += static_cast<size_t>(t.pile(i)->count);
  // Sized once and written in place: a listing takes a layout at every step.
  cards_.resize(total);
  records_.resize(total);
  Card** card = cards_.data();
  CardRecord* record = records_.data();
  std::int32_t first = 0;
  for (int i = 0; i < t.pileCount; ++i) {
    const Pile& p = *t.pile(i);
    PileLayout& at = piles_[static_cast<size_t>(i)];
    at.first = first;
    at.count = p.count;
    at.passes = p.passes;
    at.capacity = p.capacity;
    at.selected = p.selected;
    for (int k = 0; k < p.count; ++k) {
      *card++ = p.cards[k];
      *record++ = {p.cards[k]->faceDown ? 1 : 0, p.index, k, p.index};
    }
    first += p.count;
  }
  for (auto [special, card] : {std::pair{&gap_, gapCard}, std::pair{&empty_, emptyCard}})
    *special = card ? SpecialCard{card, card->pileIndex, card->indexInPile, card->plannedPile} : SpecialCard{};
  score_ = t.score;
  turnCount_ = t.turnCount;
  pick_ = pyramidSelection;
  random_ = randomState();
  ended_ = t.endAnnounced;
}

bool TableLayout::pileMatches(const Pile& p, const PileLayout& at) const {
  if (!countsMatch(p, at)) return false;
  Card* const* cards = cards_.data() + at.first;
  const CardRecord* records = records_.data() + at.first;
  // Nearly every pile looked at matches, and every card of it keeps the
  // record it had: the exact comparison goes without a branch per card, and
  // only a pile it finds different is looked at card by card.
  // Every difference is gathered into one word as its bits.
  std::uint64_t differs = 0;
  for (int k = 0; k < at.count; ++k) {
    const Card* c = cards[k];
    differs |= (reinterpret_cast<std::uintptr_t>(p.cards[k]) ^ reinterpret_cast<std::uintptr_t>(c)) |
               (reinterpret_cast<std::uintptr_t>(p.planned[k]) ^ reinterpret_cast<std::uintptr_t>(c)) |
               recordDifference(*c, records[k]);
  }
  return differs == 0 || cardsMatch(p, at);
}

bool TableLayout::cardsMatch(const Pile& p, const PileLayout& at) const {
  Card* const* cards = cards_.data() + at.first;
  const CardRecord* records = records_.data() + at.first;
  for (int k = 0; k < at.count; ++k) {
    const Card& c = *cards[k];
    if (p.cards[k] != &c || p.planned[k] != &c || (c.faceDown != 0) != (records[k].faceDown != 0)) return false;
    // The empty and the gap card's record is whatever the table last set.
    if (!isSpecial(&c) && (c.pileIndex != p.index || c.indexInPile != k || c.plannedPile != p.index)) return false;
  }
  return true;
}

// A drag under way counts as a change. The generator is compared too, so an action that advanced
// it shows even if the piles look the same.
bool TableLayout::countersMatch(const CardTable& t) const {
  if (t.score != score_ || t.turnCount != turnCount_ || pyramidSelection != pick_ || t.endAnnounced != ended_ || t.drag)
    return false;
  for (const SpecialCard* s : {&gap_, &empty_})
    if (s->card && (s->card->pileIndex != s->pileIndex || s->card->indexInPile != s->indexInPile ||
                    s->card->plannedPile != s->plannedPile))
      return false;
  return randomState() == random_;
}

bool TableLayout::matches(const CardTable& t) const {
  if (t.pileCount != static_cast<int>(piles_.size()) || !countersMatch(t)) return false;
  for (int i = 0; i < t.pileCount; ++i)
    if (!pileMatches(*t.pile(i), piles_[static_cast<size_t>(i)])) return false;
  return true;
}

bool TableLayout::looksUntouched(const CardTable& t, int first, int second) const {
  for (const int i : {first, second}) {
    if (i < 0 || i >= t.pileCount || i >= static_cast<int>(piles_.size())) continue;
    const Pile& p = *t.pile(i);
    const PileLayout& at = piles_[static_cast<size_t>(i)];
    if (!countsMatch(p, at)) return false;
    if (at.count == 0) continue;
    const auto top = static_cast<size_t>(at.first + at.count - 1);
    const Card* card = p.cards[at.count - 1];
    if (card != cards_[top] || (card->faceDown ? 1 : 0) != records_[top].faceDown) return false;
  }
  return countersMatch(t);
}

void TableLayout::layAgain(Pile& p, const PileLayout& at) const {
  p.count = 0;
  p.plannedCount = 0;
  p.busy = 0;
  p.passes = at.passes;
  p.capacity = at.capacity;
  p.selected = at.selected;
  for (int k = 0; k < at.count; ++k) {
    Card* card = cards_[static_cast<size_t>(at.first + k)];
    card->faceDown = records_[static_cast<size_t>(at.first + k)].faceDown;
    p.push(card);
  }
}

// Called after the piles are laid, so that the gap and empty cards' records end as they were,
// whatever the laying did to them.
void TableLayout::putCountersBack(CardTable& t) const {
  for (const SpecialCard& s : {gap_, empty_})
    if (s.card) {
      s.card->pileIndex = s.pileIndex;
      s.card->indexInPile = s.indexInPile;
      s.card->plannedPile = s.plannedPile;
    }
  t.score = score_;
  t.turnCount = static_cast<std::int16_t>(turnCount_);
  pyramidSelection = pick_;
  seedRandom(random_);
  t.endAnnounced = ended_;
}

void TableLayout::putBack(CardTable& t) const {
  for (int i = 0; i < t.pileCount && i < static_cast<int>(piles_.size()); ++i) {
    Pile& p = *t.pile(i);
    const PileLayout& at = piles_[static_cast<size_t>(i)];
    if (!pileMatches(p, at)) layAgain(p, at);
  }
  putCountersBack(t);
}

void TableLayout::comparePiles(const CardTable& t, std::vector<char>& same) const {
  same.assign(static_cast<size_t>(t.pileCount), 0);
  for (int i = 0; i < t.pileCount && i < static_cast<int>(piles_.size()); ++i)
    same[static_cast<size_t>(i)] = pileMatches(*t.pile(i), piles_[static_cast<size_t>(i)]) ? 1 : 0;
}

// The piles must not have changed since comparePiles set the marks, because a pile marked same is
// not looked at again. One without a mark is laid again.
void TableLayout::putBack(CardTable& t, const std::vector<char>& same) const {
  for (int i = 0; i < t.pileCount && i < static_cast<int>(piles_.size()); ++i)
    if (static_cast<size_t>(i) >= same.size() || !same[static_cast<size_t>(i)])
      layAgain(*t.pile(i), piles_[static_cast<size_t>(i)]);
  putCountersBack(t);
}
