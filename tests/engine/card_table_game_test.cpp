/*
 * Runs a CardTable through real games in a headless window and checks where piles land at a given
 * window size, what a new deal resets and what selecting a game changes. Tests begin with start(),
 * which sizes the table, selects the game, lays it out again and deals. Expected positions come
 * from scaleLayout(), which is given the window height less 41 pixels, so a window 521 pixels high
 * matches the 480-pixel design.
 */
#include <gtest/gtest.h>

#include <memory>

#include "cards/pile.h"
#include "engine/card_table.h"
#include "games/game_def.h"
#include "platform/headless_window.h"

namespace {

constexpr int Klondike = 20, Calculation = 6, Spider = 35;

class CardTableGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setMainWindow(&window);
    table = std::make_unique<CardTable>(1, 64);
    cardTable = table.get();
  }
  // The global table pointer is cleared before the table is destroyed, and the main window is
  // unset last, so neither global is left dangling.
  void TearDown() override {
    cardTable = nullptr;
    table.reset();
    setMainWindow(nullptr);
  }
  void start(int game, int width, int height) {
    table->relayout(width, height);
    // A failed ASSERT leaves only start(); the calling test would carry on.
    ASSERT_TRUE(table->selectGame(game));
    table->relayout(width, height);
    table->newDeal();
    table->refresh();
  }
  HeadlessWindow window{640, 480};
  std::unique_ptr<CardTable> table;
};

TEST_F(CardTableGameTest, DesignWindowLaysTheGameOutAtDesignCoordinates) {
  start(Klondike, 640, 521);
  const GameDef& def = gameDef(Klondike);
  ASSERT_EQ(table->pileCount, def.pileCount);
  const GameLayout design = scaleLayout(Klondike, 640, 480);
  for (int i = 0; i < table->pileCount; ++i) {
    EXPECT_EQ(table->pile(i)->x, design.piles[static_cast<size_t>(i)].x) << i;
    EXPECT_EQ(table->pile(i)->y, design.piles[static_cast<size_t>(i)].y) << i;
  }
  EXPECT_EQ(table->cardWidth, 69);  // Klondike's card size entry 11
  EXPECT_EQ(table->cardHeight, 92);
  EXPECT_EQ(scaledCardSize(12), (CardSize{71, 96}));
  EXPECT_EQ(window.caption, "Klondike");
  EXPECT_EQ(table->helpKeyword, "klondike");
}

TEST_F(CardTableGameTest, OnePixelTallerKeepsXAndScalesY) {
  start(Klondike, 640, 481);
  const GameLayout design = scaleLayout(Klondike, 640, 480);
  for (int i = 0; i < table->pileCount; ++i) {
    EXPECT_EQ(table->pile(i)->x, design.piles[static_cast<size_t>(i)].x) << i;
    // A height of 481 leaves 481 - 41 = 440 rows, so a design y of 120 becomes 120 * 440 / 480 =
    // 110. Integer division drops any fraction, and the order of the operations matters for that.
    EXPECT_EQ(table->pile(i)->y, design.piles[static_cast<size_t>(i)].y * 440 / 480) << i;
  }
}

TEST_F(CardTableGameTest, ResizeMovesPilesAndKeepsTheirCards) {
  start(Klondike, 640, 521);
  const int counts = table->pile(8)->count;
  table->relayout(1280, 1001);
  EXPECT_EQ(table->pile(8)->count, counts);
  EXPECT_EQ(table->pile(2)->x, scaleLayout(Klondike, 1280, 960).piles[2].x);
  EXPECT_EQ(table->backBuffer.width(), 1280);
  EXPECT_EQ(table->backBuffer.height(), 960);
}

TEST_F(CardTableGameTest, SelectingTheGameInPlayKeepsItsPiles) {
  start(Klondike, 640, 521);
  Pile* first = table->pile(0);
  table->pile(2)->passes = 7;  // a marker that a rebuilt pile would lose
  EXPECT_TRUE(table->selectGame(Klondike));
  EXPECT_EQ(table->pile(0), first);
  EXPECT_EQ(table->pile(2)->passes, 7);
}

TEST_F(CardTableGameTest, EachDealStartsFromTheGamesScoreAndDeck) {
  start(Calculation, 640, 521);
  EXPECT_EQ(table->score, 4);
  EXPECT_EQ(table->turnCount, 1);
  // The changed score plays the part of a game in progress; dealing again must bring back 4
  // without the game being selected anew.
  table->score = 30;
  table->newDeal();
  EXPECT_EQ(table->score, 4);
  EXPECT_EQ(table->deck, table->oneDeck);
  ASSERT_TRUE(table->selectGame(Spider));
  EXPECT_EQ(table->deck, table->twoDecks);
  EXPECT_EQ(table->deckCount, 2);
}

TEST_F(CardTableGameTest, InvalidSelectionLeavesTheGameAsItWas) {
  start(Klondike, 640, 521);
  Pile* first = table->pile(0);
  // The refusal has to come before piles, index or caption are touched, because the checks below
  // expect the old game intact.
  EXPECT_FALSE(table->selectGame(42));
  EXPECT_EQ(table->gameIndex, Klondike);
  EXPECT_EQ(table->pile(0), first);
  EXPECT_EQ(window.caption, "Klondike");
}

}  // namespace
