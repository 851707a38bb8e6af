#include <cstdint>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/rules.h"

namespace {

inline bool suitTestPasses(std::uint16_t rules, const Card& card, const Card& top) {
  return ((rules & SameColour) && card.isRed() == top.isRed()) ||
         ((rules & AltColour) && card.isRed() != top.isRed()) ||
         ((rules & SameSuit) && card.suit == top.suit) ||
         ((rules & OtherSuit) && card.suit != top.suit) ||
         (rules & AnySuit);
}

// Up and Down wrap between King and Ace on every pile; a full Ace-based
// foundation keeps its second Ace out through Capped, not here.
inline bool rankTestPasses(std::uint16_t rules, const Card& card, const Card& top) {
  return ((rules & Up) && isRankBelow(card, top, 1)) ||
         ((rules & Down) && isRankBelow(top, card, 1)) ||
         ((rules & SameRank) && card.rank == top.rank) ||
         (rules & AnyRank);
}

// The building test with what stays the same for one pile read once: its
// rules word, capacity and whether it takes anything at all.
class Building {
 public:
  explicit Building(const Pile& pile)
      : rules_(static_cast<std::uint16_t>(pile.buildRules)),
        capacity_(pile.capacity),
        closed_(pile.busy || (rules_ & NoDrop)) {}

  bool takes(const Card* card, const Card* top, int count) const {
    if (!card || closed_) return false;
    const bool capped = (rules_ & Capped) != 0;
    if (count > 0) {
      if (!top) return false;
      if ((rules_ & EmptyOnly) || (capped && count >= capacity_)) return false;
      // The top card counts face up or down alike.
      return suitTestPasses(rules_, *card, *top) && rankTestPasses(rules_, *card, *top);
    }
    if ((rules_ & EmptyNone) || (capped && capacity_ <= 0)) return false;
    return (rules_ & EmptyAny) || ((rules_ & EmptyAce) && card->rank == 0) ||
           ((rules_ & EmptyKing) && card->rank == 12);
  }

 private:
  std::uint16_t rules_;
  std::int32_t capacity_;
  bool closed_;
};

// Tries the lifted cards on the pile one after another, each on the one tried
// before it. The pile itself is never touched: the provisional top and count
// stand in for the cards laid on, so nothing needs taking off again.
bool runLays(const Move* move, int pileIndex, bool fromUppermost) {
  const Pile* pile = cardTable ? cardTable->pile(pileIndex) : nullptr;
  if (!pile || !move || move->count <= 0 || static_cast<int>(move->cards.size()) < move->count) return false;
  const Building building(*pile);
  const Card* top = pile->count > 0 ? pile->cards[pile->count - 1] : nullptr;
  int count = pile->count;
  Card* const* cards = move->cards.data();
  const int n = move->count;
  for (int k = 0; k < n; ++k) {
    const Card* card = cards[fromUppermost ? k : n - 1 - k];
    if (!card || card->faceDown || !building.takes(card, top, count)) return false;
    top = card;
    ++count;
  }
  return true;
}

}  // namespace

bool acceptsAsIf(const Card* card, const Pile& pile, const Card* top, int count) {
  return Building(pile).takes(card, top, count);
}

bool accepts(const Card* card, int pileIndex) {
  const Pile* pile = cardTable ? cardTable->pile(pileIndex) : nullptr;
  if (!pile) return false;
  return acceptsAsIf(card, *pile, pile->count > 0 ? pile->cards[pile->count - 1] : nullptr, pile->count);
}

bool runFits(const Move* move, int pileIndex) { return runLays(move, pileIndex, false); }

bool runFitsFoundation(const Move* move, int pileIndex) { return runLays(move, pileIndex, true); }
