#include <gtest/gtest.h>

#include <random>

#include "engine/history.h"
#include "games/clicks_special.h"
#include "games/special_click_table.h"

namespace {

using namespace click_test;

struct GameRule {
  int game;
  Move* (*rule)(Card*);
};

const GameRule gameRules[] = {
    {AccordionGame, clickAccordion},   {CatsCradleGame, clickCatsCradle}, {GapsTable, clickGaps},
    {InterregnumGame, clickInterregnum}, {PolyandryGame, clickPolyandry}, {PyramidTable, clickPyramid},
    {TerraceGame, clickTerrace},
};

class SpecialClickReplay : public SpecialClickTable {
 protected:
  // Gaps sets its score on every click, moved or not; everything else counts.
  TableState comparable() const {
    TableState s = state();
    if (table->gameIndex == GapsTable) s.score = 0;
    return s;
  }
};

// On real deals clicked at random: a refused click changes nothing, and one
// undo through the table takes back exactly what the chain did, one redo
// does it again (the Gaps redeal is the one step meant to stay).
TEST_F(SpecialClickReplay, EveryChainUndoesThroughTheTable) {
  for (const GameRule& g : gameRules) {
    SCOPED_TRACE(testing::Message() << "game " << g.game);
    fresh(g.game);
    dealSeeded(9100 + static_cast<unsigned>(g.game));
    int total = cardsOnTable();
    std::mt19937 random(static_cast<unsigned>(g.game));
    int accepted = 0;
    for (int round = 0; round < 600; ++round) {
      Pile* p = pile(static_cast<int>(random() % static_cast<unsigned>(table->pileCount)));
      Card* clicked = nullptr;
      if (p->count > 0)
        clicked = random() % 4 != 0 ? p->cards[p->count - 1] : p->cards[random() % static_cast<unsigned>(p->count)];
      else if (p->dragMode & EmptyCard)
        clicked = emptyOf(p->index);
      if (!clicked) continue;

      const bool gapsRedeal = g.game == GapsTable && clicked == gapCard;
      const TableState before = comparable();
      ChainPtr chain(g.rule(clicked));
      if (g.game == GapsTable) {
        ASSERT_EQ(table->score, gapsRunTotal());
      }
      if (!chain) {
        ASSERT_EQ(comparable(), before) << "a refused click changed the table, round " << round;
        continue;
      }
      ++accepted;
      ASSERT_EQ(cardsOnTable(), gapsRedeal ? total - 1 : total) << "round " << round;
      if (gapsRedeal) {
        ASSERT_EQ(table->history->undoCount, 0);
        total = cardsOnTable();
        continue;
      }
      const TableState after = comparable();
      ASSERT_TRUE(table->history->push(chain.release()));
      table->undo();
      ASSERT_EQ(comparable(), before) << "undo, round " << round;
      table->redo();
      ASSERT_EQ(comparable(), after) << "redo, round " << round;
    }
    EXPECT_GT(accepted, 0);
  }
}

}  // namespace
