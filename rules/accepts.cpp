#include <cstdint>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "rules/rules.h"

namespace {

bool suitTestPasses(std::uint16_t rules, const Card& card, const Card& top) {
  return ((rules & SameColour) && card.isRed() == top.isRed()) ||
         ((rules & AltColour) && card.isRed() != top.isRed()) ||
         ((rules & SameSuit) && card.suit == top.suit) ||
         ((rules & OtherSuit) && card.suit != top.suit) ||
         (rules & AnySuit);
}

// Up and Down wrap between King and Ace on every pile; a full Ace-based
// foundation keeps its second Ace out through Capped, not here.
bool rankTestPasses(std::uint16_t rules, const Card& card, const Card& top) {
  return ((rules & Up) && isRankBelow(card, top, 1)) ||
         ((rules & Down) && isRankBelow(top, card, 1)) ||
         ((rules & SameRank) && card.rank == top.rank) ||
         (rules & AnyRank);
}

}  // namespace

bool acceptsAsIf(const Card* card, const Pile& pile, const Card* top, int count) {
  if (!card || pile.busy) return false;
  const auto rules = static_cast<std::uint16_t>(pile.buildRules);
  if (rules & NoDrop) return false;
  const bool capped = (rules & Capped) != 0;

  if (count > 0) {
    if (!top) return false;
    if ((rules & EmptyOnly) || (capped && count >= pile.capacity)) return false;
    // The top card counts face up or down alike.
    return suitTestPasses(rules, *card, *top) && rankTestPasses(rules, *card, *top);
  }

  if ((rules & EmptyNone) || (capped && pile.capacity <= 0)) return false;
  return (rules & EmptyAny) || ((rules & EmptyAce) && card->rank == 0) || ((rules & EmptyKing) && card->rank == 12);
}

bool accepts(const Card* card, int pileIndex) {
  const Pile* pile = cardTable ? cardTable->pile(pileIndex) : nullptr;
  if (!pile) return false;
  return acceptsAsIf(card, *pile, pile->count > 0 ? pile->cards[pile->count - 1] : nullptr, pile->count);
}
