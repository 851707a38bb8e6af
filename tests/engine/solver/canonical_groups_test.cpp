#include <gtest/gtest.h>

#include <vector>

#include "cards/pile.h"
#include "engine/card_table.h"
#include "games/game_def.h"
#include "engine/solver/search_state.h"
#include "support/played_table.h"

namespace {

class CanonicalGroups : public PlayedTable {
 protected:
  std::uint64_t key() const { return SearchState::capture(*table).key(table->gameIndex); }
  // The two piles' cards change places.
  void swapPiles(int a, int b) {
    std::vector<Card*> first, second;  // top first
    while (pile(a)->count > 0) first.push_back(pile(a)->pop());
    while (pile(b)->count > 0) second.push_back(pile(b)->pop());
    for (auto c = second.rbegin(); c != second.rend(); ++c) pile(a)->push(*c);
    for (auto c = first.rbegin(); c != first.rend(); ++c) pile(b)->push(*c);
  }
};

// Piles the rules never tell apart are one position in whatever order they
// lie; a pile the stock deals onto by place keeps its place while the stock
// holds cards, and joins the rest once it is dealt out.
TEST_F(CanonicalGroups, PilesPlayedAlikeCompareAsOneAndOnlyThose) {
  const struct {
    const char* game;
    bool dealtOut;  // the stock clicked until empty first
    int a, b;
    bool same;
  } cases[] = {
      {"Demon", false, 3, 6, true},        // tableau
      {"Reno", false, 3, 6, false},        // a click lays a King on the first Ace it finds
      {"Agnes II", false, 8, 14, true},    // tableau
      {"Agnes II", false, 1, 7, false},    // the reserve the stock deals onto
      {"Agnes II", true, 1, 7, true},      // ... with nothing left to deal
      {"Agnes II", true, 7, 8, false},     // the reserve stays apart from the tableau
      {"Agnes I", false, 1, 7, false},     // the tableau the stock deals onto
      {"Agnes I", true, 1, 7, true},
      {"Agnes I", true, 7, 8, false},      // the tableau stays apart from the foundations
      {"Scorpion", false, 4, 7, true},     // columns the stock never reaches
      {"Scorpion", false, 1, 4, false},    // one it does
      {"Scorpion", true, 1, 3, true},      // all seven alike once it is empty
      {"Scorpion", true, 2, 6, true},
      {"Idiot", false, 2, 5, false},       // the piles the stock deals onto
      {"Idiot", true, 2, 5, true},         // ... alike once it is dealt out
      {"Idiot", true, 1, 3, false},        // the discard pile stays apart
      {"Will-o-Wisp", false, 2, 8, false}, // piles the stock deals onto by place
      {"Will-o-Wisp", true, 2, 8, true},   // ... alike once it is dealt out
      {"Will-o-Wisp", true, 6, 7, true},   // across the gap between the two rows
      {"Will-o-Wisp", true, 1, 2, false},  // the discard pile stays apart
      {"Spider", false, 2, 11, false},     // piles the stock deals onto by place
      {"Spider", true, 2, 11, true},       // ... alike once it is dealt out
      {"Spider", true, 7, 8, true},        // across the gap between the two rows
      {"Spider", true, 1, 2, false},       // the pile of cleared runs stays apart
      {"Scrooge", false, 5, 8, true},      // building piles: a drag reaches each
      {"Scrooge", false, 9, 12, true},     // dealt columns, which only give cards
      {"Scrooge", false, 8, 9, false},     // a building pile stays apart from a column
      {"Scrooge", true, 1, 4, true},       // cells alike once the stock is dealt
      {"Scrooge", true, 4, 5, false},      // a cell stays apart from a building pile
      {"Scrooge", false, 1, 9, false},     // a cell the stock deals onto stays apart from a column
      {"Scrooge", true, 2, 11, true},      // ... and joins the columns once it is dealt
      {"Sultan", false, 11, 18, true},     // one-card cells any card may fill
      {"Sultan", false, 3, 8, true},       // foundations, the Ace of hearts' among them
      {"Sultan", false, 7, 10, true},      // ... on either side of the centre pile
      {"Sultan", false, 10, 11, false},    // a foundation stays apart from a cell
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << (c.dealtOut ? " dealt out" : "") << " piles " << c.a
                                    << " and " << c.b);
    select(findGame(c.game));
    dealSeeded(11);
    const int stock = table->stockPile;
    while (c.dealtOut && pile(stock)->count > 0) {
      Move* chain = table->callClickMove(top(stock));
      ASSERT_NE(chain, nullptr);
      freeChain(chain);
    }
    const std::uint64_t before = key();
    ASSERT_NE(pile(c.a)->count + pile(c.b)->count, 0);
    swapPiles(c.a, c.b);
    EXPECT_EQ(key() == before, c.same);
  }
}

// Agnes I's stock deals a card onto each tableau pile from the first on,
// until it runs out: once it holds fewer cards than there are piles, the
// piles past those its last deal reaches play alike, and the rest keep their
// places. Agnes I deals 23 cards, seven at a time: 2 are left after three
// deals.
TEST_F(CanonicalGroups, PilesTheLastShortDealMissesCompareAsOne) {
  const struct {
    int deals;
    int a, b;
    bool same;
  } cases[] = {
      {3, 3, 7, true},   // neither gets a card of the last deal
      {3, 4, 5, true},
      {3, 2, 3, false},  // the last deal's second card goes onto pile 2
      {3, 1, 7, false},
      {2, 3, 7, false},  // seven cards still to come: every pile gets one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.deals << " deals, piles " << c.a << " and " << c.b);
    select(findGame("Agnes I"));
    dealSeeded(11);
    const int stock = table->stockPile;
    for (int d = 0; d < c.deals; ++d) {
      Move* chain = table->callClickMove(top(stock));
      ASSERT_NE(chain, nullptr);
      freeChain(chain);
    }
    const std::uint64_t before = key();
    ASSERT_NE(pile(c.a)->count, pile(c.b)->count);  // swapping them changes the table
    swapPiles(c.a, c.b);
    EXPECT_EQ(key() == before, c.same);
  }
}

}  // namespace
