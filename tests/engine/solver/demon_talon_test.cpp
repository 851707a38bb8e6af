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

// Demon's waste and stock searched as one position at every turn of the
// talon's circle while the reserve holds cards.
class DemonTalon : public PlayedTable {
 protected:
  static constexpr int Stock = 0, Waste = 1, Reserve = 2, Tableau = 3, Foundation = 7;

  // Clubs, Diamonds and Hearts home from the Ace, Spades home up to the
  // Four; the Nine of Spades in the reserve, the Ten to the King one to a
  // tableau pile, and the Five to the Eight in stock and waste: `talon` in
  // the order they are turned, the first `onWaste` of them turned already.
  // Nothing but the talon's cards can move until the Five goes home.
  void layEndGame(const std::vector<int>& talon, int onWaste) {
    selectEmpty(findGame("Demon"));
    for (int suit = Clubs; suit <= Hearts; ++suit) layRun(Foundation + suit, suit, Ace, 13);
    layRun(Foundation + Spades, Spades, Ace, 4);
    lay(Reserve, {{Nine, Spades}});
    for (int rank = Ten; rank <= King; ++rank) lay(Tableau + rank - Ten, {{rank, Spades}});
    layTalon(talon, onWaste);
  }
  void layTalon(const std::vector<int>& talon, int onWaste) {
    for (int i = 0; i < onWaste; ++i) lay(Waste, {{talon[static_cast<size_t>(i)], Spades}});
    for (int i = static_cast<int>(talon.size()) - 1; i >= onWaste; --i)
      lay(Stock, {{talon[static_cast<size_t>(i)], Spades}});
  }
  std::uint64_t key() const { return SearchState::capture(*table).key(table->gameIndex); }
};

TEST_F(DemonTalon, OnlyTurnsOfTheCircleWithCardsInTheReserveAreOnePosition) {
  const std::vector<int> seven{Two, Three, Four, Five, Six, Seven, Eight};
  const struct {
    const char* what;
    int onWaste, otherOnWaste;
    bool reserveHoldsCards;
    bool same;
  } cases[] = {
      {"the first two turns", 3, 6, true, true},
      {"a turn and the whole talon", 3, 7, true, true},
      {"the last turn short of the whole talon and the whole talon", 6, 7, true, true},
      {"none turned, never come back to", 0, 3, true, false},
      {"one card short of a turn, by a card played", 2, 3, true, false},
      {"one card over a turn", 4, 6, true, false},
      {"the reserve empty: a refill takes the waste's top card", 3, 6, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto lay = [&](int onWaste) {
      selectEmpty(findGame("Demon"));
      layRun(Foundation, Hearts, Ace, 1);
      if (c.reserveHoldsCards) this->lay(Reserve, {{King, Clubs}});
      for (int p = Tableau; p < Foundation; ++p) this->lay(p, {{Queen, p - Tableau}});
      layTalon(seven, onWaste);
      return key();
    };
    const std::uint64_t one = lay(c.onWaste);
    EXPECT_EQ(lay(c.otherOnWaste) == one, c.same);
  }
}

// The Five must come up on top of the waste for the end game to be won: a
// turn of the circle other than the one met must still be played from, and
// a card only the start's own turn shows must not be lost with it.
TEST_F(DemonTalon, EndGamesAreDecidedByTheCardsTheStockCanBringUp) {
  const struct {
    const char* what;
    std::vector<int> talon;
    int onWaste;
    Verdict verdict;
  } cases[] = {
      {"the Five at the other turn", {Eight, Seven, Six, Five}, 3, Verdict::Won},
      {"the Five on top at the whole talon", {Eight, Seven, Six, Five}, 4, Verdict::Won},
      {"the Five at the bottom, a turn shown", {Five, Eight, Seven, Six}, 3, Verdict::Lost},
      {"the Five at the bottom, the whole talon shown", {Five, Eight, Seven, Six}, 4, Verdict::Lost},
      {"the Five on top off the circle", {Five, Eight, Seven, Six}, 1, Verdict::Won},
      {"the Five second, a turn shown", {Eight, Five, Seven, Six}, 3, Verdict::Lost},
      {"the Five second and on top off the circle", {Eight, Five, Seven, Six}, 2, Verdict::Won},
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

}  // namespace
