#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/position_snapshot.h"
#include "engine/solver/search_state.h"
#include "engine/solver/solver.h"
#include "games/game_def.h"
#include "support/played_table.h"
#include "support/solved_deals.h"

namespace {

using namespace hand;

// Klondike's waste and stock searched as one position at every stop of the
// stock's cycle.
class KlondikeTalon : public PlayedTable {
 protected:
  static constexpr int Stock = 0, Waste = 1;

  // Clubs, Diamonds and Hearts home, Spades home up to the Five, the Nine to
  // the King of Spades one to a tableau pile (2..6, piles 7 and 8 empty),
  // and the other Spades in the stock and waste: `talon` in the order they
  // are turned, the first `onWaste` of them turned already.
  void layEndGame(const std::vector<int>& talon, int onWaste) {
    selectEmpty(findGame("Klondike"));
    table->turnCount = 3;
    for (int suit = Clubs; suit <= Hearts; ++suit) layRun(9 + suit, suit, Ace, 13);
    layRun(12, Spades, Ace, 5);
    for (int rank = Nine; rank <= King; ++rank) lay(2 + rank - Nine, {{rank, Spades}});
    layTalon(talon, onWaste);
  }
  void layTalon(const std::vector<int>& talon, int onWaste) {
    for (int i = 0; i < onWaste; ++i) lay(Waste, {{talon[static_cast<size_t>(i)], Spades}});
    for (int i = static_cast<int>(talon.size()) - 1; i >= onWaste; --i)
      lay(Stock, {{talon[static_cast<size_t>(i)], Spades}});
  }
  std::uint64_t key() const { return SearchState::capture(*table).key(table->gameIndex); }
};

TEST_F(KlondikeTalon, OnlyStopsOfTheCycleThatSendNoAceHomeAreOnePosition) {
  const struct {
    const char* what;
    std::vector<int> talon;
    int onWaste, otherOnWaste;
    bool same;
  } cases[] = {
      {"none turned and one turn", {Two, Three, Four, Six, Seven}, 0, 3, true},
      {"one turn and the whole talon", {Two, Three, Four, Six, Seven}, 3, 5, true},
      {"none turned and the whole talon", {Two, Three, Four, Six, Seven}, 0, 5, true},
      {"one card left turned by playing one", {Two, Three, Four, Six, Seven}, 0, 1, false},
      {"two cards turned, off the cycle", {Two, Three, Four, Six, Seven}, 2, 5, false},
      {"four cards turned, off the cycle", {Two, Three, Four, Six, Seven}, 0, 4, false},
      {"an Ace a turn brings up flies home", {Two, Three, Ace, Six, Seven}, 0, 5, false},
      {"an Ace on top of the waste", {Two, Three, Ace, Six, Seven}, 3, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    selectEmpty(findGame("Klondike"));
    table->turnCount = 3;
    layTalon(c.talon, c.onWaste);
    const std::uint64_t one = key();
    selectEmpty(findGame("Klondike"));
    table->turnCount = 3;
    layTalon(c.talon, c.otherOnWaste);
    EXPECT_EQ(key() == one, c.same);
  }
}

// The Six of Spades must come up on the waste for the end game to be won:
// a stop of the cycle other than the one met must still be played from,
// and a card only the start's own place shows must not be lost with it.
TEST_F(KlondikeTalon, EndGamesAreDecidedByTheCardsTheStockCanBringUp) {
  const struct {
    const char* what;
    std::vector<int> talon;
    int onWaste;
    Verdict verdict;
  } cases[] = {
      {"the Six at the first turn's stop", {Eight, Seven, Six}, 0, Verdict::Won},
      {"the Six at the first turn's stop, the Eight and Seven after", {Eight, Seven, Six}, 3, Verdict::Won},
      {"the Six under the first turn's stop, none turned", {Eight, Six, Seven}, 0, Verdict::Lost},
      {"the Six under the first turn's stop, all turned", {Eight, Six, Seven}, 3, Verdict::Lost},
      {"the Six never on top again after one card turned", {Eight, Six, Seven}, 1, Verdict::Lost},
      {"the Six on top of the waste off the cycle", {Eight, Six, Seven}, 2, Verdict::Won},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    layEndGame(c.talon, c.onWaste);
    const std::string position = writeSnapshot(*table);
    SolveBudget budget;
    budget.time = std::chrono::seconds(60);
    const SolveResult result = solvePosition(position, true, budget);
    EXPECT_EQ(result.verdict, c.verdict);
    if (result.verdict != Verdict::Won) continue;
    EXPECT_TRUE(replaysToAWin(position, result.moves));
    for (const PlayerAction& a : result.moves) EXPECT_EQ(a.turnsFirst, 0) << "handed on as one move";
  }
}

// Whole deals, won through the stock's turned cards, replay to a win one
// click at a time.
TEST(KlondikeTalonDeals, WonDealsReplayToAWin) {
  const int game = findGame("Klondike");
  for (const std::uint32_t deal : {2u, 4u}) {
    SCOPED_TRACE(deal);
    const std::string position = dealtPosition(game, deal);
    SolveBudget budget;
    budget.time = std::chrono::seconds(120);
    const SolveResult result = solvePosition(position, true, budget);
    ASSERT_EQ(result.verdict, Verdict::Won);
    EXPECT_TRUE(replaysToAWin(position, result.moves));
  }
}

}  // namespace
