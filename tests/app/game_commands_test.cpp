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

namespace {

// Every card of the deal, pile by pile, as text: two deals are equal when
// the same cards lie on the same piles in the same order and face.
std::string snapshot() {
  std::string s;
  for (int i = 0; i < cardTable->pileCount; ++i) {
    const Pile* p = cardTable->pile(i);
    s += std::to_string(i) + ":";
    for (int k = 0; k < p->count; ++k) {
      const Card* c = p->cards[k];
      s += std::to_string(c->rank * 4 + c->suit) + (c->faceDown ? "d " : " ");
    }
    s += "|";
  }
  return s;
}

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
  EXPECT_EQ(form->windowTitle().toStdString(), "Pyramid");
  EXPECT_EQ(played(PyramidGame), 1u);
}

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
  EXPECT_EQ(form->windowTitle().toStdString(), "Klondike");
  cardTable->touched = true;
  select(PyramidGame);
  EXPECT_EQ(played(klondike), 1u);
  EXPECT_EQ(played(PyramidGame), 1u);
}

TEST_F(GameCommandsTest, LeavingADealTakesBackOnlyAnUntouchedCount) {
  uncountUntouched();  // what closing the program does first
  EXPECT_EQ(played(PyramidGame), 0u);
  countPlayed();
  cardTable->touched = true;
  uncountUntouched();
  EXPECT_EQ(played(PyramidGame), 1u);
}

TEST_F(GameCommandsTest, RestartRepeatsTheDealAndNewGameChangesIt) {
  select(20);
  const std::string first = snapshot();
  form->RestartMItmClick();
  EXPECT_EQ(snapshot(), first);
  select(20);  // choosing the game in play deals it again
  EXPECT_EQ(snapshot(), first);
  EXPECT_TRUE(form->GameMenuItems[20]->isChecked());
  form->NewMItmClick();
  EXPECT_NE(snapshot(), first);
}

TEST_F(GameCommandsTest, OnePackGameRepeatsItsDealAfterATwoPackGame) {
  select(20);
  const std::string klondike = snapshot();
  select(35);  // Spider, two packs
  EXPECT_EQ(cardTable->deck, cardTable->twoDecks);
  form->NewMItmClick();
  select(20);
  EXPECT_EQ(snapshot(), klondike);
}

TEST_F(GameCommandsTest, DealingCommandsWaitForFlights) {
  select(20);
  const std::string deal = snapshot();
  cardTable->animating = true;
  form->NewMItmClick();
  form->RestartMItmClick();
  select(35);
  form->UndoMItmClick();
  form->RedoMItmClick();
  EXPECT_EQ(cardTable->gameIndex, 20);
  EXPECT_EQ(snapshot(), deal);
  EXPECT_TRUE(form->GameMenuItems[20]->isChecked());
  EXPECT_FALSE(form->GameMenuItems[35]->isChecked());
  cardTable->animating = false;
}

}  // namespace
