#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "engine/drop_highlight.h"
#include "games/game_def.h"
#include "support/hand_table.h"
#include "table_fixture.h"

namespace {

// Everything a drag over the table may not change: the piles with their
// planned contents and counters, every card's place and face, the score,
// the history and the table picture.
struct FullState {
  hand::TableState table;
  std::vector<std::vector<Card*>> planned;
  std::vector<std::vector<int>> places;  // pile, position and planned pile of each card, pile by pile
  int undoCount = 0;
  const Move* undoTop = nullptr;
  const Move* redoTop = nullptr;
  QImage picture;
  bool operator==(const FullState&) const = default;
};

class DropHighlightTest : public hand::HandTable, public ::testing::WithParamInterface<int> {
 protected:
  FullState full(bool withPicture = false) const {
    FullState s;
    s.table = state();
    for (int i = 0; i < table->pileCount; ++i) {
      const Pile* p = pile(i);
      s.planned.emplace_back(p->planned, p->planned + p->plannedCount);
      std::vector<int> places;
      for (int k = 0; k < p->count; ++k)
        places.insert(places.end(), {p->cards[k]->pileIndex, p->cards[k]->indexInPile, p->cards[k]->plannedPile});
      s.places.push_back(places);
    }
    s.undoCount = table->history->undoCount;
    s.undoTop = table->history->undoTop;
    s.redoTop = table->history->redoTop;
    if (withPicture) s.picture = table->backBuffer.image();
    return s;
  }
  static bool draggable(const Pile* p) {
    return p->count > 0 && !(p->dragMode & ClickOnly) && (p->dragMode & (DragTop | DragRun)) &&
           !p->cards[p->count - 1]->faceDown;
  }
};

// Every game, every face-up top card dragged over every other pile: the
// outline shows exactly where the release is then taken, and asking the
// game's rule for it changes nothing at all.
TEST_P(DropHighlightTest, OutlinesExactlyWhereTheReleaseIsTakenAndChangesNothing) {
  const int game = GetParam();
  select(game);
  dealSeeded(11u + static_cast<unsigned>(game));
  table->redrawAll();
  int outlined = 0, refused = 0;
  for (int s = 0; s < table->pileCount; ++s) {
    for (int t = 0; t < table->pileCount; ++t) {
      Pile* source = pile(s);
      Pile* target = pile(t);
      if (t == s || !draggable(source)) continue;
      SCOPED_TRACE(testing::Message() << "game " << game << ", pile " << s << " over pile " << t);
      const FullState before = full();
      int x = 0, y = 0;
      visiblePoint(source, source->count - 1, x, y);
      table->leftPress(x, y);
      ASSERT_NE(table->drag, nullptr);
      const FullState lifted = full(true);
      int tx = target->x, ty = target->y;
      if (target->count > 0) target->cardTopLeft(target->count - 1, tx, ty);
      const int atX = tx + table->drag->grabX + 3, atY = ty + table->drag->grabY + 3;
      table->dragTo(atX - 9, atY - 7);
      table->dragTo(atX, atY);
      const Pile* shown = table->highlight->outlined();
      EXPECT_TRUE(full(true) == lifted) << "the drag changed the table";
      const Pile* landsOn = table->dropTarget(*table->drag);
      if (shown) {
        EXPECT_EQ(shown, landsOn);
      }

      table->drop(atX, atY);
      EXPECT_EQ(table->highlight->outlined(), nullptr);
      const bool taken = table->history->undoCount > before.undoCount;
      EXPECT_EQ(shown != nullptr, taken) << (taken ? "taken without an outline" : "outlined but refused");
      (shown ? outlined : refused) += 1;
      if (taken) table->undo();
      EXPECT_TRUE(full().table == before.table) << "the table did not come back";
      table->history->clear();
    }
  }
  if (outlined + refused == 0) GTEST_SKIP() << "no card of this game is dragged";
}

INSTANTIATE_TEST_SUITE_P(AllGames, DropHighlightTest, ::testing::Range(0, GameCount));

// A drag that goes from nowhere onto a pile that takes it, along it and away:
// the window shows the table, the outline while over the pile and the drag
// image above both, and each move repaints only the image, what it uncovered
// and the outline's own bands.
class DropHighlightWindowTest : public TableFixture {};

TEST_F(DropHighlightWindowTest, OutlineComesAndGoesAndRepaintsOnlyItsBands) {
  CardTable& table = *this->table;
  Pile* column = layout.add('W', 40, 30, DragRun);
  Pile* home = layout.add('P', 300, 200, ClickOnly);
  Pile* other = layout.add('P', 450, 200, ClickOnly);
  layout.fill(column, {layout.card(12, 1), layout.card(11, 3)});
  layout.fill(home, {layout.card(0, 0)});
  layout.fill(other, {layout.card(5, 0)});
  int asked = 0;
  TableRules::checkDrop = [&](Move* m) {
    ++asked;
    return m->target == home ? m : nullptr;
  };
  layout.finish();

  int x = 0, y = 0;
  visiblePoint(column, 1, x, y);
  table.leftPress(x, y);
  ASSERT_NE(table.drag, nullptr);
  const Move& drag = *table.drag;
  table.paint(window.front.canvas());
  std::vector<TRect> repainted;
  window.front.canvas().onChange = [&](const TRect& r) { repainted.push_back(r); };
  auto imageAt = [&](int px, int py) { return rectXYWH(px, py, table.cardWidth, drag.extent); };
  auto within = [](const TRect& r, const std::vector<TRect>& allowed) {
    for (const TRect& a : allowed)
      if (r.left >= a.left && r.top >= a.top && r.right <= a.right && r.bottom <= a.bottom) return true;
    return false;
  };

  struct Step {
    int x, y;
    const Pile* outlined;
  };
  const Step steps[] = {{200, 120, nullptr}, {296, 196, home}, {303, 199, home}, {310, 210, home},
                        {452, 204, nullptr}, {305, 203, home}, {150, 300, nullptr}};
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "image at " << step.x << "," << step.y);
    const TRect before = imageAt(drag.x, drag.y);
    const std::array<TRect, 4> edgesBefore = table.highlight->edges();
    repainted.clear();
    table.dragTo(step.x + drag.grabX, step.y + drag.grabY);
    EXPECT_EQ(table.highlight->outlined(), step.outlined);

    std::vector<TRect> allowed{before, imageAt(step.x, step.y)};
    for (const TRect& e : edgesBefore) allowed.push_back(e);
    for (const TRect& e : table.highlight->edges()) allowed.push_back(e);
    for (const TRect& r : repainted) EXPECT_TRUE(within(r, allowed)) << r.left << "," << r.top << " " << r.width() << "x" << r.height();

    // The window: the table, the outline, the drag image on top.
    QImage expected = table.backBuffer.image().copy();
    Canvas paint(&expected);
    if (step.outlined)
      for (const TRect& e : table.highlight->edges()) paint.solidFill(e, DropHighlight::Colour);
    paint.copyRect(imageAt(step.x, step.y), drag.image->canvas(), {0, 0, table.cardWidth, drag.extent});
    EXPECT_TRUE(window.front.image() == expected);
  }
  EXPECT_EQ(asked, 3) << "the rule is asked once each time the drag reaches a pile";

  table.highlightDrops = false;
  table.dragTo(300 + drag.grabX, 200 + drag.grabY);
  EXPECT_EQ(table.highlight->outlined(), nullptr);
  EXPECT_EQ(asked, 3);
  table.drop(300 + drag.grabX, 200 + drag.grabY);
  EXPECT_EQ(home->count, 2);
}

}  // namespace
