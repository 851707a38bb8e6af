#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <unordered_set>
#include <vector>

#include "app/main_form.h"
#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "engine/solver/forced_moves.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/solver.h"
#include "engine/solver/waste_piles.h"
#include "engine/solver/waste_play_out.h"
#include "games/game_def.h"
#include "support/main_window.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"
#include "support/solved_deals.h"

namespace {

using namespace hand;

// Both games: 0 the stock, 1 the turned card, 2..5 the waste piles, 6..9
// the foundations.
constexpr int Stock = 0, Turned = 1, FirstPile = 2, FirstFoundation = 6;

class WastePiles : public PlayedTable {
 protected:
  void layOut(int game, const std::vector<PileCards>& piles) {
    selectEmpty(game);
    table->relayout(640, 521);
    for (const PileCards& p : piles) lay(p.pile, p.cards);
  }
  // Each foundation built `height` cards high in a suit of its own, the
  // cards still out laid at random over the stock, the turned card and the
  // waste piles.
  void layRandom(int game, const std::vector<int>& heights, std::mt19937& random) {
    selectEmpty(game);
    table->relayout(640, 521);
    std::vector<CardSpec> out;
    for (int f = 0; f < 4; ++f)
      for (int j = 0; j < 13; ++j) {
        // Sir Tommy builds up from the Ace; Calculation's foundation k from
        // rank k by k.
        const int rank = game == findGame("Sir Tommy") ? j : (f + (f + 1) * j) % 13;
        if (j < heights[static_cast<std::size_t>(f)]) lay(FirstFoundation + f, {{rank, f}});
        else out.push_back({rank, f});
      }
    std::shuffle(out.begin(), out.end(), random);
    bool turned = false;
    for (const CardSpec& c : out) {
      const int where = static_cast<int>(random() % 6);
      if (where == 5 && !turned) turned = true, lay(Turned, {c});
      else lay(where >= 4 ? Stock : FirstPile + where, {c});
    }
  }
};

// A card goes home alone only where it has no other foundation to wait for:
// in Sir Tommy onto the lowest foundation, in Calculation where no other
// foundation still takes its rank.
TEST_F(WastePiles, ACardGoesHomeAloneOnlyWhereNoOtherFoundationWaits) {
  const int tommy = findGame("Sir Tommy"), calculation = findGame("Calculation");
  const struct {
    const char* why;
    int game;
    std::vector<PileCards> piles;
    bool alone;
  } cases[] = {
      {"Sir Tommy: a Two onto the lowest foundation", tommy,
       {{6, {{Ace, Clubs}}}, {7, {{Ace, Hearts}}}, {8, {{Ace, Spades}, {Two, Spades}}}, {9, {{Ace, Diamonds}}},
        {2, {{King, Clubs}, {Two, Hearts}}}, {0, {{Nine, Clubs}}}},
       true},
      {"Sir Tommy: a Three while an empty foundation lies lower", tommy,
       {{6, {{Ace, Clubs}, {Two, Clubs}}}, {2, {{Three, Hearts}}}, {0, {{Nine, Clubs}}}},
       false},
      {"Sir Tommy: an Ace with a foundation empty", tommy, {{Turned, {{Ace, Hearts}}}, {0, {{Nine, Clubs}}}}, true},
      {"Calculation: a Two the first foundation alone still takes", calculation,
       {{6, {{Ace, Spades}}}, {7, {{Two, Spades}}},
        {8, {{Three, Spades}, {Six, Spades}, {Nine, Spades}, {Queen, Spades}, {Two, Clubs}}},
        {9, {{Four, Spades}, {Eight, Spades}, {Queen, Clubs}, {Three, Clubs}, {Seven, Clubs}, {Jack, Clubs},
             {Two, Diamonds}}},
        {2, {{Two, Hearts}}}, {0, {{Nine, Clubs}}}},
       true},
      {"Calculation: a Two the third foundation takes next as well", calculation,
       {{6, {{Ace, Spades}}}, {7, {{Two, Spades}}}, {8, {{Three, Spades}, {Six, Spades}, {Nine, Spades}, {Queen, Spades}}},
        {9, {{Four, Spades}}}, {2, {{Two, Hearts}}}, {0, {{Nine, Clubs}}}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    layOut(c.game, c.piles);
    CardPool pool(*table);
    const std::vector<PositionMove> all = listAllMoves(*table, pool);
    EXPECT_EQ(wastePilesForcedMove(*table, all) >= 0, c.alone);
  }
}

// Small positions searched through every move and through only those kept
// come out the same, in both games; and some of them take a move alone.
TEST_F(WastePiles, MovesTakenAloneNeverLoseAWin) {
  for (const char* name : {"Sir Tommy", "Calculation"}) {
    SCOPED_TRACE(name);
    const int game = findGame(name);
    std::mt19937 random(7);
    int alone = 0, won = 0;
    for (int round = 0; round < 60; ++round) {
      std::vector<int> heights(4);
      for (int& h : heights) h = 9 + static_cast<int>(random() % 5);
      layRandom(game, heights, random);
      CardPool pool(*table);
      if (listMoves(*table, pool).size() < listAllMoves(*table, pool).size()) ++alone;
      std::unordered_set<std::uint64_t> seenAll, seenKept;
      const SearchState start = SearchState::capture(*table);
      const bool every = winnable(*table, pool, seenAll, listAllMoves);
      start.restore(*table, pool);
      const bool kept = winnable(*table, pool, seenKept);
      start.restore(*table, pool);
      EXPECT_EQ(kept, every) << "round " << round;
      won += every ? 1 : 0;
    }
    EXPECT_GT(alone, 0);
    EXPECT_GT(won, 0);
    EXPECT_LT(won, 60);
  }
}

// Cards above one needed sooner are counted once each, whatever lies
// between; a pile in order counts nothing.
TEST_F(WastePiles, BuriedCardsAreThoseAboveOneNeededSooner) {
  const int tommy = findGame("Sir Tommy");
  const struct {
    const char* what;
    std::vector<PileCards> piles;
    int buried;
  } cases[] = {
      {"highest at the bottom", {{2, {{King, Clubs}, {Nine, Hearts}, {Two, Spades}}}}, 0},
      {"a King on a Two", {{2, {{Two, Clubs}, {King, Hearts}}}}, 1},
      {"a King and a Queen on a Two", {{2, {{Two, Clubs}, {King, Hearts}, {Queen, Hearts}}}}, 2},
      {"equal ranks bury nothing", {{2, {{Five, Clubs}, {Five, Hearts}}}, {3, {{Six, Clubs}}}}, 0},
      {"over two piles", {{2, {{Two, Clubs}, {Three, Hearts}}}, {3, {{Four, Clubs}, {Eight, Clubs}}}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    layOut(tommy, c.piles);
    EXPECT_EQ(buriedWasteCards(tommy, SearchState::capture(*table)), c.buried);
  }
}

// A foundation's cards in one suit from the Ace up to `top`.
std::vector<CardSpec> suitUpTo(int suit, int top) {
  std::vector<CardSpec> cards;
  for (int rank = Ace; rank <= top; ++rank) cards.push_back({rank, suit});
  return cards;
}

// The play-out takes home what fits as it comes and parks the rest so as
// to bury least; it never moves a card the rules would not.
TEST_F(WastePiles, PlayOutParksCardsToBuryLeast) {
  const int tommy = findGame("Sir Tommy");
  const struct {
    const char* what;
    std::vector<PileCards> piles;
    int home;
  } cases[] = {
      // Turned from the top: Three, Two, then the Ace frees both.
      {"parked in order, then all home", {{0, {{Ace, Clubs}, {Two, Clubs}, {Three, Clubs}}}}, 3},
      {"a Two buried under a Three on every pile",
       {{2, {{Two, Clubs}, {Three, Clubs}}}, {3, {{Two, Hearts}, {Three, Hearts}}}, {4, {{Two, Spades}, {Three, Spades}}},
        {5, {{Two, Diamonds}, {Three, Diamonds}}}, {0, {{Ace, Clubs}}}},
       1},
      {"nothing to start a foundation", {{0, {{Two, Clubs}, {Three, Clubs}}}}, 0},
      // The lowest foundation still wants its Jack, buried under a King: a
      // second King waits for that foundation, not the first King's, so it
      // takes the empty pile rather than burying the Jack deeper.
      {"a second King waits for a later foundation",
       {{6, suitUpTo(Clubs, Queen)}, {7, suitUpTo(Hearts, Ten)}, {8, suitUpTo(Spades, Jack)},
        {9, suitUpTo(Diamonds, Jack)}, {2, {{Jack, Hearts}, {King, Clubs}, {King, Spades}}}, {3, {{Queen, Hearts}}},
        {5, {{King, Hearts}}}, {0, {{Queen, Spades}, {Queen, Diamonds}, {King, Diamonds}}}},
       52},
      // The Ten of spades lies under the Queen and King of hearts: parking
      // the Kings where burying least looks best leaves no room for the
      // Jack, while trying each pile for each turned card finds a way home
      // for every card.
      {"a card laid where playing on from it ends best",
       {{6, suitUpTo(Clubs, Jack)}, {7, suitUpTo(Hearts, Jack)}, {8, suitUpTo(Spades, Nine)},
        {9, suitUpTo(Diamonds, Jack)},
        {5, {{King, Clubs}, {Queen, Clubs}, {Ten, Spades}, {Queen, Hearts}, {King, Hearts}}},
        {0, {{Queen, Spades}, {Queen, Diamonds}, {Jack, Spades}, {King, Spades}, {King, Diamonds}}}},
       52},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    layOut(tommy, c.piles);
    EXPECT_EQ(wastePlayOutHome(tommy, SearchState::capture(*table)), c.home);
  }
}

// Deals a minute's search did not win while the play-out laid each card by
// the rule alone: looking ahead from every pile leads the search to a win in
// a few hundred positions, and the moves found win.
TEST(WastePilesDeals, LookAheadLeadsToWins) {
  const struct {
    const char* game;
    std::uint32_t deal;
  } cases[] = {{"Calculation", 13}, {"Sir Tommy", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " deal " << c.deal);
    const std::string position = dealtPosition(findGame(c.game), c.deal);
    SolveBudget budget;
    // The positions bound the search, not a clock a loaded machine slows.
    budget.time = std::chrono::minutes(5);
    budget.positions = 20000;
    const SolveResult result = solvePosition(position, true, budget);
    ASSERT_EQ(result.verdict, Verdict::Won);
    EXPECT_TRUE(replaysToAWin(position, result.moves));
  }
}

// Deals the play-out guides the search through are won, and the moves found
// win on the window's table.
class WastePilesOnTheWindow : public MainWindowTest {};

TEST_F(WastePilesOnTheWindow, SolutionsWinOnTheTable) {
  const struct {
    const char* game;
    std::uint32_t deal;
  } cases[] = {{"Calculation", 4}, {"Calculation", 1}, {"Sir Tommy", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " deal " << c.deal);
    form->GameMenuItems[static_cast<size_t>(findGame(c.game))]->trigger();
    cardTable->numberDecks(c.deal);
    cardTable->newDeal();
    cardTable->redrawAll();
    SolveBudget budget;
    budget.time = std::chrono::seconds(60);
    const SolveResult result = solvePosition(writeSnapshot(*cardTable), cardTable->autoMoveOn, budget);
    ASSERT_EQ(result.verdict, Verdict::Won);
    for (const PlayerAction& a : result.moves) {
      ASSERT_TRUE(playOnScreen(*cardTable, a)) << describe(a, *cardTable);
      for (int i = 0; i < 100000 && cardTable->animating; ++i) form->TimerTimer();
    }
    EXPECT_EQ(cardTable->callIsWon(), 1);
  }
}

}  // namespace
