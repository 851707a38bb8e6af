/*
 * Runs the solver on positions taken from the real main window. A test deals a numbered game
 * through the window's menu, writes the table as a snapshot string and hands that to
 * solvePosition, on its own thread or another. The tests then check the verdict, replay the moves
 * on screen, or compare table, history and statistics with what they were before. The fixture's
 * helpers deal, run animations to their end and build time budgets.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "app/main_form.h"
#include "support/main_window.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/position_snapshot.h"
#include "games/game_def.h"
#include "persist/stats_store.h"
#include "platform/application.h"
#include "engine/solver/solver.h"

namespace {

using namespace std::chrono_literals;

// The solver against the real main window and its table.
class SolverTest : public MainWindowTest {
 protected:
  // The menu item picks the game first, then the deal number is set before newDeal, so a given
  // pair names the same deal on each run.
  void deal(int game, std::uint32_t number) {
    form->GameMenuItems[static_cast<size_t>(game)]->trigger();
    cardTable->numberDecks(number);
    cardTable->newDeal();
    cardTable->redrawAll();
  }
  // Ticks the form's timer by hand until nothing moves; the cap of 100000 ticks ends the loop even
  // if an animation never does.
  void settle() {
    for (int i = 0; i < 100000 && cardTable->animating; ++i) form->TimerTimer();
  }
  GameStats stats() const { return statsStore->record(cardTable->player, cardTable->gameIndex); }
  static SolveBudget seconds(int s) {
    SolveBudget b;
    b.time = std::chrono::seconds(s);
    return b;
  }

};

// The winning moves, played on the window's table as ordinary moves, win
// the deal: announced once and counted once.
TEST_F(SolverTest, WinningMovesReplayToAWinOnTheWindowsTable) {
  const struct {
    const char* game;
    std::uint32_t deal;
  } cases[] = {{"Cat's Cradle", 1}, {"Golf", 2}, {"Seahaven Towers (wide)", 4}, {"Gaps", 2},
               {"Interregnum", 1},  {"Sultan", 1},  {"Accordion", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " deal " << c.deal);
    deal(findGame(c.game), c.deal);
    // The window's own auto-move setting goes into the search, so the moves found suit the table
    // they are replayed on.
    const SolveResult result = solvePosition(writeSnapshot(*cardTable), cardTable->autoMoveOn, seconds(60));
    ASSERT_EQ(result.verdict, Verdict::Won);
    ASSERT_FALSE(result.moves.empty());
    // Without this, the win message of the previous case would still be in the list compared
    // below.
    messages.clear();
    // Read after the deal, so the replay alone must account for one more win and no further game
    // played.
    const GameStats before = stats();
    for (const PlayerAction& a : result.moves) {
      ASSERT_TRUE(playOnScreen(*cardTable, a)) << describe(a, *cardTable);
      settle();
    }
    EXPECT_EQ(cardTable->callIsWon(), 1);
    EXPECT_EQ(messages, std::vector<std::string>{"You win."});
    EXPECT_EQ(stats().won, before.won + 1);
    EXPECT_EQ(stats().played, before.played);
    EXPECT_GE(cardTable->history->undoCount, 1);
  }
}

TEST_F(SolverTest, ProvesALostDealAndGivesUpWhenTheBudgetIsSpent) {
  deal(findGame("Demon"), 4);
  EXPECT_EQ(solvePosition(writeSnapshot(*cardTable), true, seconds(60)).verdict, Verdict::Lost);
  deal(findGame("Klondike"), 1);
  SolveBudget tiny;
  tiny.time = 1ms;
  // Unknown is kept apart from Lost: running out of budget proves nothing about the deal.
  EXPECT_EQ(solvePosition(writeSnapshot(*cardTable), true, tiny).verdict, Verdict::Unknown);
  // The time limit goes back up so that the 4096 bytes are what runs out.
  tiny.time = 60s;
  tiny.memoryBytes = 4096;
  EXPECT_EQ(solvePosition(writeSnapshot(*cardTable), true, tiny).verdict, Verdict::Unknown);
}

// A search on another thread while the window's deal is in play leaves the
// window's table, its history and the statistics exactly as they were.
TEST_F(SolverTest, SolvingLeavesTheWindowsTableHistoryAndStatisticsAlone) {
  deal(findGame("Klondike"), 3);
  cardTable->touched = true;
  const std::string before = writeSnapshot(*cardTable);
  const int undo = cardTable->history->undoCount;
  const GameStats statsBefore = stats();
  SolveBudget b;
  b.time = 500ms;
  // The lambda borrows locals by reference; they outlive the job because get() below waits for it.
  auto job = std::async(std::launch::async, [&] { return solvePosition(before, true, b); });
  while (job.wait_for(10ms) != std::future_status::ready) form->TimerTimer();
  // Shows the search did examine positions, so the unchanged state below means something.
  EXPECT_GT(job.get().positions, 0);
  EXPECT_EQ(writeSnapshot(*cardTable), before);
  EXPECT_EQ(cardTable->history->undoCount, undo);
  EXPECT_EQ(stats().won, statsBefore.won);
  EXPECT_EQ(stats().played, statsBefore.played);
  EXPECT_TRUE(messages.empty());
}

TEST_F(SolverTest, StopsWithin50MillisecondsOfBeingCancelled) {
  // Deals none of which is decided within the wait before the cancel.
  const struct {
    const char* game;
    std::uint32_t deal;
  } cases[] = {{"Spider", 1}, {"Pyramid", 103}, {"Curds and Whey", 2}, {"Idiot", 1}};
  for (const auto& [game, number] : cases) {
    SCOPED_TRACE(game);
    deal(findGame(game), number);
    std::atomic<bool> cancel{false};
    const std::string position = writeSnapshot(*cardTable);
    auto job = std::async(std::launch::async, [&] { return solvePosition(position, true, seconds(60), &cancel); });
    std::this_thread::sleep_for(300ms);
    // The clock is read before the flag is set, so the 50 ms cover noticing it, unwinding and
    // handing back the result.
    const auto asked = std::chrono::steady_clock::now();
    cancel = true;
    const SolveResult result = job.get();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 50ms);
    EXPECT_EQ(result.verdict, Verdict::Unknown);
    EXPECT_TRUE(result.cancelled);
  }
}

}  // namespace
