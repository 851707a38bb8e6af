#include <gtest/gtest.h>

#include <QImage>

#include <initializer_list>
#include <vector>

#include "engine/animator.h"
#include "engine/history.h"
#include "persist/stats_store.h"
#include "table_fixture.h"

namespace {

class AnimatorTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    table->cardWidth = 71;
    table->cardHeight = 96;
    table->renderer->prepare(71, 96, 55);
  }

  // What an automatic-move rule does for one card: move it in the planned
  // contents and describe it by a MoveCards step.
  static Move* plan(Pile* from, Pile* to) {
    Card* card = from->popPlanned();
    to->pushPlanned(card);
    Move* m = newMove(MoveCards, from, to, 1);
    m->cards[0] = card;
    return m;
  }
  // Links the steps oldest first, the way the rules hand them over.
  static Move* oldestFirst(std::initializer_list<Move*> steps) {
    Move* first = nullptr;
    Move* last = nullptr;
    for (Move* m : steps) {
      (last ? last->next : first) = m;
      last = m;
    }
    return first;
  }
  Canvas& screen() { return window.windowCanvas(); }
  void tick() { table->animator->tick(screen()); }
  // Ticks until the last card landed; the number of ticks it took.
  int flyAll() {
    int ticks = 0;
    while (table->animating && ticks < 10000) {
      tick();
      ++ticks;
    }
    return ticks;
  }
  // What the paint handler does: the window shows the table picture.
  void paintWindow() { window.front.canvas().draw(0, 0, table->backBuffer); }
  QImage faceOf(const Card* c) const {
    return table->renderer->slot(c->rank * 4 + c->suit)->image().copy(0, 0, table->cardWidth, table->cardHeight);
  }
  QImage windowAt(int x, int y) const { return window.front.image().copy(x, y, table->cardWidth, table->cardHeight); }
  static std::vector<Card*> plannedOf(const Pile* p) { return {p->planned, p->planned + p->plannedCount}; }
};

struct FlightCase {
  const char* name;
  int sx, sy, dx, dy;
  int ticks;  // lift, the moving steps, landing
  int stepX, stepY;
};

const FlightCase flightCases[] = {
    {"OneCardWidthLandsNextTick", 200, 200, 71, -40, 2, 0, 0},
    {"ThreeHundredRightInFiveSteps", 20, 100, 300, 0, 7, 60, 0},
    {"UpLeftWithFinalCorrection", 500, 330, -283, -250, 6, -70, -62},
    {"SteeplyDown", 100, 20, 30, 290, 6, 7, 72},
    {"LeftAndSlightlyDown", 400, 250, -200, 10, 5, -66, 3},
};

void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class FlightPathTest : public AnimatorTest, public ::testing::WithParamInterface<FlightCase> {};

// The table picture stays as it was while the card is in the air, the window
// shows the card where it is, and once it lands the window needs no repaint
// to show exactly the table picture: every band the card uncovered, and the
// last correction onto its place, was restored.
TEST_P(FlightPathTest, FliesInItsStepsAndLeavesTheWindowClean) {
  const FlightCase& c = GetParam();
  Pile* from = layout.add('P', c.sx, c.sy, DragTop);
  Pile* to = layout.add('P', c.sx + c.dx, c.sy + c.dy, ClickOnly);
  Card* flying = layout.card(0, 2);
  layout.fill(from, {layout.card(5, 3), flying});
  layout.finish();
  paintWindow();
  ASSERT_EQ(table->renderer->width(), 71);

  ChainPtr chain(table->animator->enqueueChain(screen(), plan(from, to)));
  tick();
  ASSERT_EQ(from->count, 1);
  EXPECT_EQ(chain->stepX, c.stepX);
  EXPECT_EQ(chain->stepY, c.stepY);
  const QImage picture = table->backBuffer.image();
  int ticks = 1;
  while (table->animating && ticks < 100) {
    EXPECT_TRUE(table->backBuffer.image() == picture) << "tick " << ticks;
    EXPECT_TRUE(windowAt(chain->x, chain->y) == faceOf(flying)) << "tick " << ticks;
    EXPECT_EQ(to->count, 0);
    tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, c.ticks);
  ASSERT_EQ(to->count, 1);
  EXPECT_EQ(to->cards[0], flying);
  EXPECT_EQ(chain->x, c.sx + c.dx);
  EXPECT_EQ(chain->y, c.sy + c.dy);
  EXPECT_TRUE(window.front.image() == table->backBuffer.image());
}

INSTANTIATE_TEST_SUITE_P(Paths, FlightPathTest, ::testing::ValuesIn(flightCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, ChainFliesInOrderOneCardAtATimeThenChecksTheEndOnce) {
  statsStore = new StatsStore;
  table->gameIndex = 3;
  Pile* column = layout.add('W', 40, 20, DragRun);
  Pile* home = layout.add('P', 500, 300, ClickOnly);
  Card* ace = layout.card(0, 2);
  Card* two = layout.card(1, 2);
  Card* three = layout.card(2, 2);
  layout.fill(column, {layout.card(12, 3), three, two, ace});
  layout.finish();
  const std::vector<Card*> dealt = contents(column);

  TableRules::autoMove = [&](Canvas& canvas) -> Move* {
    Move* chain = oldestFirst({newMove(ScoreUp, nullptr, nullptr, 0), plan(column, home),
                               newMove(ScoreUp, nullptr, nullptr, 0), plan(column, home),
                               newMove(ScoreUp, nullptr, nullptr, 0), plan(column, home)});
    return table->animator->enqueueChain(canvas, chain);
  };
  std::vector<int> homeCountWhenAsked;
  std::vector<int> announced;
  TableRules::isWon = [&] {
    homeCountWhenAsked.push_back(home->count);
    return home->count == 3 ? 1 : 0;
  };
  TableRules::announceEnd = [&](Canvas&, int r) { announced.push_back(r); };

  table->runAutoMove();
  EXPECT_EQ(table->history->undoCount, 1);
  EXPECT_EQ(table->animator->queued, 3);
  EXPECT_EQ(column->busy, 3);
  EXPECT_EQ(home->busy, 3);
  EXPECT_TRUE(table->animating);
  EXPECT_TRUE(window.timerOn);

  std::vector<Card*> arrivals;
  int ticks = 0;
  while (table->animating && ticks < 100) {
    const int landedBefore = home->count;
    tick();
    ++ticks;
    EXPECT_GE(column->count + home->count, 3) << "more than one card in the air";
    EXPECT_EQ(plannedOf(home), (std::vector<Card*>{ace, two, three}));
    if (home->count > landedBefore) {
      arrivals.push_back(home->cards[home->count - 1]);
      if (home->count < 3) {
        EXPECT_TRUE(window.timerOn);
      }
    }
  }
  EXPECT_EQ(arrivals, (std::vector<Card*>{ace, two, three}));
  EXPECT_EQ(homeCountWhenAsked, std::vector<int>{3});
  EXPECT_EQ(announced, std::vector<int>{1});
  EXPECT_EQ(statsStore->record(0, 3).won, 1u);
  EXPECT_EQ(column->busy, 0);
  EXPECT_EQ(home->busy, 0);
  EXPECT_FALSE(window.timerOn);
  EXPECT_EQ(plannedOf(home), contents(home));
  EXPECT_EQ(plannedOf(column), contents(column));

  // A won deal refuses undo; taken back, one undo returns the whole chain.
  table->endAnnounced = false;
  table->undo();
  EXPECT_EQ(contents(column), dealt);
  EXPECT_EQ(home->count, 0);
  delete statsStore;
  statsStore = nullptr;
}

TEST_F(AnimatorTest, ClearDropsTheFlightsAndStopsTheTimer) {
  Pile* from = layout.add('P', 20, 20, DragTop);
  Pile* to = layout.add('P', 400, 300, ClickOnly);
  layout.fill(from, {layout.card(0, 0), layout.card(1, 0)});
  layout.finish();
  ChainPtr chain(table->animator->enqueueChain(screen(), oldestFirst({plan(from, to), plan(from, to)})));
  tick();
  tick();  // the first card is in the air
  ASSERT_TRUE(window.timerOn);

  table->animator->clear();
  EXPECT_EQ(table->animator->queued, 0);
  EXPECT_EQ(table->animator->head, 0);
  EXPECT_FALSE(table->animating);
  EXPECT_FALSE(window.timerOn);
  const QImage front = window.front.image();
  tick();
  EXPECT_TRUE(window.front.image() == front);
}

// A resize renders the faces anew at the new card size and frees the old
// ones; the card still in the air is drawn from the new face.
TEST_F(AnimatorTest, CardInTheAirIsDrawnFromFacesRenderedAnew) {
  Pile* from = layout.add('P', 20, 20, DragTop);
  Pile* to = layout.add('P', 500, 350, ClickOnly);
  Card* flying = layout.card(11, 1);
  layout.fill(from, {flying});
  layout.finish();
  ChainPtr chain(table->animator->enqueueChain(screen(), plan(from, to)));
  tick();
  tick();
  table->cardWidth = 60;
  table->cardHeight = 80;
  table->renderer->prepare(60, 80, 55);
  tick();
  ASSERT_TRUE(table->animating);
  EXPECT_TRUE(windowAt(chain->x, chain->y) == faceOf(flying));
  flyAll();
  EXPECT_EQ(contents(to), std::vector<Card*>{flying});
}

// More flights than the ring holds: the oldest lands at once to make room,
// so every card still reaches its target in planned order and every busy
// count comes back to 0.
TEST_F(AnimatorTest, FullRingLandsTheOldestFlightAtOnce) {
  Pile* a = layout.add('P', 20, 20, DragTop);
  Pile* b = layout.add('P', 20, 300, DragTop);
  Pile* f = layout.add('P', 500, 20, ClickOnly);
  Pile* g = layout.add('P', 500, 300, ClickOnly);
  for (int i = 0; i < 70; ++i) layout.fill(a, {layout.card(i % 13, i % 4)});
  for (int i = 0; i < 59; ++i) layout.fill(b, {layout.card(i % 13, i % 4)});
  layout.finish();
  const std::vector<Card*> aCards = contents(a), bCards = contents(b);

  Move* first = nullptr;
  Move** link = &first;
  for (int i = 0; i < 129; ++i) {
    *link = i < 70 ? plan(a, f) : plan(b, g);
    link = &(*link)->next;
  }
  int endChecks = 0;
  TableRules::isWon = [&] { return ++endChecks, 0; };
  ChainPtr chain(table->animator->enqueueChain(screen(), first));

  EXPECT_EQ(table->animator->queued, Animator::Capacity);
  ASSERT_EQ(f->count, 1);
  EXPECT_EQ(f->cards[0], aCards.back());
  EXPECT_EQ(a->busy, 69);
  EXPECT_EQ(f->busy, 69);
  EXPECT_EQ(b->busy, 59);
  EXPECT_EQ(g->busy, 59);

  flyAll();
  EXPECT_FALSE(table->animating);
  EXPECT_EQ(endChecks, 1);
  EXPECT_EQ(contents(f), std::vector<Card*>(aCards.rbegin(), aCards.rend()));
  EXPECT_EQ(contents(g), std::vector<Card*>(bCards.rbegin(), bCards.rend()));
  for (Pile* p : {a, b, f, g}) {
    EXPECT_EQ(p->busy, 0);
    EXPECT_EQ(plannedOf(p), contents(p));
  }
}

// A flip in a chain shows in the table picture, so a repaint keeps it.
TEST_F(AnimatorTest, FlipStepIsDrawnIntoTheTablePicture) {
  Pile* p = layout.add('P', 100, 100, ClickOnly);
  Card* card = layout.card(12, 1);
  layout.fill(p, {card});
  layout.finish();
  const QImage before = table->backBuffer.image();
  const int invalidations = window.invalidations;

  card->faceDown = 1;
  p->dirty = 1;
  Move* flip = newMove(FlipCard, p, nullptr, 1);
  flip->cards[0] = card;
  ChainPtr chain(table->animator->enqueueChain(screen(), flip));
  const QImage flipped = table->backBuffer.image();
  EXPECT_FALSE(flipped == before);
  EXPECT_GT(window.invalidations, invalidations);
  EXPECT_FALSE(table->animating);
  table->redrawAll();
  EXPECT_TRUE(table->backBuffer.image() == flipped);
}

}  // namespace
