/*
 * Runs the game, new, restart, undo and redo commands on a main window that is never shown, and
 * checks the play statistics, the menu marks and the dealt cards. A deal counts as played as soon
 * as it is on the table, and leaving it takes the count back unless cardTable->touched is set. The
 * tests set touched and animating by hand in place of real moves and flights.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <memory>
#include <string>

#include "app/main_form.h"
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "games/game_def.h"
#include "persist/stats_store.h"
#include "support/table_text.h"

namespace {

class GameCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { form = std::make_unique<TSolvaneForm>(); }
  void TearDown() override { form.reset(); }
  std::uint32_t played(int game) { return statsStore->record(cardTable->player, game).played; }
  void select(int game) { form->GameMenuItems[static_cast<size_t>(game)]->trigger(); }
  int checkedGames() {
    int n = 0;
    for (QAction* a : form->GameMenuItems) n += a->isChecked();
    return n;
  }
  std::unique_ptr<TSolvaneForm> form;
};

TEST_F(GameCommandsTest, FirstRunStartsPyramidCountedOnce) {
  EXPECT_EQ(cardTable->gameIndex, PyramidGame);
  EXPECT_TRUE(form->GameMenuItems[PyramidGame]->isChecked());
  EXPECT_EQ(checkedGames(), 1);
  EXPECT_TRUE(form->windowTitle().startsWith("Pyramid \u2014 Deal "));
  EXPECT_EQ(played(PyramidGame), 1u);
}

// Each New Game takes back the untouched deal's count and adds one for the new deal, so the total
// stays 1 - 1 + 1 = 1. Once touched is set the old count is kept, and the new deal makes it 1 + 1
// = 2.
TEST_F(GameCommandsTest, UntouchedDealsAreNotCounted) {
  form->NewMItmClick();
  form->NewMItmClick();
  EXPECT_EQ(played(PyramidGame), 1u);
  form->RestartMItmClick();
  EXPECT_EQ(played(PyramidGame), 1u);
  cardTable->touched = true;
  form->NewMItmClick();
  EXPECT_EQ(played(PyramidGame), 2u);
}

TEST_F(GameCommandsTest, SwitchingGamesMovesTheUntouchedCount) {
  const int klondike = 20;
  select(klondike);
  EXPECT_EQ(played(PyramidGame), 0u);
  EXPECT_EQ(played(klondike), 1u);
  EXPECT_TRUE(form->GameMenuItems[klondike]->isChecked());
  EXPECT_EQ(checkedGames(), 1);
  EXPECT_TRUE(form->windowTitle().startsWith("Klondike \u2014 Deal "));
  cardTable->touched = true;
  select(PyramidGame);
  EXPECT_EQ(played(klondike), 1u);
  EXPECT_EQ(played(PyramidGame), 1u);
}

TEST_F(GameCommandsTest, LeavingADealTakesBackOnlyAnUntouchedCount) {
  uncountUntouched();  // what closing the program does first
  EXPECT_EQ(played(PyramidGame), 0u);
  // Counts the deal again after the call above took it back, so the second half starts from 1 and
  // touched has a count to protect.
  countPlayed();
  cardTable->touched = true;
  uncountUntouched();
  EXPECT_EQ(played(PyramidGame), 1u);
}

TEST_F(GameCommandsTest, RestartRepeatsTheDealAndNewGameChangesIt) {
  select(20);
  const std::string first = tableText();
  form->RestartMItmClick();
  EXPECT_EQ(tableText(), first);
  select(20);  // choosing the game in play deals it again
  EXPECT_EQ(tableText(), first);
  EXPECT_TRUE(form->GameMenuItems[20]->isChecked());
  form->NewMItmClick();
  EXPECT_NE(tableText(), first);
}

TEST_F(GameCommandsTest, OnePackGameRepeatsItsDealAfterATwoPackGame) {
  select(20);
  const std::string klondike = tableText();
  select(35);  // Spider, two packs
  EXPECT_EQ(cardTable->deck, cardTable->twoDecks);
  // A new deal of Spider must not change which deal Klondike gets when it comes back.
  form->NewMItmClick();
  select(20);
  EXPECT_EQ(tableText(), klondike);
}

TEST_F(GameCommandsTest, DealingCommandsWaitForFlights) {
  select(20);
  const std::string deal = tableText();
  cardTable->animating = true;
  form->NewMItmClick();
  form->RestartMItmClick();
  select(35);
  form->UndoMItmClick();
  form->RedoMItmClick();
  EXPECT_EQ(cardTable->gameIndex, 20);
  EXPECT_EQ(tableText(), deal);
  // trigger() flips the mark of a checkable action by itself, so a refused switch must also leave
  // the marks right: 20 checked and 35 not.
  EXPECT_TRUE(form->GameMenuItems[20]->isChecked());
  EXPECT_FALSE(form->GameMenuItems[35]->isChecked());
  cardTable->animating = false;
}

}  // namespace
