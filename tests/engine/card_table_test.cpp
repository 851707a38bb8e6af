/*
 * Checks the table's own bookkeeping and drawing with FakePile objects instead of a real game.
 * add() gives the table a pile with a rectangle, a level and a colour; computeOverlaps() then
 * links piles of different levels that touch, and propagateDirty() and refresh() follow those
 * links upwards to find what must be redrawn. Each fake pile logs its redraws, so tests can tell
 * which piles were painted and how. The score, paint and relayout tests read pixels or bitmap
 * sizes directly.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "cards/card.h"
#include "engine/card_table.h"
#include "platform/headless_window.h"
#include "support/fake_pile.h"

namespace {

class CardTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setMainWindow(&window);
    table = std::make_unique<CardTable>(1, 64);
    cardTable = table.get();
    // The table gets 521 - 41 = 480 rows here, so its back buffer covers the 640 by 480 headless
    // window.
    table->relayout(640, 521);
  }
  void TearDown() override {
    cardTable = nullptr;
    table.reset();
    setMainWindow(nullptr);
  }
  // The new pile is handed to the table and no test deletes it; the returned pointer serves only
  // to inspect it while the table lives.
  FakePile* add(TRect area, int level, TColor colour = 0x0000FF) {
    auto* p = new FakePile(area, level, colour);
    table->addPile(p);
    return p;
  }
  // The cast holds because the tests here put nothing but FakePile objects into the table.
  FakePile* at(int i) { return static_cast<FakePile*>(table->pile(i)); }

  HeadlessWindow window{640, 480};
  std::unique_ptr<CardTable> table;
};

TEST_F(CardTableTest, StartsAsTheFreshTable) {
  EXPECT_EQ(table->gameIndex, -1);
  EXPECT_EQ(table->backDesign, 55);
  EXPECT_TRUE(table->autoMoveOn);
  EXPECT_TRUE(table->askName);
  EXPECT_EQ(table->player, 0);
  EXPECT_EQ(table->deck, table->oneDeck);
  EXPECT_EQ(table->pile(0), nullptr);
  EXPECT_FALSE(table->selectGame(42));
  EXPECT_FALSE(table->selectGame(-2));
  EXPECT_EQ(table->gameIndex, -1);
}

TEST_F(CardTableTest, AddPileSortsDrawOrderByLevelKeepingIndexOrder) {
  const int levels[] = {2, 0, 1, 0, 2};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(table->addPile(new FakePile({0, 0, 10, 10}, levels[i])), i);
  // Level 0 holds indexes 1 and 3, level 1 holds 2, and level 2 holds 0 and 4. Within a level the
  // lower index is drawn first.
  const int expected[] = {1, 3, 2, 0, 4};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(table->drawOrder[static_cast<size_t>(i)]->index, expected[i]) << i;
  EXPECT_EQ(table->pile(5), nullptr);
}

TEST_F(CardTableTest, OverlapsLinkOnlyAcrossLevelsEdgesIncluded) {
  FakePile* low = add({0, 0, 50, 50}, 0);
  FakePile* sameLevel = add({10, 10, 60, 60}, 0);    // overlaps, same level
  FakePile* touching = add({50, 50, 80, 80}, 1);      // touches low's corner
  FakePile* apart = add({200, 200, 250, 250}, 2);     // overlaps nothing
  FakePile* hidden = add({0, 0, 50, 50}, 3);
  // This pile has the same rectangle as low and a higher level, so only its Hidden display can
  // keep it out of the links.
  hidden->display = Hidden;
  table->computeOverlaps();
  EXPECT_FALSE(low->above.contains(sameLevel->index));
  EXPECT_FALSE(sameLevel->below.contains(low->index));
  EXPECT_TRUE(low->above.contains(touching->index));
  EXPECT_TRUE(touching->below.contains(low->index));
  EXPECT_TRUE(sameLevel->above.contains(touching->index));
  EXPECT_EQ(apart->above.count() + apart->below.count(), 0);
  EXPECT_EQ(hidden->above.count() + hidden->below.count(), 0);
  EXPECT_FALSE(low->above.contains(hidden->index));
}

TEST_F(CardTableTest, AddOverlapsAddsNewLinksOnce) {
  FakePile* low = add({0, 0, 50, 50}, 0);
  FakePile* high = add({100, 0, 150, 50}, 1);
  table->computeOverlaps();
  EXPECT_EQ(low->above.count(), 0);
  // The move brings the left edge from 100 to 40, inside low's range of 0 to 50. The three calls
  // that follow, two for the moved pile and one from the other side, must still leave a single
  // link in each list.
  high->moveTo({40, 0, 90, 50});
  table->addOverlaps(high);
  table->addOverlaps(high);
  table->addOverlaps(low);
  EXPECT_EQ(low->above.count(), 1);
  EXPECT_EQ(high->below.count(), 1);
  EXPECT_TRUE(low->above.contains(high->index));
}

TEST_F(CardTableTest, PropagateDirtySpreadsAlongAboveLists) {
  FakePile* a = add({0, 0, 50, 50}, 0);
  FakePile* b = add({40, 0, 90, 50}, 1);
  FakePile* c = add({80, 0, 130, 50}, 2);
  FakePile* d = add({300, 0, 350, 50}, 3);
  table->computeOverlaps();
  // The flags are cleared first so that the mark on pile a is the only one the spread can start
  // from.
  for (int i = 0; i < 4; ++i) at(i)->changed = 0;
  a->changed = 1;
  table->propagateDirty();
  EXPECT_TRUE(b->changed);
  EXPECT_TRUE(c->changed);  // reached through b, not directly
  EXPECT_FALSE(d->changed);
  EXPECT_FALSE(table->markAbove(a->above));  // already marked
}

TEST_F(CardTableTest, RefreshRedrawsChangedPilesAndThoseAbove) {
  FakePile* a = add({0, 0, 50, 50}, 0);
  FakePile* b = add({40, 0, 90, 50}, 1);
  FakePile* c = add({300, 0, 350, 50}, 0);
  table->computeOverlaps();
  table->redrawAll();
  // redrawAll() has written to the logs as well; emptying them leaves only what refresh() does.
  for (int i = 0; i < 3; ++i) at(i)->log.clear();
  const int before = window.invalidations;
  a->dirty = 1;
  a->changed = 1;
  table->refresh();
  // Pile a is dirty as well as changed and logs true. Pile b is only reached through its overlap
  // at x 40 to 50 and logs false.
  EXPECT_EQ(a->log, std::vector<bool>{true});
  EXPECT_EQ(b->log, std::vector<bool>{false});  // lies above the changed pile
  EXPECT_TRUE(c->log.empty());
  EXPECT_GT(window.invalidations, before);
}

TEST_F(CardTableTest, RedrawAllPaintsEveryPileFromScratchOnGreen) {
  FakePile* a = add({10, 10, 30, 30}, 1, 0x0000FF);
  FakePile* b = add({20, 20, 40, 40}, 0, 0xFF0000);
  // Leftover drawing state: a redraw from scratch must not rely on the five cards counted as
  // drawn, nor skip the pile because it is not dirty.
  a->drawnCount = 5;
  a->dirty = 0;
  table->redrawAll();
  EXPECT_EQ(a->log, std::vector<bool>{false});
  EXPECT_EQ(b->log, std::vector<bool>{false});
  EXPECT_EQ(a->drawnCount, 0);
  Canvas& bb = table->backBuffer.canvas();
  EXPECT_EQ(bb.pixel(5, 5), TableGreen);
  // Both piles cover (25, 25). Pile a was added first but has level 1, so it is painted after b.
  EXPECT_EQ(bb.pixel(25, 25), 0x0000FFu);  // the higher level lies on top
  EXPECT_EQ(bb.pixel(35, 35), 0xFF0000u);
}

TEST_F(CardTableTest, DrawScoreErasesItsBoxAndWritesTheScore) {
  table->scoreX = 100;
  table->scoreY = 200;
  table->scoreRect = {100, 200, 200, 230};
  Canvas& bb = table->backBuffer.canvas();
  bb.brushColor = 0xFF0000;
  // The fill reaches 10 pixels past the box on each side. Inside the box this colour must vanish,
  // while outside it must survive, which catches erasing too little as well as too much.
  bb.fillRect({90, 190, 210, 240});
  table->score = 88;
  table->drawScore(bb);
  int dark = 0;
  for (int y = 200; y < 230; ++y)
    for (int x = 100; x < 200; ++x) {
      const TColor p = bb.pixel(x, y);
      EXPECT_NE(p, 0xFF0000u) << x << "," << y;
      if (p != TableGreen) ++dark;
    }
  EXPECT_GT(dark, 20);  // the text is there
  EXPECT_EQ(bb.pixel(95, 195), 0xFF0000u);
  EXPECT_EQ(bb.pixel(205, 235), 0xFF0000u);
}

// A number wider than the box (the box is the layout's, the text the font's)
// must not leave the old number's last digit under the new one.
TEST_F(CardTableTest, ANumberRunningPastTheScoreBoxLeavesNothingBehind) {
  table->scoreX = 100;
  table->scoreY = 200;
  table->scoreRect = {100, 200, 150, 230};
  Canvas& bb = table->backBuffer.canvas();
  // Draws the given scores one after another on a clean strip and returns the pixels of the last
  // state. scoreInk is emptied so that an earlier run cannot affect this one, and the strip read
  // back runs to x 300, well past the box edge at 150, to catch leftovers there.
  auto drawn = [&](std::initializer_list<int> scores) {
    bb.brushColor = TableGreen;
    bb.fillRect({0, 190, 640, 240});
    table->scoreInk = {};
    for (int s : scores) {
      table->score = s;
      table->drawScore(bb);
    }
    std::vector<TColor> row;
    for (int y = 200; y < 230; ++y)
      for (int x = 100; x < 300; ++x) row.push_back(bb.pixel(x, y));
    return row;
  };
  const std::vector<TColor> fresh = drawn({52});
  EXPECT_GT(table->scoreInk.right, table->scoreRect.right);  // the fixture shows the fault
  // 51 differs from 52 in its last digit, the part that runs past the box; -1051 is longer still,
  // so its tail must go too.
  EXPECT_EQ(drawn({51, 52}), fresh);
  EXPECT_EQ(drawn({-1051, 52}), fresh);
}

TEST_F(CardTableTest, PaintCopiesTheBackBuffer) {
  add({10, 10, 60, 60}, 0, 0x00FFFF);
  table->redrawAll();
  // The window starts black, so both colours checked below can only have come from the back
  // buffer.
  window.front.canvas().brushColor = clBlack;
  window.front.canvas().fillRect({0, 0, 640, 480});
  table->paint(window.front.canvas());
  EXPECT_EQ(window.front.canvas().pixel(30, 30), 0x00FFFFu);
  EXPECT_EQ(window.front.canvas().pixel(300, 300), TableGreen);
}

TEST_F(CardTableTest, RelayoutSizesTheBitmaps) {
  table->relayout(700, 541);
  EXPECT_EQ(table->backBuffer.width(), 700);
  // 541 - 41 = 500 rows. The row strip is as wide as the table and one card high; the column strip
  // is one card wide and as high as the table.
  EXPECT_EQ(table->backBuffer.height(), 500);
  EXPECT_EQ(table->rowStrip.width(), 700);
  EXPECT_EQ(table->rowStrip.height(), table->cardHeight);
  EXPECT_EQ(table->columnStrip.width(), table->cardWidth);
  EXPECT_EQ(table->columnStrip.height(), 500);
  EXPECT_EQ(table->columnScratch.height(), 500);
  EXPECT_EQ(table->rowScratch.width(), 700);
}

TEST_F(CardTableTest, BusyRanges) {
  add({0, 0, 10, 10}, 0);
  add({0, 0, 10, 10}, 0);
  add({0, 0, 10, 10}, 0);
  at(1)->busy = 2;
  EXPECT_TRUE(table->allIdle(0, 0));
  // Both ends of a range count: 0 to 2 takes in the busy pile 1, while 0 to 0 and 2 to 2 stop
  // short of it.
  EXPECT_FALSE(table->allIdle(0, 2));
  EXPECT_TRUE(table->anyBusy(1, 1));
  EXPECT_TRUE(table->allIdle(2, 2));
}

TEST_F(CardTableTest, ResetClearsPerDealState) {
  FakePile* a = add({0, 0, 50, 50}, 0);
  add({40, 0, 90, 50}, 1);
  table->computeOverlaps();
  table->touched = true;
  table->endAnnounced = true;
  table->turnCount = 3;
  table->reset();
  EXPECT_FALSE(table->touched);
  EXPECT_FALSE(table->endAnnounced);
  // The turn count restarts at 1, not 0, and the overlap links have to be computed again after a
  // reset.
  EXPECT_EQ(table->turnCount, 1);
  EXPECT_EQ(a->above.count(), 0);
}

}  // namespace
