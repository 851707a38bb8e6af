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
// lie; a pile the stock deals onto by place keeps its place.
TEST_F(CanonicalGroups, PilesPlayedAlikeCompareAsOneAndOnlyThose) {
  const struct {
    const char* game;
    int a, b;
    bool same;
  } cases[] = {
      {"Demon", 3, 6, true},        // tableau
      {"Agnes II", 8, 14, true},    // tableau
      {"Agnes II", 1, 7, false},    // the reserve the stock deals onto
      {"Agnes I", 1, 7, false},     // the tableau the stock deals onto
      {"Scorpion", 4, 7, true},     // columns the stock never reaches
      {"Scorpion", 1, 4, false},    // one it does
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " piles " << c.a << " and " << c.b);
    select(findGame(c.game));
    dealSeeded(11);
    const std::uint64_t before = key();
    ASSERT_NE(pile(c.a)->count + pile(c.b)->count, 0);
    swapPiles(c.a, c.b);
    EXPECT_EQ(key() == before, c.same);
  }
}

}  // namespace
