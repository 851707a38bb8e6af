#include <gtest/gtest.h>

#include "cards/pile.h"
#include "games/game_def.h"
#include "engine/solver/search_state.h"
#include "support/played_table.h"

namespace {

class SearchStateKey : public PlayedTable {
 protected:
  std::uint64_t key() const { return SearchState::capture(*table).key(table->gameIndex); }
};

// A redeal tally changes nothing about how a Klondike deal plays on, so the
// search must see one position; where the rules read the count (Sultan's
// redeal limit, the Terrace phase) they are two.
TEST_F(SearchStateKey, PassesCountOnlyWhereTheRulesReadThem) {
  const struct {
    const char* game;
    bool apart;
  } cases[] = {{"Klondike", false}, {"Agnes I", false}, {"Sultan", true}, {"Terrace", true}, {"Cat's Cradle", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    select(findGame(c.game));
    dealSeeded(5);
    const std::uint64_t before = key();
    pile(table->stockPile)->passes += 1;
    EXPECT_EQ(key() != before, c.apart);
  }
}

// Free cells swapped are one position in Seahaven Towers; Gaps cells never.
TEST_F(SearchStateKey, InterchangeablePilesCompareAsOne) {
  select(findGame("Seahaven Towers (wide)"));
  dealSeeded(3);
  const std::uint64_t before = key();
  int full = -1, empty = -1;
  for (int i = 0; i <= 3; ++i) (pile(i)->count > 0 ? full : empty) = i;
  ASSERT_TRUE(full >= 0 && empty >= 0);
  pile(empty)->push(pile(full)->pop());
  EXPECT_EQ(key(), before);

  select(GapsGame);
  dealSeeded(3);
  const std::uint64_t gaps = key();
  Card* c = pile(1)->pop();
  Card* d = pile(2)->pop();
  pile(1)->push(d);
  pile(2)->push(c);
  EXPECT_NE(key(), gaps);
}

}  // namespace
