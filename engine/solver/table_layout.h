#pragma once
#include <cstdint>
#include <vector>

#include "cards/pile.h"

class CardTable;
struct Card;

// A table's position exactly as it lies: every pile's own cards in order with
// their faces, its counters, and the table's counters, the Pyramid pick and
// the generator. Trying an action changes a pile or two; comparing against
// this and laying again only what differs is far cheaper than laying the
// whole table out anew.
class TableLayout {
 public:
  TableLayout() = default;
  explicit TableLayout(const CardTable& table) { take(table); }
  // Takes the table's position as it lies now, reusing this layout's room.
  void take(const CardTable& table);

  // Whether the table holds exactly this position, down to each card's
  // record of where it lies.
  bool matches(const CardTable& table) const;
  // A quick look after an offer the rules refused, which leaves the table
  // as it was: the counters, and the two piles' counts and top cards.
  bool looksUntouched(const CardTable& table, int first, int second) const;
  // Whether the pile holds as many cards as it did, for the quickest look.
  bool countMatches(const Pile& pile) const {
    return pile.index >= 0 && pile.index < static_cast<int>(piles_.size()) &&
           pile.count == piles_[static_cast<size_t>(pile.index)].count;
  }
  // Lays again every pile that differs, with the very same cards, and puts
  // the counters back.
  void putBack(CardTable& table) const;
  // Marks in `same` each pile that lies as it did (as putBack would judge it).
  void comparePiles(const CardTable& table, std::vector<char>& same) const;
  // putBack, for a table whose piles were just compared.
  void putBack(CardTable& table, const std::vector<char>& same) const;

 private:
  struct PileLayout {
    std::int32_t first = 0, count = 0, passes = 0, capacity = 0, selected = 0;
  };
  // A card's own record of its face and where it lies, as a card keeps it
  // as it had them, to compare against in one go.
  struct CardRecord {
    std::int32_t faceDown = 0, pileIndex = 0, indexInPile = 0, plannedPile = 0;
    bool operator==(const CardRecord&) const = default;
  };
  struct SpecialCard {
    Card* card = nullptr;
    std::int32_t pileIndex = 0, indexInPile = 0, plannedPile = 0;
  };
  static bool countsMatch(const Pile& p, const PileLayout& at) {
    return p.count == at.count && p.passes == at.passes && p.capacity == at.capacity && p.selected == at.selected &&
           p.busy == 0 && p.plannedCount == at.count;
  }
  bool pileMatches(const Pile& pile, const PileLayout& at) const;
  // pileMatches card by card, faces alike when both are down however marked.
  bool cardsMatch(const Pile& pile, const PileLayout& at) const;
  bool countersMatch(const CardTable& table) const;
  void layAgain(Pile& pile, const PileLayout& at) const;
  void putCountersBack(CardTable& table) const;

  std::vector<Card*> cards_;
  std::vector<CardRecord> records_;
  std::vector<PileLayout> piles_;
  SpecialCard gap_, empty_;
  std::int32_t score_ = 0, turnCount_ = 1, pick_ = 0;
  std::uint32_t random_ = 0;
  bool ended_ = false;
};
