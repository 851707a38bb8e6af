/*
 * Checks how a pile keeps two card lists, the visible cards and the planned ones, through pushes,
 * pops, bulk moves, bottom changes and a reset. On an idle pile a visible change is mirrored in
 * the planned list, while on a busy one the planned list stays as it was. Further tests pin down
 * the geometry that follows from table size and card count, and what reaches the canvas. The
 * fixture supplies the table, the numbered cards and the piles, so a test only states letter,
 * position, card count and step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "cards/pile_fixture.h"

namespace {

using PileTest = PileFixture;

// Copies the card pointers, so a snapshot taken before an operation stays valid for comparison
// after the pile has changed.
std::vector<Card*> contents(const Pile& p) { return {p.cards, p.cards + p.count}; }
std::vector<Card*> plannedContents(const Pile& p) { return {p.planned, p.planned + p.plannedCount}; }

TEST_F(PileTest, StartsWithTheDocumentedDefaults) {
  auto p = make('J', 10, 20, 0, 12);
  EXPECT_EQ(p->dragMode, DragRun);
  EXPECT_EQ(p->buildRules, 0x620);
  EXPECT_EQ(p->display, 0x10);
  EXPECT_EQ(p->capacity, 13);
  EXPECT_EQ(p->squeezeStep, -1);
  EXPECT_EQ(p->maxWidth, 125);
  EXPECT_EQ(p->dirty, 1);
  EXPECT_EQ(p->changed, 0);
  EXPECT_EQ(p->above.capacity(), 8);

  // The default step follows the width but never exceeds 22.
  const int widths[] = {640, 1280, 1600};
  // 12 units at width 640 become 24 at 1280 and 30 at 1600, both cut to 22. The maximum width has
  // no such cap: 125 * 1600 / 640 is 312.5, stored as 312.
  const int steps[] = {12, 22, 22};
  const int maxWidths[] = {125, 250, 312};
  for (int i = 0; i < 3; ++i) {
    // The width has to be set before makePile, because the new pile's step and maximum width are
    // checked without any later call that could update them.
    table->tableWidth = widths[i];
    std::unique_ptr<Pile> q(makePile('W', 0, 0));
    EXPECT_EQ(q->spread, steps[i]) << widths[i];
    EXPECT_EQ(q->maxWidth, maxWidths[i]) << widths[i];
  }
}

TEST_F(PileTest, TopCardFallsBackToEmptyCardOnlyWithThatFlag) {
  auto p = make('J', 0, 0, 0, 12);
  EXPECT_EQ(p->topCard(), nullptr);
  p->dragMode |= EmptyCard;
  EXPECT_EQ(p->topCard(), emptyCard);
  p->push(card(0));
  EXPECT_EQ(p->topCard(), card(0));
}

TEST_F(PileTest, PushRecordsWhereTheCardLies) {
  auto p = make('J', 0, 0, 2, 12);
  p->index = 7;
  // A new pile starts out dirty, so both flags are cleared first; otherwise the checks after push
  // and pop would prove nothing.
  p->dirty = p->changed = 0;
  // push returns the index the card received: two cards occupy 0 and 1, so the new one gets 2.
  EXPECT_EQ(p->push(card(5)), 2);
  EXPECT_EQ(card(5)->pileIndex, 7);
  EXPECT_EQ(card(5)->plannedPile, 7);
  EXPECT_EQ(card(5)->indexInPile, 2);
  EXPECT_TRUE(p->dirty && p->changed);
  p->dirty = p->changed = 0;
  EXPECT_EQ(p->pop(), card(5));
  EXPECT_TRUE(p->dirty && p->changed);
  EXPECT_EQ(card(5)->pileIndex, 7);  // kept until pushed elsewhere
}

// While a flight involves the pile the planner has already updated the
// planned contents, so the visible changes must leave them alone.
TEST_F(PileTest, BusyPileChangesCardsButNotPlanned) {
  const std::vector<std::pair<const char*, std::function<void(Pile&)>>> operations = {
      {"push", [this](Pile& p) { p.push(card(9)); }},
      {"pop", [](Pile& p) { p.pop(); }},
      {"insertBottom", [this](Pile& p) { p.insertBottom(card(9)); }},
      {"removeBottom", [](Pile& p) { p.removeBottom(); }},
  };
  for (const auto& [name, operation] : operations) {
    auto p = make('W', 0, 0, 3, 12);
    // The marker -5 matches no pile index used here, so any write to the card's planned pile would
    // show.
    card(9)->plannedPile = -5;
    const std::vector<Card*> before = contents(*p);
    p->busy = 1;
    operation(*p);
    // Without this check an operation that did nothing at all would pass the planned comparison
    // below.
    EXPECT_NE(contents(*p), before) << name;
    EXPECT_EQ(plannedContents(*p), before) << name;
    EXPECT_EQ(card(9)->plannedPile, -5) << name;

    // The same operation on an idle pile keeps both in step.
    auto idle = make('W', 0, 0, 3, 12);
    operation(*idle);
    EXPECT_EQ(plannedContents(*idle), contents(*idle)) << name;
  }
}

TEST_F(PileTest, PlannedOperationsLeaveTheCardsAlone) {
  auto p = make('W', 0, 0, 2, 12);
  p->index = 3;
  p->pushPlanned(card(7));
  EXPECT_EQ(card(7)->plannedPile, 3);
  EXPECT_EQ(p->count, 2);
  EXPECT_EQ(p->plannedCount, 3);
  // The planned list also gives up its top card first, and once it is empty a further pop yields
  // null while the visible count is still 2.
  EXPECT_EQ(p->popPlanned(), card(7));
  EXPECT_EQ(p->popPlanned(), card(1));
  EXPECT_EQ(p->popPlanned(), card(0));
  EXPECT_EQ(p->popPlanned(), nullptr);
  EXPECT_EQ(p->count, 2);
}

TEST_F(PileTest, PopArrayThenPushArrayRestoresThePile) {
  auto p = make('W', 0, 0, 5, 12);
  const std::vector<Card*> before = contents(*p);
  Card* run[3] = {};
  EXPECT_EQ(p->popArray(run, 3), 3);
  EXPECT_EQ(run[0], card(4));  // the former top card first
  EXPECT_EQ(run[2], card(2));
  // The run holds cards 4, 3, 2, so pushArray must work from the end of the array back to its
  // start: pushing 2, then 3, then 4 restores the order and the indexes.
  p->pushArray(run, 3);
  EXPECT_EQ(contents(*p), before);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(card(i)->indexInPile, i);
}

TEST_F(PileTest, PopArrayStopsAtAnEmptyPile) {
  auto p = make('W', 0, 0, 2, 12);
  Card* run[3] = {nullptr, nullptr, nullptr};
  // The result is the number of cards really taken, which can be less than the number asked for: 2
  // of 3 here.
  EXPECT_EQ(p->popArray(run, 3), 2);
  EXPECT_EQ(p->count, 0);
  EXPECT_EQ(run[2], nullptr);
  EXPECT_EQ(p->pop(), nullptr);
  EXPECT_EQ(p->removeBottom(), nullptr);
}

TEST_F(PileTest, InsertAndRemoveAtTheBottomRenumberTheCards) {
  auto p = make('W', 0, 0, 3, 12);
  p->insertBottom(card(8));
  EXPECT_EQ(contents(*p), (std::vector<Card*>{card(8), card(0), card(1), card(2)}));
  EXPECT_EQ(plannedContents(*p), contents(*p));
  // A card entering at the bottom shifts the others up, so card 0 moves from index 0 to 1, and
  // each card's own index must follow.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p->cards[i]->indexInPile, i);

  EXPECT_EQ(p->removeBottom(), card(8));
  EXPECT_EQ(contents(*p), (std::vector<Card*>{card(0), card(1), card(2)}));
  EXPECT_EQ(plannedContents(*p), contents(*p));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p->cards[i]->indexInPile, i);
}

TEST_F(PileTest, FullPileRefusesMoreCards) {
  // The pile holds cards 0 to PileCardCapacity - 1, which makes card(PileCardCapacity) the first
  // one not in it.
  auto p = make('P', 0, 0, PileCardCapacity, 0);
  EXPECT_EQ(p->push(card(PileCardCapacity)), -1);
  p->insertBottom(card(PileCardCapacity));
  EXPECT_EQ(p->count, PileCardCapacity);
  EXPECT_EQ(p->cards[0], card(0));
}

TEST_F(PileTest, SetSpreadScalesByDirectionAndCapsOnlyVertically) {
  struct Case {
    char letter;
    int width, height, units, expected;
  };
  // W piles scale by height / 480: 12 units at 1200 give 30, capped at 22, and at 240 give 6. J
  // piles scale by width / 640 without a cap: 12 units at 1600 give the full 30, and 14 at 320
  // give 7.
  const Case cases[] = {
      {'W', 640, 480, 12, 12},  {'W', 640, 1200, 12, 22}, {'W', 640, 240, 12, 6},
      {'J', 1600, 480, 12, 30}, {'J', 640, 480, 14, 14},  {'J', 320, 480, 14, 7},
  };
  for (const Case& c : cases) {
    auto p = make(c.letter, 0, 0, 0, 0);
    // The table is resized after the pile exists, so the result depends on setSpread reading the
    // current size.
    table->tableWidth = c.width;
    table->tableHeight = c.height;
    EXPECT_EQ(p->setSpread(c.units), c.expected) << c.letter << " " << c.width << "x" << c.height;
    EXPECT_EQ(p->spread, c.expected);
  }
}

TEST_F(PileTest, SetPositionMovesBoundsAndCountLabel) {
  table->tableHeight = 480;
  auto p = make('W', 0, 0, 2, 12);
  p->display = ShowCount;
  p->setPosition(200, 150, 14);
  EXPECT_EQ(p->x, 200);
  EXPECT_EQ(p->spread, 14);
  // The bottom edge allows one step for each card, two here, plus the card's extent of 96: 150 +
  // 28 + 96 = 274. The label ends at 149, one pixel above the pile.
  EXPECT_EQ(p->bounds, (TRect{200, 150, 271, 150 + 2 * 14 + 96}));
  EXPECT_EQ(p->labelRect, (TRect{215, 126, 255, 149}));
}

TEST_F(PileTest, ResetForDealEmptiesAndForcesADrawing) {
  auto p = make('W', 0, 0, 3, 12);
  p->passes = 2;
  p->busy = 1;
  p->drawnCount = 3;
  p->dirty = 0;
  p->resetForDeal();
  EXPECT_EQ(p->count, 0);
  EXPECT_EQ(p->plannedCount, 0);
  EXPECT_EQ(p->passes, 0);
  EXPECT_EQ(p->busy, 0);
  EXPECT_EQ(p->drawnCount, 0);
  EXPECT_EQ(p->dirty, 1);
}

TEST_F(PileTest, ContainsAndOverlapsIncludeEdgesButNeverAHiddenPile) {
  auto p = make('P', 100, 100, 1, 0);
  struct Point {
    int x, y;
    bool inside;
  };
  // A card at 100, 100 reaches to 171 and 196 inclusive, so 172 and 197 are the first coordinates
  // outside.
  const Point points[] = {{100, 100, true}, {171, 196, true}, {135, 150, true},
                          {99, 150, false}, {172, 150, false}, {135, 197, false}};
  for (const Point& pt : points) EXPECT_EQ(p->contains(pt.x, pt.y), pt.inside) << pt.x << "," << pt.y;

  // This pile shares just the corner point 171, 196 with the first one, while the next starts one
  // pixel beyond its right edge.
  auto touching = make('P', 171, 196, 1, 0);
  auto apart = make('P', 172, 100, 1, 0);
  EXPECT_TRUE(Pile::overlaps(*p, *touching));
  EXPECT_TRUE(Pile::overlaps(*touching, *p));
  EXPECT_FALSE(Pile::overlaps(*p, *apart));

  touching->display |= Hidden;
  EXPECT_FALSE(Pile::overlaps(*p, *touching));
  p->display |= Hidden;
  EXPECT_FALSE(p->contains(135, 150));
}

TEST_F(PileTest, DrawCardPaintsCardsButNeverEmptyCard) {
  Canvas& canvas = tableCanvas();
  auto p = make('J', 100, 100, 2, 14);

  // Card 1 starts at 100 + 14 = 114, so x = 110 is still bare table and x = 150 lies on the card.
  p->drawCard(canvas, card(1), 0);  // placed from its index: x + 14
  EXPECT_TRUE(green(110, 150));
  EXPECT_FALSE(green(150, 150));

  // A null card clears a card at the pile position, wherever asked.
  p->drawCard(canvas, nullptr, 0, 300, 300);
  EXPECT_TRUE(green(150, 150));
  EXPECT_TRUE(green(320, 320));

  for (int display : {0x10, int{ShowBack}}) {
    p->display = static_cast<std::int16_t>(display);
    p->drawCard(canvas, emptyCard, 0, 100, 100);
    EXPECT_TRUE(green(135, 150)) << display;
  }
  // The loop's last pass left display at ShowBack, which this call relies on.
  p->drawCard(canvas, card(0), 0);
  EXPECT_FALSE(green(135, 150));  // a back with ShowBack

  // The card just painted must be wiped first, or the final check could not tell whether the
  // hidden pile drew anything.
  paint(canvas, {0, 0, 640, 480}, TableGreen);
  p->display = Hidden;
  p->drawCard(canvas, card(0), 0);
  p->draw(canvas, false);
  EXPECT_TRUE(green(135, 150));
}

}  // namespace
