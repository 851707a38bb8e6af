#pragma once
#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/solver/position_moves.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"

// An Accordion table laid out by hand from a line of cards and a stock.
class AccordionRows : public PlayedTable {
 protected:
  static constexpr int AccordionGame = 0, Stock = 0, LeftPile = 1, FirstPlace = 2, Discard = 7;

  // A row reading `line` oldest first (the newest five in the row places,
  // the rest on the left pile), `stock` to come from the top (its last card
  // first), every other card of the deck discarded.
  void layOut(const std::vector<hand::CardSpec>& line, const std::vector<hand::CardSpec>& stock) {
    using namespace hand;
    selectEmpty(AccordionGame);
    muteDrawing();
    const std::size_t left = line.size() > 5 ? line.size() - 5 : 0;
    for (std::size_t i = 0; i < line.size(); ++i)
      lay(i < left ? LeftPile : FirstPlace + static_cast<int>(i - left), {line[i]});
    std::vector<CardSpec> down;
    for (CardSpec c : stock) down.push_back({c.rank, c.suit, true});
    lay(Stock, down);
    for (int rank = Ace; rank <= King; ++rank)
      for (int suit = Clubs; suit <= Spades; ++suit) {
        const CardSpec c{rank, suit};
        if (std::find(line.begin(), line.end(), c) == line.end() &&
            std::find(stock.begin(), stock.end(), c) == stock.end())
          lay(Discard, {c});
      }
  }
  // Every line of play, through every move the rules offer.
  bool winnable() {
    CardPool pool(*table);
    std::unordered_set<std::uint64_t> seen;
    return ::winnable(*table, pool, seen, listAllMoves);
  }
};
