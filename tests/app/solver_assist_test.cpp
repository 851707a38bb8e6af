#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <memory>

#include "app/main_form.h"
#include "app/solver_assist.h"
#include "app/table_view.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/position_snapshot.h"
#include "games/game_def.h"
#include "persist/stats_store.h"
#include "platform/application.h"
#include "support/main_window.h"

namespace {

// Hint, Demo, the verdict and Winnable Deals Only on the real main window.
class SolverAssistTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    assist = form->findChild<SolverAssist*>();
    ASSERT_NE(assist, nullptr);
  }
  void deal(const char* game, std::uint32_t number) {
    form->GameMenuItems[static_cast<size_t>(findGame(game))]->trigger();
    cardTable->numberDecks(number);
    cardTable->newDeal();
    cardTable->redrawAll();
  }
  bool waitFor(const std::function<bool()>& done, int ms = 60000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QTest::qWait(20);
    return done();
  }
  QLabel* verdictLabel() const { return form->findChild<QLabel*>("VerdictLbl"); }
  GameStats stats() const { return statsStore->record(cardTable->player, cardTable->gameIndex); }

  SolverAssist* assist = nullptr;
};

TEST_F(SolverAssistTest, MenusHoldHintDemoAndWinnableDealsOnly) {
  QAction* hint = form->findItem("HintMItm");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), "&Hint");
  EXPECT_EQ(hint->shortcut(), QKeySequence(Qt::Key_H));
  ASSERT_NE(form->findItem("DemoMItm"), nullptr);
  EXPECT_EQ(form->findItem("DemoMItm")->text(), "&Demo");
  QAction* winnable = form->findItem("WinnableMItm");
  ASSERT_NE(winnable, nullptr);
  EXPECT_EQ(winnable->text(), "&Winnable Deals Only");
  EXPECT_FALSE(winnable->isChecked());
  winnable->trigger();
  EXPECT_TRUE(winnable->isChecked());
  EXPECT_TRUE(cardTable->winnableOnly);
}

// The verdict beside the score follows the position: thinking while the
// search runs, then what it found; after a move, the same again.
TEST_F(SolverAssistTest, TheVerdictFollowsEveryMove) {
  deal("Cat's Cradle", 1);
  ASSERT_TRUE(waitFor([&] { return assist->verdict() == "Can be won"; })) << assist->verdict().toStdString();
  // At the menu bar's right end, off the table, so drags and flights never
  // repaint it.
  EXPECT_TRUE(verdictLabel()->isVisible());
  EXPECT_EQ(form->menuBar()->cornerWidget(Qt::TopRightCorner), verdictLabel());
  EXPECT_EQ(verdictLabel()->text(), "Can be won");
  EXPECT_TRUE(waitFor([&] { return !assist->watching(); })) << "an idle table keeps the verdict awake";
  deal("Auld Lang Syne", 1);
  ASSERT_TRUE(waitFor([&] { return assist->verdict() == "Cannot be won from here"; }))
      << assist->verdict().toStdString();
}

// A hint outlines a move and moves nothing; with no move at all it says so.
TEST_F(SolverAssistTest, HintShowsAMoveAndChangesNothing) {
  deal("Seahaven Towers (wide)", 4);
  const std::string before = writeSnapshot(*cardTable);
  const int undo = cardTable->history->undoCount;
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::keyClick(form.get(), Qt::Key_H);
  QWidget* outline = nullptr;
  for (QWidget* w : form->tableView()->findChildren<QWidget*>())
    if (w != verdictLabel() && w->isVisible()) outline = w;
  ASSERT_NE(outline, nullptr) << "no outline shown";
  EXPECT_EQ(writeSnapshot(*cardTable), before);
  EXPECT_EQ(cardTable->history->undoCount, undo);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(waitFor([&] { return !outline->isVisible(); }, 5000));

  // Golf with the stock used up and no card one rank from the King on the waste.
  deal("Golf", 1);
  std::string stuck = writeSnapshot(*cardTable);
  stuck = stuck.substr(0, stuck.find("pile 0")) +
          "pile 0 0 13\npile 1 0 13 KS\npile 2 0 13 5C\npile 3 0 13 5D\npile 4 0 13 5H\n"
          "pile 5 0 13 5S\npile 6 0 13 7C\npile 7 0 13 7D\npile 8 0 13 7H\nend\n";
  std::string error;
  ASSERT_TRUE(readSnapshot(*cardTable, stuck, error)) << error;
  form->findItem("HintMItm")->trigger();
  EXPECT_EQ(messages, std::vector<std::string>{"No moves left."});
}

// The demo plays the solution as ordinary moves to the win, announced and
// counted once; a key press stops it at once.
TEST_F(SolverAssistTest, DemoPlaysToTheWinAndStopsOnAKey) {
  deal("Cat's Cradle", 2);
  ASSERT_TRUE(waitFor([&] { return assist->verdict() == "Can be won"; }));
  const GameStats before = stats();
  form->findItem("DemoMItm")->trigger();
  ASSERT_TRUE(waitFor([&] { return !assist->demoRunning(); }));
  EXPECT_EQ(cardTable->callIsWon(), 1);
  EXPECT_EQ(messages, std::vector<std::string>{"You win."});
  EXPECT_EQ(stats().won, before.won + 1);
  EXPECT_GT(cardTable->history->undoCount, 0);

  deal("Cat's Cradle", 3);
  ASSERT_TRUE(waitFor([&] { return assist->verdict() == "Can be won"; }));
  form->findItem("DemoMItm")->trigger();
  ASSERT_TRUE(waitFor([&] { return cardTable->history->undoCount >= 2; }));
  QTest::keyClick(form->tableView(), Qt::Key_Space);
  EXPECT_FALSE(assist->demoRunning());
  while (cardTable->animating) form->TimerTimer();
  const int stopped = cardTable->history->undoCount;
  QTest::qWait(500);
  EXPECT_EQ(cardTable->history->undoCount, stopped);
}

// New Game with the option on deals a deal the solver has proven winnable
// and counts one deal played, however many it passed over.
TEST_F(SolverAssistTest, WinnableDealsOnlyDealsAProvenDealCountedOnce) {
  form->GameMenuItems[static_cast<size_t>(findGame("Cat's Cradle"))]->trigger();
  form->findItem("WinnableMItm")->trigger();
  cardTable->touched = true;  // the deal left behind stays counted
  const GameStats before = stats();
  form->findItem("NewMItm")->trigger();
  EXPECT_EQ(stats().played, before.played + 1);
  SolveBudget budget;
  EXPECT_EQ(solvePosition(writeSnapshot(*cardTable), true, budget).verdict, Verdict::Won);
  EXPECT_FALSE(cardTable->touched);
}

}  // namespace
