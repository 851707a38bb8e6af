/*
 * Deals Pyramid into an off-screen window and clicks two cards that do not pair, checking after
 * each click both the stored selection and the frame painted in the back buffer. A new deal must
 * then clear both. The window and the global table pointer are set before the game is chosen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "cards/card.h"
#include "cards/card_renderer.h"
#include "cards/pile.h"
#include "cards/pile_kinds.h"
#include "engine/card_table.h"
#include "games/clicks_special.h"
#include "games/game_def.h"
#include "games/pyramid_selection.h"
#include "platform/headless_window.h"

namespace {

// The first card of a pair shows a frame, so the player sees what was picked.
TEST(PyramidSelection, PickedCardShowsAFrameThatFollowsThePick) {
  HeadlessWindow window{640, 480};
  setMainWindow(&window);
  auto table = std::make_unique<CardTable>(1, 64);
  cardTable = table.get();
  table->relayout(640, 521);
  ASSERT_TRUE(table->selectGame(PyramidGame));
  table->relayout(640, 521);
  table->newDeal();
  table->refresh();

  // Two bottom-row cards that neither are Kings nor make 13 together.
  int first = -1, second = -1;
  // Piles 24 to 30 are the last seven of the tableau's 28. Ranks start at 0, so a King is 12 and a
  // pair worth 13 sums to 11, as Queen 11 and Ace 0 do.
  for (int i = 24; i <= 30 && second < 0; ++i) {
    const Card* c = table->pile(i)->topCard();
    if (c->rank == 12) continue;
    if (first < 0) first = i;
    else if (table->pile(first)->topCard()->rank + c->rank != 11) second = i;
  }
  ASSERT_GE(second, 0);
  Canvas& bb = table->backBuffer.canvas();
  auto framed = [&](int i) {
    const Pile* p = table->pile(i);
    return bb.pixel(p->x + 1, p->y + table->cardHeight / 2) == StackPile::SelectionColour;
  };
  EXPECT_FALSE(framed(first));

  EXPECT_EQ(clickPyramid(table->pile(first)->topCard()), nullptr);
  EXPECT_EQ(pyramidSelection, first);
  EXPECT_TRUE(framed(first));

  EXPECT_EQ(clickPyramid(table->pile(second)->topCard()), nullptr);
  EXPECT_EQ(pyramidSelection, second);
  EXPECT_FALSE(framed(first));
  EXPECT_TRUE(framed(second));

  table->newDeal();
  table->refresh();
  EXPECT_EQ(pyramidSelection, 0);
  EXPECT_FALSE(framed(second));

  // Clear the global before the table it points to is destroyed.
  cardTable = nullptr;
  table.reset();
  setMainWindow(nullptr);
}

}  // namespace
