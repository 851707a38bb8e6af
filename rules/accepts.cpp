#include <cstdint>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/rules.h"

namespace {

// The building test with what stays the same for one pile worked out once:
// which suit and rank relations its rules word allows, its capacity and
// whether it takes anything at all.
class Building {
 public:
  explicit Building(const Pile& pile) {
    const auto rules = static_cast<std::uint16_t>(pile.buildRules);
    closed_ = pile.busy != 0 || (rules & NoDrop) != 0;
    onlyEmpty_ = (rules & EmptyOnly) != 0;
    capped_ = (rules & Capped) != 0;
    capacity_ = pile.capacity;
    sameColour_ = (rules & SameColour) != 0;
    altColour_ = (rules & AltColour) != 0;
    sameSuit_ = (rules & SameSuit) != 0;
    otherSuit_ = (rules & OtherSuit) != 0;
    anySuit_ = (rules & AnySuit) != 0;
    up_ = (rules & Up) != 0;
    down_ = (rules & Down) != 0;
    sameRank_ = (rules & SameRank) != 0;
    anyRank_ = (rules & AnyRank) != 0;
    startsAny_ = !(rules & EmptyNone) && !((rules & Capped) && pile.capacity <= 0) && (rules & EmptyAny) != 0;
    startsAce_ = !(rules & EmptyNone) && !((rules & Capped) && pile.capacity <= 0) && (rules & EmptyAce) != 0;
    startsKing_ = !(rules & EmptyNone) && !((rules & Capped) && pile.capacity <= 0) && (rules & EmptyKing) != 0;
  }

  bool takes(const Card* card, const Card* top, int count) const {
    if (!card || closed_) return false;
    if (count > 0) {
      if (!top || onlyEmpty_ || (capped_ && count >= capacity_)) return false;
      // The top card counts face up or down alike.
      return suitFits(*card, *top) && rankFits(*card, *top);
    }
    return startsAny_ || (startsAce_ && card->rank == 0) || (startsKing_ && card->rank == 12);
  }

 private:
  bool suitFits(const Card& card, const Card& top) const {
    return anySuit_ || (sameColour_ && card.isRed() == top.isRed()) ||
           (altColour_ && card.isRed() != top.isRed()) || (sameSuit_ && card.suit == top.suit) ||
           (otherSuit_ && card.suit != top.suit);
  }
  // Up and Down wrap between King and Ace on every pile; a full Ace-based
  // foundation keeps its second Ace out through Capped, not here.
  bool rankFits(const Card& card, const Card& top) const {
    return anyRank_ || (up_ && isRankBelow(card, top, 1)) || (down_ && isRankBelow(top, card, 1)) ||
           (sameRank_ && card.rank == top.rank);
  }

  std::int32_t capacity_ = 0;
  bool closed_ = false, onlyEmpty_ = false, capped_ = false;
  bool sameColour_ = false, altColour_ = false, sameSuit_ = false, otherSuit_ = false, anySuit_ = false;
  bool up_ = false, down_ = false, sameRank_ = false, anyRank_ = false;
  bool startsAny_ = false, startsAce_ = false, startsKing_ = false;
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
