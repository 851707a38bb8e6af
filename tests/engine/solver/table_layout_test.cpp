#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/solver/table_layout.h"
#include "games/game_def.h"
#include "support/hand_table.h"

namespace {

class TableLayoutTest : public hand::HandTable {
 protected:
  void deal(const char* game, unsigned seed) {
    select(findGame(game));
    dealSeeded(seed);
  }
  // The pile holding the most cards: every place in it is looked at.
  Pile& fullestPile() const {
    Pile* fullest = pile(0);
    for (int i = 1; i < table->pileCount; ++i)
      if (pile(i)->count > fullest->count) fullest = pile(i);
    return *fullest;
  }
};

// Whatever lies differently at any place of a pile, in the pile's own arrays
// or in the card's record of where it lies, the layout sees, and laying it
// again puts the table back as it was.
TEST_F(TableLayoutTest, SeesEveryWayACardLiesDifferently) {
  struct Case {
    const char* what;
    void (*change)(Pile& p, int k);
  };
  static const Case cases[] = {
      {"its face", [](Pile& p, int k) { p.cards[k]->faceDown = p.cards[k]->faceDown ? 0 : 1; }},
      {"its pile", [](Pile& p, int k) { p.cards[k]->pileIndex += 1; }},
      {"its place in the pile", [](Pile& p, int k) { p.cards[k]->indexInPile += 1; }},
      {"its planned pile", [](Pile& p, int k) { p.cards[k]->plannedPile += 1; }},
      {"the card there", [](Pile& p, int k) { std::swap(p.cards[k], p.cards[k == 0 ? 1 : 0]); }},
      {"the card planned there", [](Pile& p, int k) { p.planned[k] = p.planned[k == 0 ? 1 : 0]; }},
  };
  deal("Demon", 7);
  Pile& p = fullestPile();
  ASSERT_GE(p.count, 8);
  for (const Case& c : cases)
    for (int k = 0; k < p.count; ++k) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(k));
      const TableLayout layout(*table);
      ASSERT_TRUE(layout.matches(*table));
      c.change(p, k);
      EXPECT_FALSE(layout.matches(*table));
      layout.putBack(*table);
      EXPECT_TRUE(layout.matches(*table));
    }
}

// One layout taken again and again, over tables larger and smaller than the
// last, holds each table exactly and lays it out again.
TEST_F(TableLayoutTest, ALayoutTakenAgainHoldsTheNewTableAlone) {
  TableLayout layout;
  for (const char* game : {"Golf", "Spider", "Demon", "Golf"}) {
    SCOPED_TRACE(game);
    deal(game, 3);
    layout.take(*table);
    EXPECT_TRUE(layout.matches(*table));
    Pile& p = fullestPile();
    Card* top = p.cards[p.count - 1];
    p.pop();
    EXPECT_FALSE(layout.matches(*table));
    layout.putBack(*table);
    EXPECT_TRUE(layout.matches(*table));
    EXPECT_EQ(p.cards[p.count - 1], top);
  }
}

}  // namespace
