#include <gtest/gtest.h>

#include <memory>

#include "cards/card.h"
#include "cards/card_renderer.h"
#include "cards/pile.h"
#include "cards/pile_factory.h"
#include "engine/card_table.h"
#include "platform/headless_window.h"

namespace {

// A pile emptied in the same refresh as another pile's change must still
// uncover the lower pile it lay on (as Pyramid cells and Gaps cells do).
class RedrawTest : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override {
    setMainWindow(&window);
    table = std::make_unique<CardTable>(1, 64);
    cardTable = table.get();
    table->relayout(640, 521);
    table->renderer->prepare(table->cardWidth, table->cardHeight, 55);
  }
  void TearDown() override {
    for (int i = 0; i < table->pileCount; ++i)
      while (table->pile(i)->pop()) {
      }
    cardTable = nullptr;
    table.reset();
    setMainWindow(nullptr);
  }
  Pile* add(char letter, int x, int y, int level) {
    Pile* p = makePile(letter, x, y);
    p->level = level;
    table->addPile(p);
    return p;
  }
  HeadlessWindow window{640, 480};
  std::unique_ptr<CardTable> table;
  Card lowCard{5, 1}, highCard{7, 0}, other{1, 2}, more{2, 2};
};

TEST_P(RedrawTest, EmptiedUpperPileUncoversTheLowerOne) {
  Pile* other0 = add('P', 400, 100, 0);  // drawn first in the pass
  Pile* low = add('P', 100, 100, 0);
  Pile* high = add(GetParam(), 120, 120, 1);
  other0->push(&other);
  low->push(&lowCard);
  high->push(&highCard);
  table->computeOverlaps();
  table->redrawAll();
  Canvas& bb = table->backBuffer.canvas();

  high->pop();
  other0->push(&more);
  table->refresh();
  EXPECT_NE(bb.pixel(125, 160), TableGreen) << "the lower card stays cut";
  EXPECT_EQ(bb.pixel(table->cardWidth + 115, table->cardHeight + 115), TableGreen);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RedrawTest, ::testing::Values('P', 'W'));

}  // namespace
