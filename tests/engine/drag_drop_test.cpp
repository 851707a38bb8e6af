/*
 * Drives presses, moves and releases through the table and checks which pile, card or rule they
 * reach. leftPress() lifts cards out of their pile into table->drag, dragTo() or moveDrag() shifts
 * them, and drop() ends the drag, either through TableRules::checkDrop or by putting the cards
 * back. Tests install rules as lambdas that note what they were asked; a null result refuses, and
 * a returned move is recorded in the history. The last two tests cover the drawing side, where the
 * area a moving image uncovers must be restored exactly.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <set>
#include <utility>

#include "engine/drag_image.h"
#include "persist/stats_store.h"
#include "table_fixture.h"

namespace {

class DragDropTest : public TableFixture {
 protected:
  // Presses on card i of a pile, moves by (dx, dy) and releases there.
  void dragCard(Pile* p, int i, int dx, int dy) {
    int x = 0, y = 0;
    visiblePoint(p, i, x, y);
    table->leftPress(x, y);
    // A stop halfway makes the release follow a real move, as it does with a mouse.
    table->dragTo(x + dx / 2, y + dy / 2);
    table->drop(x + dx, y + dy);
  }
};

struct ProbeCase {
  const char* name;
  char sourceKind;
  int sourceY;
  int imageTop;  // where the top edge of the drag image is released
  bool findsFoundation;
};

// The foundation lies at (300, 300); cards are 51 x 68 and fan by 15, so a
// three-card run is 98 pixels long. The probes cover the middle half of one
// card: the pressed card, which is the image's first card for a downward
// fan and its last for an upward fan.
const ProbeCase probeCases[] = {
    {"RestOfDownRunOverFoundation", 'W', 20, 240, false},
    {"FirstCardOfDownRunOverFoundation", 'W', 20, 260, true},
    {"FirstCardOfUpRunOverFoundation", 'Y', 300, 330, false},
    {"LastCardOfUpRunOverFoundation", 'Y', 300, 240, true},
};

void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class DropProbeTest : public DragDropTest, public ::testing::WithParamInterface<ProbeCase> {};

// The foundation spans y 300 to 368, and the middle half of a card runs from 17 to 51 pixels below
// its top. Released at 240, a downward run probes 257 to 291 and misses, though its third card
// lies over the foundation; at 260 it probes 277 to 311 and hits. In an upward run the pressed
// card sits 30 pixels lower in the image, so 330 probes 377 to 411 and misses, while 240 probes
// 287 to 321 and hits.
TEST_P(DropProbeTest, FindsTheTargetUnderThePressedCardOnly) {
  const ProbeCase& c = GetParam();
  Pile* source = layout.add(c.sourceKind, 20, c.sourceY, DragRun);
  Pile* foundation = layout.add('P', 300, 300, ClickOnly);
  layout.fill(source, {layout.card(4, 0), layout.card(3, 1), layout.card(2, 0)});
  layout.fill(foundation, {layout.card(5, 2)});
  layout.finish();
  const std::vector<Card*> before = contents(source);

  std::vector<Pile*> asked;
  // Notes the target and then refuses, so the cards have to return to the source even when the
  // foundation was found.
  TableRules::checkDrop = [&](Move* m) {
    asked.push_back(m->target);
    return nullptr;
  };
  int x = 0, y = 0;
  visiblePoint(source, 0, x, y);
  table->leftPress(x, y);
  ASSERT_NE(table->drag, nullptr);
  ASSERT_EQ(table->drag->count, 3);
  // The press itself takes the cards out of the pile; until the drop they belong to the drag
  // alone.
  EXPECT_EQ(source->count, 0);
  // The grab offsets must be read before the drop, which leaves no drag to read them from. Added
  // to a position, they give the mouse point that puts the image's top left corner there.
  const int grabX = table->drag->grabX, grabY = table->drag->grabY;
  table->drop(300 + grabX, c.imageTop + grabY);

  if (c.findsFoundation) {
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], foundation);
  } else {
    EXPECT_TRUE(asked.empty());
  }
  EXPECT_EQ(table->drag, nullptr);
  EXPECT_EQ(contents(source), before);  // refused or unmatched: back in order
  EXPECT_EQ(foundation->count, 1);
  EXPECT_EQ(table->history->undoCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Probes, DropProbeTest, ::testing::ValuesIn(probeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragDropTest, ReleaseOverTheSourceNeverAsksTheRule) {
  Pile* source = layout.add('W', 20, 20, DragRun);
  Pile* other = layout.add('W', 200, 20, DragRun);
  layout.fill(source, {layout.card(4, 0), layout.card(3, 1)});
  layout.finish();
  int asked = 0;
  // This rule accepts whatever it is asked, so an unchanged pile after the first release can only
  // mean that it was not asked.
  TableRules::checkDrop = [&](Move* m) {
    ++asked;
    return m;
  };
  dragCard(source, 1, 3, 4);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(source->count, 2);
  EXPECT_EQ(table->history->undoCount, 0);

  // The same rule takes the card once it is released over another pile.
  dragCard(source, 1, 180, 0);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(source->count, 1);
  ASSERT_EQ(other->count, 1);
  EXPECT_EQ(other->cards[0]->rank, 3);
  EXPECT_EQ(table->history->undoCount, 1);
  EXPECT_EQ(table->drag, nullptr);
}

struct LevelCase {
  int levelA, levelB;
  int cardAtWinner, pileAtWinner;  // 0 for A (index 0), 1 for B (index 1)
};

// The point (130, 150) lies in both piles. The higher level wins for cards and piles alike; on
// equal levels cardAt() settles for the lower index and pileAt() for the higher one, so the first
// case expects A's card but pile B.
TEST_F(DragDropTest, OverlappingPilesResolveByLevelThenIndex) {
  const LevelCase cases[] = {{0, 0, 0, 1}, {1, 0, 0, 0}, {0, 1, 1, 1}};
  for (const LevelCase& c : cases) {
    // Clearing the layout makes the two piles take indexes 0 and 1 again in each round, which the
    // expected winners refer to.
    layout.clear();
    Pile* a = layout.add('W', 100, 100, DragRun, c.levelA);
    Pile* b = layout.add('W', 110, 110, DragRun, c.levelB);
    layout.fill(a, {layout.card(1, 0)});
    layout.fill(b, {layout.card(2, 0)});
    layout.finish();
    Pile* piles[] = {a, b};
    SCOPED_TRACE(testing::Message() << "levels " << c.levelA << "," << c.levelB);
    EXPECT_EQ(table->cardAt(130, 150), piles[c.cardAtWinner]->cards[0]);
    EXPECT_EQ(table->pileAt(130, 150, 0), piles[c.pileAtWinner]);
  }
  EXPECT_EQ(table->pileAt(130, 150, 2), nullptr);  // none at or above index 2
  EXPECT_EQ(table->cardAt(600, 400), nullptr);
}

TEST_F(DragDropTest, PressesThatLiftNothing) {
  Pile* fan = layout.add('W', 20, 20, DragTop);
  Pile* busy = layout.add('W', 120, 20, DragRun);
  Pile* emptyStack = layout.add('P', 220, 20, DragTop | EmptyCard);
  layout.fill(fan, {layout.card(1, 0), layout.card(2, 0), layout.card(3, 0)});
  layout.fill(busy, {layout.card(4, 0)});
  // The pile would otherwise allow its card to be dragged; the busy count alone must stop the
  // press.
  busy->busy = 1;
  layout.finish();
  int clicks = 0;
  TableRules::clickMove = [&](Card*) {
    ++clicks;
    return nullptr;
  };
  struct {
    const char* what;
    int x, y;
  } presses[] = {
      {"second card of a top-card pile", 0, 0},
      {"busy pile", 0, 0},
      {"empty pile answering the empty card", 245, 50},
      {"bare table", 500, 400},
  };
  // The first two points depend on how the cards are fanned, so they are filled in once the layout
  // is finished.
  visiblePoint(fan, 1, presses[0].x, presses[0].y);
  visiblePoint(busy, 0, presses[1].x, presses[1].y);
  for (const auto& press : presses) {
    SCOPED_TRACE(press.what);
    table->leftPress(press.x, press.y);
    EXPECT_EQ(table->drag, nullptr);
    // The release comes with no drag under way and must change nothing.
    table->drop(press.x, press.y);
  }
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(fan->count, 3);
  EXPECT_EQ(busy->count, 1);
  EXPECT_EQ(emptyStack->count, 0);
  EXPECT_EQ(table->history->undoCount, 0);
}

TEST_F(DragDropTest, FaceDownTopIsOfferedThenDraggedAndOneUndoTurnsItBack) {
  Pile* pile = layout.add('W', 20, 20, DragRun);
  Card* down = layout.card(7, 3, true);
  layout.fill(pile, {layout.card(9, 1), down});
  layout.finish();
  std::vector<Move*> offers;
  // One rule answers two questions: a move without a target offers to turn the pressed card over,
  // and a move with a target asks about a drop. Accepting only the first separates the turn from
  // the drag that follows.
  TableRules::checkDrop = [&](Move* m) -> Move* {
    if (m->target) return nullptr;  // drops are refused here
    offers.push_back(m);
    EXPECT_EQ(m->kind, FlipCard);
    EXPECT_EQ(m->count, 1);
    EXPECT_EQ(m->cards[0], down);
    EXPECT_EQ(m->source, pile);
    EXPECT_EQ(table->drag, m);
    return m;
  };
  int x = 0, y = 0;
  visiblePoint(pile, 1, x, y);
  table->leftPress(x, y);
  ASSERT_EQ(offers.size(), 1u);
  ASSERT_NE(table->drag, nullptr);
  EXPECT_EQ(table->drag->cards[0], down);
  // The rule merely returned the offer, so it is the table that turned the card face up, before
  // the drag began.
  EXPECT_EQ(down->faceDown, 0);
  table->drop(x, y);
  EXPECT_EQ(contents(pile).back(), down);
  EXPECT_EQ(down->faceDown, 0);
  // The refused drop adds nothing to the history; the single entry is the turn, which is why one
  // undo puts the card face down again.
  EXPECT_EQ(table->history->undoCount, 1);

  table->undo();
  EXPECT_EQ(down->faceDown, 1);
  EXPECT_EQ(contents(pile).back(), down);
  EXPECT_TRUE(messages.empty());
}

TEST_F(DragDropTest, RefusedTurnOverStillDragsTheCard) {
  Pile* pile = layout.add('W', 20, 20, DragTop);
  Card* down = layout.card(7, 3, true);
  layout.fill(pile, {down});
  layout.finish();
  int x = 0, y = 0;
  visiblePoint(pile, 0, x, y);
  table->leftPress(x, y);  // no rule: the offer is refused and freed
  ASSERT_NE(table->drag, nullptr);
  // The refused offer must not remain as the drag: its kind would be FlipCard. A plain card move
  // takes its place, and the card travels face down.
  EXPECT_EQ(table->drag->kind, MoveCards);
  EXPECT_EQ(down->faceDown, 1);
  table->drop(x, y);
  EXPECT_EQ(pile->count, 1);
  EXPECT_EQ(table->history->undoCount, 0);
}

TEST_F(DragDropTest, ClicksAndDoubleClicksRunTheClickRule) {
  Pile* stock = layout.add('P', 20, 20, ClickOnly);
  Pile* waste = layout.add('W', 120, 20, DragRun);
  layout.fill(stock, {layout.card(1, 0), layout.card(2, 0)});
  layout.fill(waste, {layout.card(5, 2)});
  layout.finish();
  std::vector<Card*> clicked;
  // A click rule carries out the move itself, popping and pushing the card, and returns a Move
  // that describes it for the history. A card from any pile but the stock is refused.
  TableRules::clickMove = [&](Card* c) -> Move* {
    clicked.push_back(c);
    if (c->pileIndex != stock->index) return nullptr;
    Move* m = newMove(MoveCards, stock, waste, 1);
    m->cards[0] = stock->pop();
    waste->push(m->cards[0]);
    return m;
  };
  table->leftPress(40, 50);
  EXPECT_EQ(table->drag, nullptr);
  EXPECT_EQ(waste->count, 2);
  EXPECT_EQ(table->history->undoCount, 1);

  // The click has just put a second card on the waste, so the point is worked out now, for index
  // 1.
  int x = 0, y = 0;
  visiblePoint(waste, 1, x, y);
  table->doubleClick(x, y);  // a drag pile, yet the click rule is asked
  ASSERT_EQ(clicked.size(), 2u);
  EXPECT_EQ(clicked[1], waste->cards[1]);
  EXPECT_EQ(table->history->undoCount, 1);  // it refused: nothing recorded
}

TEST_F(DragDropTest, AutomaticMovesAreRecordedAndTheEndReportedOnce) {
  // The test owns the store and publishes it through the global pointer, since checkEnd() counts a
  // win there under player 0 and game 3.
  statsStore = new StatsStore;
  table->gameIndex = 3;
  Pile* pile = layout.add('W', 20, 20, DragRun);
  Pile* home = layout.add('P', 200, 20, ClickOnly);
  layout.fill(pile, {layout.card(0, 2)});
  layout.finish();
  // The first call moves the only card. The second finds the pile empty and returns null, so the
  // history stays at one entry.
  TableRules::autoMove = [&](Canvas&) -> Move* {
    if (pile->count == 0) return nullptr;
    Move* m = newMove(MoveCards, pile, home, 1);
    m->cards[0] = pile->pop();
    home->push(m->cards[0]);
    return m;
  };
  int result = 0;
  std::vector<int> announced;
  // The results used here are 0 for a game still going on, 1 for a win and 2 for a loss. The
  // lambda reads the variable by reference, so the test changes the outcome between calls.
  TableRules::isWon = [&] { return result; };
  TableRules::announceEnd = [&](Canvas&, int r) { announced.push_back(r); };

  table->runAutoMove();
  table->runAutoMove();
  EXPECT_EQ(home->count, 1);
  EXPECT_EQ(table->history->undoCount, 1);
  table->checkEnd(window.front.canvas());
  EXPECT_TRUE(announced.empty());

  result = 1;
  table->checkEnd(window.front.canvas());
  // The repeated call must stay silent: the end is announced and the win counted once, until
  // endAnnounced is cleared.
  table->checkEnd(window.front.canvas());
  EXPECT_EQ(announced, std::vector<int>{1});
  EXPECT_EQ(statsStore->record(0, 3).won, 1u);

  // A loss is told but not counted.
  table->endAnnounced = false;
  result = 2;
  table->checkEnd(window.front.canvas());
  EXPECT_EQ(announced, (std::vector<int>{1, 2}));
  EXPECT_EQ(statsStore->record(0, 3).won, 1u);
  delete statsStore;
  // The pointer is reset after the delete so that later tests do not find a destroyed store.
  statsStore = nullptr;
}

TEST_F(DragDropTest, RightButtonUndoesOrPeeksWithShift) {
  Pile* pile = layout.add('W', 20, 20, DragRun);
  Pile* other = layout.add('W', 200, 20, DragRun);
  layout.fill(pile, {layout.card(4, 0), layout.card(3, 1)});
  layout.finish();
  TableRules::checkDrop = [](Move* m) { return m; };
  dragCard(pile, 1, 180, 0);
  ASSERT_EQ(other->count, 1);
  // Zeroed after the drag, so that the check below sees only invalidations caused by the right
  // button.
  window.invalidations = 0;

  table->animating = true;
  table->rightPress(220, 50, false);  // cards in the air: no undo
  EXPECT_EQ(other->count, 1);

  const QImage shown = window.front.image().copy();
  table->rightPress(40, 25, true);  // peek at the covered card
  EXPECT_EQ(other->count, 1);
  EXPECT_NE(window.front.image(), shown);
  // Peeking changes the window's pixels directly and asks for no repaint. It also works while
  // animating is set, unlike undo.
  EXPECT_EQ(window.invalidations, 0);

  table->animating = false;
  table->rightPress(220, 50, false);
  EXPECT_EQ(other->count, 0);
  EXPECT_EQ(pile->count, 2);
}

// Every pixel of the old image rectangle that the new one leaves uncovered
// is in exactly one band, and no band reaches into the new rectangle.
TEST(DragBands, CoverExactlyWhatTheImageUncovered) {
  const TRect before = rectXYWH(100, 100, 20, 30);
  // The offsets cover no move, each axis and each diagonal, steps of exactly one width or height
  // where the rectangles just meet, and jumps that leave no overlap at all.
  const std::pair<int, int> moves[] = {{0, 0},   {5, 0},  {-5, 0},  {0, 7},   {0, -7},  {6, 9},
                                       {-6, 9},  {6, -9}, {-6, -9}, {25, 3},  {-3, -40}, {50, 50},
                                       {20, 0},  {0, 30}, {-20, -30}};
  for (auto [dx, dy] : moves) {
    SCOPED_TRACE(testing::Message() << "move " << dx << "," << dy);
    const TRect after = rectXYWH(100 + dx, 100 + dy, 20, 30);
    const UncoveredBands bands = uncoveredBands(before, after);
    // Right and bottom edges are exclusive, so rectangles that only share an edge have no pixel in
    // common.
    auto in = [](const TRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
    int wrong = 0;
    for (int y = 40; y < 200; ++y) {
      for (int x = 40; x < 200; ++x) {
        const bool uncovered = in(before, x, y) && !in(after, x, y);
        const int hits = (in(bands.side, x, y) ? 1 : 0) + (in(bands.across, x, y) ? 1 : 0);
        // Counting hits instead of testing for one also catches bands that overlap each other. For
        // the move (6, 9) the rectangles share 14 * 21 = 294 of 600 pixels, so the two bands must
        // split the other 306 between them.
        if (hits != (uncovered ? 1 : 0)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(DragDropTest, MovesGatheredBetweenDrawingsLeaveNoTrail) {
  Pile* source = layout.add('W', 40, 30, DragRun);
  layout.fill(source, {layout.card(12, 1), layout.card(11, 3)});
  layout.finish();
  window.front.canvas().draw(0, 0, table->backBuffer);  // the window shows the table
  int x = 0, y = 0;
  visiblePoint(source, 1, x, y);
  table->leftPress(x, y);
  ASSERT_NE(table->drag, nullptr);
  // The reference is valid only as long as the drag lasts, so it must not be used after the final
  // drop.
  const Move& m = *table->drag;
  // Three moves between drawings (small, across, and back over the first
  // place), each time drawn once; then one last move drawn on its own.
  const std::pair<int, int> frames[][3] = {
      {{x + 3, y + 2}, {x + 9, y + 5}, {x + 20, y + 11}},
      {{x + 200, y + 150}, {x + 260, y + 160}, {x + 240, y + 250}},
      {{x + 30, y + 20}, {x + 10, y + 5}, {x + 5, y + 4}},
  };
  // Each round begins with the image still drawn at the last place of the round before. What has
  // to be restored is measured from that drawn place, not from positions that were passed through
  // without drawing.
  for (const auto& frame : frames) {
    for (const auto& [px, py] : frame) {
      table->moveDrag(px, py);
      // A move only changes the position; the window lags behind until drawDragImage() catches up.
      EXPECT_TRUE(table->dragImageBehind());
    }
    table->drawDragImage(window.front.canvas());
    EXPECT_FALSE(table->dragImageBehind());
    // The expected window is the table picture with the drag image pasted at its present place.
    // Comparing whole pictures exposes a stray pixel anywhere, not just near the card.
    QImage expected = table->backBuffer.image().copy();
    const TRect at = moveImageRect(m, table->cardWidth, table->cardHeight);
    for (int row = at.top; row < at.bottom; ++row)
      for (int col = at.left; col < at.right; ++col)
        if (col >= 0 && row >= 0 && col < expected.width() && row < expected.height())
          expected.setPixel(col, row, m.image->image().pixel(col - at.left, row - at.top));
    EXPECT_EQ(window.front.image(), expected) << "after " << frame[2].first << "," << frame[2].second;
  }
  table->drop(x, y);
}

}  // namespace
