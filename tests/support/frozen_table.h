#pragma once
#include <array>
#include <vector>

#include "engine/solver/dead_ends.h"
#include "engine/solver/search_state.h"
#include "games/game_def.h"
#include "support/played_table.h"

// An end game laid by hand for a game's loss proof: the piles given, of
// every suit the cards below the lowest one laid at home, and the cards
// above it that were not laid left to the game's own fixture to place.
class FrozenTable : public PlayedTable {
 protected:
  void clearFor(const char* game) {
    selectEmpty(findGame(game));
    muteDrawing();
  }
  const GameDef& def() const { return gameDef(table->gameIndex); }
  bool dead() const { return cannotBeWon(table->gameIndex, SearchState::capture(*table)); }
  // Foundation k holds suit k from the Ace up, `heights[k]` cards.
  void layFoundations(const std::array<int, 4>& heights) {
    for (int suit = 0; suit < 4; ++suit)
      layRun(def().foundations.first + suit, suit, hand::Ace, heights[static_cast<size_t>(suit)]);
  }
  // Lays the piles and the foundations below them; gives the cards still to
  // place, highest first.
  std::vector<hand::CardSpec> layOutAbove(const std::vector<hand::PileCards>& piles) {
    std::array<bool, 52> laid{};
    for (const hand::PileCards& p : piles)
      for (const hand::CardSpec& c : p.cards) laid[static_cast<size_t>(c.rank * 4 + c.suit)] = true;
    std::array<int, 4> heights{13, 13, 13, 13};
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 0; rank < 13; ++rank)
        if (laid[static_cast<size_t>(rank * 4 + suit)]) {
          heights[static_cast<size_t>(suit)] = rank;
          break;
        }
    layFoundations(heights);
    for (const hand::PileCards& p : piles) lay(p.pile, p.cards);
    std::vector<hand::CardSpec> rest;
    for (int rank = hand::King; rank >= hand::Ace; --rank)
      for (int suit = 0; suit < 4; ++suit)
        if (rank >= heights[static_cast<size_t>(suit)] && !laid[static_cast<size_t>(rank * 4 + suit)])
          rest.push_back({rank, suit});
    return rest;
  }
};
