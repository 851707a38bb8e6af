#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "games/game_def.h"
#include "engine/solver/forced_moves.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/solver.h"
#include "support/main_window.h"
#include "support/played_table.h"
#include "support/table_play.h"

namespace {

using namespace hand;

class ForcedMoves : public PlayedTable {
 protected:
  // The game with the cards laid by hand; a card in the stock (pile 0)
  // keeps it from finishing itself.
  void layOut(const char* game, const std::vector<PileCards>& piles) {
    selectEmpty(findGame(game));
    table->relayout(640, 521);
    lay(0, {{Three, Diamonds, true}});
    for (const PileCards& p : piles) lay(p.pile, p.cards);
  }
};

// Klondike's piles: 2..8 the tableau, 9..12 the foundations; Agnes I's
// 1..7 the tableau, 8..11 the foundations, the first one's card the base;
// Demon's 2 the reserve, 3..6 the tableau, 7..10 the foundations;
// Will-o-Wisp's 1 the discard pile, 2..8 the tableau; Spider's 2..11.
TEST_F(ForcedMoves, ASafeCardHomeOrATurnOverIsListedAlone) {
  const struct {
    const char* game;
    const char* why;
    std::vector<PileCards> piles;
    // The lone move's action, or none where every move stays.
    bool alone;
    PlayerAction action;
  } cases[] = {
      {"Klondike", "both black Aces home: nothing can go on the red Two",
       {{9, {{Ace, Clubs}}}, {10, {{Ace, Spades}}}, {11, {{Ace, Hearts}}}, {2, {{Nine, Diamonds}, {Two, Hearts}}},
        {3, {{Five, Clubs}}}},
       true,
       {PlayerAction::Click, 2, 1, -1}},
      {"Klondike", "the Ace of Spades still out could go on the red Two",
       {{9, {{Ace, Clubs}}}, {11, {{Ace, Hearts}}}, {2, {{Nine, Diamonds}, {Two, Hearts}}},
        {3, {{Five, Clubs}, {Ace, Spades, true}, {Jack, Spades}}}},
       false,
       {}},
      {"Klondike", "a face-down top card is turned up before anything else",
       {{9, {{Ace, Clubs}}}, {2, {{Nine, Diamonds}, {Eight, Spades}}}, {3, {{Five, Clubs}}},
        {4, {{Queen, Clubs, true}}}},
       true,
       {PlayerAction::TurnOver, 4, 0, -1}},
      {"Agnes I", "a face-down Six the automatic moves send home at once, both black Fives home",
       {{8, {{Five, Clubs}}}, {9, {{Five, Spades}}}, {1, {{Six, Clubs, true}}}, {2, {{Nine, Hearts}}},
        {3, {{Ten, Diamonds}}}},
       true,
       {PlayerAction::TurnOver, 1, 0, -1}},
      // Home early, the reserve's Three would let the card below it take the
      // next refill, and every later refill one card sooner: a line that
      // parks the Three on an emptied pile keeps a card in hand.
      {"Demon", "the reserve's red Three with both black Twos home stays one move among all",
       {{7, {{Ace, Hearts}, {Two, Hearts}}}, {8, {{Ace, Clubs}, {Two, Clubs}}}, {9, {{Ace, Spades}, {Two, Spades}}},
        {2, {{Nine, Spades, true}, {Three, Hearts}}}, {3, {{Five, Clubs}}}, {4, {{Nine, Diamonds}}}},
       false,
       {}},
      {"Will-o-Wisp", "a face-down top card is turned up before anything else",
       {{2, {{Nine, Diamonds}, {Eight, Spades}}}, {3, {{Five, Clubs}}}, {4, {{Queen, Clubs, true}}}},
       true,
       {PlayerAction::TurnOver, 4, 0, -1}},
      {"Spider", "a face-down top card is turned up before anything else",
       {{2, {{Nine, Diamonds}, {Eight, Spades}}}, {3, {{Five, Clubs}}}, {11, {{Queen, Clubs, true}}}},
       true,
       {PlayerAction::TurnOver, 11, 0, -1}},
      // Reno's 2 the reserve, 3..6 the tableau, 7..10 the foundations.
      {"Reno", "the reserve's face-down top card is turned up before anything else",
       {{2, {{Nine, Spades, true}, {Four, Hearts, true}}}, {3, {{Five, Clubs}}}, {4, {{Nine, Diamonds}}}},
       true,
       {PlayerAction::TurnOver, 2, 1, -1}},
      {"Reno", "with the reserve's top card face up every move stays",
       {{2, {{Nine, Spades, true}, {Four, Hearts}}}, {3, {{Five, Clubs}}}, {4, {{Nine, Diamonds}}}},
       false,
       {}},
      {"Will-o-Wisp", "a face-down card under a face-up one waits",
       {{2, {{Nine, Diamonds}, {Eight, Spades}}}, {3, {{Five, Clubs}}}, {4, {{Queen, Clubs, true}, {Jack, Hearts}}}},
       false,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << ": " << c.why);
    layOut(c.game, c.piles);
    CardPool pool(*table);
    const std::vector<PositionMove> all = listAllMoves(*table, pool);
    const std::vector<PositionMove> kept = listMoves(*table, pool);
    ASSERT_GT(all.size(), 1u);
    if (!c.alone) {
      EXPECT_EQ(kept.size(), all.size());
      continue;
    }
    ASSERT_EQ(kept.size(), 1u);
    const PositionMove& lone = kept.front();
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const PositionMove& m) { return m.key == lone.key; }));
    // The same card or pile acted on, whichever action reaches it first.
    EXPECT_EQ(lone.action.pile, c.action.pile);
    EXPECT_EQ(lone.action.card, c.action.card);
  }
}

// Wherever a game takes a move alone it is one of the complete listing's,
// and in every other game nothing is left out.
TEST_F(ForcedMoves, ALoneMoveIsOneTheCompleteListingHas) {
  for (int game = 0; game < GameCount; ++game) {
    SCOPED_TRACE(gameDef(game).gameName);
    select(game);
    table->relayout(640, 521);
    dealSeeded(300 + static_cast<unsigned>(game));
    std::mt19937 random(static_cast<unsigned>(game));
    for (int step = 0; step < 12; ++step) {
      CardPool pool(*table);
      const std::vector<PositionMove> all = listAllMoves(*table, pool);
      const std::vector<PositionMove> kept = listMoves(*table, pool);
      if (kept.size() != all.size()) {
        ASSERT_TRUE(forcesMoves(game));
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                                [&](const PositionMove& m) { return m.key == kept.front().key; }));
      }
      if (all.empty()) break;
      all[random() % all.size()].after.restore(*table, pool);
    }
  }
}

// Deals whose searches take moves alone (and key interchangeable piles as
// one) are still won, and the moves found win on the window's table.
class ForcedMovesOnTheWindow : public MainWindowTest {};

TEST_F(ForcedMovesOnTheWindow, SolutionsThroughLoneMovesWin) {
  const struct {
    const char* game;
    std::uint32_t deal;
  } cases[] = {{"Klondike", 4}, {"Indian Solvane", 1}, {"Scorpion", 6}, {"Demon", 1}, {"Agnes II", 3}, {"Idiot", 13},
                 {"Will-o-Wisp", 22}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " deal " << c.deal);
    form->GameMenuItems[static_cast<size_t>(findGame(c.game))]->trigger();
    cardTable->numberDecks(c.deal);
    cardTable->newDeal();
    cardTable->redrawAll();
    // Bounded by positions, so a busy machine cannot turn a win into Unknown
    // (Idiot's listing plays its deal out at every position).
    SolveBudget budget;
    budget.time = std::chrono::minutes(15);
    budget.positions = 20000;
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
