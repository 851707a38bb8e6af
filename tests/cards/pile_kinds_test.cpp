/*
 * Checks where each kind of pile places its cards, which card a point hits, and what drawing
 * paints and clears. Piles from make belong to the test and mostly serve the geometry checks,
 * while piles from place belong to the table and serve drawing. The drawing tests start from a
 * green table, draw, take cards away, draw again and sample single pixels: green means bare table.
 * Many of them paint a red or black area first, to tell pixels that were touched from pixels that
 * were not. Positions follow from 71 x 96 cards and, in most tests, a step of 14.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "cards/pile_fixture.h"

namespace {

using PileKindsTest = PileFixture;

struct Point {
  int x, y;
};

Point topLeft(Pile& p, int i) {
  Point pt{};
  p.cardTopLeft(i, pt.x, pt.y);
  return pt;
}

TEST_F(PileKindsTest, LettersMakeTheirKindsInEitherCase) {
  struct Case {
    char letter;
    bool horizontal, reversed;
    int dragMode;
  };
  const Case cases[] = {
      {'P', true, false, ClickOnly}, {'J', true, false, DragRun},  {'K', true, false, DragRun},
      {'H', true, false, DragRun},   {'L', true, true, DragRun},   {'M', true, true, DragRun},
      {'3', true, true, DragTop},    {'W', false, false, DragRun}, {'X', false, false, DragRun},
      {'Y', false, true, DragRun},   {'Z', false, true, DragRun},
  };
  for (const Case& c : cases) {
    // The digit 3 has no lower case, so it simply runs twice.
    for (char letter : {c.letter, static_cast<char>(std::tolower(c.letter))}) {
      std::unique_ptr<Pile> p(makePile(letter, 5, 6));
      ASSERT_NE(p, nullptr) << letter;
      EXPECT_EQ(p->isHorizontal(), c.horizontal) << letter;
      EXPECT_EQ(p->isReversed(), c.reversed) << letter;
      EXPECT_EQ(p->dragMode, c.dragMode) << letter;
      EXPECT_EQ(p->x, 5);
    }
  }
  // The temporary unique_ptr lives until the end of the full expression, so the pointer is still
  // valid when it is compared.
  EXPECT_NE(dynamic_cast<SqueezeFanPile*>(std::unique_ptr<Pile>(makePile('h', 0, 0)).get()), nullptr);
  EXPECT_NE(dynamic_cast<ReversedHorizontalFan*>(std::unique_ptr<Pile>(makePile('3', 0, 0)).get()), nullptr);
  for (char other : {' ', 'Q', 'q', '2', '\0'}) EXPECT_EQ(makePile(other, 0, 0), nullptr) << int(other);
}

// Three cards, step 14, at (300, 200) with 71 x 96 cards; extentLimit is
// taken when the pile is made, with the default step 12.
TEST_F(PileKindsTest, EachKindPlacesItsCardsAndBounds) {
  struct Case {
    char letter;
    Point first, top;
    TRect bounds;
    int extentLimit;
  };
  // Bounds of most fans reach one step past the last card: for J the top card ends at 328 + 71 =
  // 399 and the bounds at 413. P and 3 have no such spare step. The limit of W is the table height
  // less the pile's y, 521 - 200 = 321, and that of X and Y is the card's lower edge, 200 + 96 =
  // 296.
  const Case cases[] = {
      {'P', {300, 200}, {300, 200}, {300, 200, 371, 296}, 640},
      {'J', {300, 200}, {328, 200}, {300, 200, 413, 296}, 371},
      {'K', {272, 200}, {300, 200}, {258, 200, 371, 296}, 340},
      {'H', {300, 200}, {328, 200}, {300, 200, 413, 296}, 71},
      {'L', {300, 200}, {272, 200}, {258, 200, 371, 296}, 340},
      {'M', {328, 200}, {300, 200}, {300, 200, 413, 296}, 328},
      {'3', {328, 200}, {300, 200}, {300, 200, 399, 296}, 640},
      {'W', {300, 200}, {300, 228}, {300, 200, 371, 338}, 321},
      {'X', {300, 172}, {300, 200}, {300, 158, 371, 296}, 296},
      {'Y', {300, 200}, {300, 172}, {300, 158, 371, 296}, 296},
      {'Z', {300, 228}, {300, 200}, {300, 200, 371, 338}, 321},
  };
  for (const Case& c : cases) {
    auto p = make(c.letter, 300, 200, 3, 14);
    const Point first = topLeft(*p, 0), top = topLeft(*p, 2);
    EXPECT_EQ(first.x, c.first.x) << c.letter;
    EXPECT_EQ(first.y, c.first.y) << c.letter;
    EXPECT_EQ(top.x, c.top.x) << c.letter;
    EXPECT_EQ(top.y, c.top.y) << c.letter;
    EXPECT_EQ(p->bounds, c.bounds) << c.letter;
    EXPECT_EQ(p->extentLimit, c.extentLimit) << c.letter;
    Point br{};
    p->cardBottomRight(2, br.x, br.y);
    EXPECT_EQ(br.x, top.x + 71) << c.letter;
    EXPECT_EQ(br.y, top.y + 96) << c.letter;
    // Here br is reused for a top left corner: cardPosition takes the card itself, where
    // cardTopLeft takes an index.
    p->cardPosition(p->cards[2], br.x, br.y);
    EXPECT_EQ(br.x, top.x) << c.letter;
  }
}

struct Hit {
  int x, y;
  int card;  // index in the pile, -1 for none
};

void expectHits(Pile& p, std::initializer_list<Hit> hits) {
  for (const Hit& h : hits) {
    // An index of -1 stands for no card and must not be used on p.cards.
    Card* expected = h.card < 0 ? nullptr : p.cards[h.card];
    EXPECT_EQ(p.cardAt(h.x, h.y), expected) << p.isHorizontal() << p.isReversed() << " at " << h.x << "," << h.y;
  }
}

TEST_F(PileKindsTest, RightFanHitsTheVisiblePartOfEachCard) {
  auto p = make('J', 100, 50, 3, 14);
  // The cards lie at x 100, 114 and 128, and a later card wins where they overlap, so 113 is the
  // last column of card 0. The left and top edge pixels do not count as a hit, and neither does
  // anything from 128 + 71 = 199 on, although the bounds go on to 213.
  expectHits(*p, {{130, 90, 2}, {113, 90, 0}, {127, 90, 1}, {198, 90, 2},
                  {100, 90, -1}, {199, 90, -1}, {130, 50, -1}, {130, 146, -1}});
}

TEST_F(PileKindsTest, LeftFanHitsFromTheTopCardAtTheNearEnd) {
  auto p = make('L', 300, 50, 3, 14);
  EXPECT_EQ(topLeft(*p, 2).x, 272);
  // The cards lie at x 300, 286 and 272, so the top card covers up to 342. Card 1 shows from there
  // to 356 and card 0 to 370.
  expectHits(*p, {{300, 90, 2}, {350, 90, 1}, {360, 90, 0}, {370, 90, 0}, {272, 90, -1}, {371, 90, -1}});
}

TEST_F(PileKindsTest, VerticalAndTrailKindsHitAlongTheirFans) {
  auto down = make('W', 100, 100, 3, 14);  // cards at y 100, 114, 128
  expectHits(*down, {{130, 105, 0}, {130, 120, 1}, {130, 130, 2}, {130, 223, 2}, {130, 224, -1}});
  auto up = make('Y', 100, 200, 3, 14);  // top card at y 172
  // The top card covers y 172 to 267, card 1 shows below it to 281, and card 0 to 295.
  expectHits(*up, {{130, 180, 2}, {130, 270, 1}, {130, 290, 0}, {130, 296, -1}});
  auto right = make('M', 100, 100, 3, 14);  // top card at x 100, bottom at 128
  expectHits(*right, {{105, 130, 2}, {175, 130, 1}, {190, 130, 0}});
  auto left = make('K', 300, 100, 3, 14);  // bottom card at x 272, top at 300
  expectHits(*left, {{275, 130, 0}, {290, 130, 1}, {365, 130, 2}, {272, 130, -1}});
}

TEST_F(PileKindsTest, ThreeCardPileIsThreeCardsWideEvenWhenShort) {
  auto one = make('3', 100, 100, 1, 14);
  // The pile is 28 + 71 = 99 pixels wide even with one card, so x 181 is inside it but on no card.
  expectHits(*one, {{150, 130, 0}, {181, 130, -1}});  // 10 px right of the card
  auto five = make('3', 100, 100, 5, 14);
  // Cards 4, 3 and 2 lie at x 100, 114 and 128. Card 1 would lie at 142 and cover 199, but it is
  // not among the three shown and cannot be hit.
  expectHits(*five, {{150, 130, 4}, {180, 130, 3}, {190, 130, 2}, {199, 130, -1}});
}

TEST_F(PileKindsTest, OnlyAnEmptyStackAnswersEmptyCard) {
  for (char letter : {'J', 'K', 'H', 'L', 'M', '3', 'W', 'X', 'Y', 'Z'}) {
    auto fan = make(letter, 100, 100, 0, 14);
    // The flag alone is not enough: a fan that has it still answers null when empty.
    fan->dragMode = DragRun | EmptyCard;
    EXPECT_EQ(fan->cardAt(130, 130), nullptr) << letter;
  }
  auto stack = make('P', 100, 100, 0, 0);
  stack->index = 6;
  EXPECT_EQ(stack->cardAt(130, 130), nullptr);
  stack->dragMode = ClickOnly | EmptyCard;
  // Reset first, so that the 6 checked below must come from cardAt, which marks the shared empty
  // card with the index of the pile that was hit.
  emptyCard->pileIndex = -1;
  EXPECT_EQ(stack->cardAt(130, 130), emptyCard);
  EXPECT_EQ(emptyCard->pileIndex, 6);
  EXPECT_EQ(stack->cardAt(100, 130), nullptr);  // the outline is outside
  stack->push(card(0));
  EXPECT_EQ(stack->cardAt(130, 130), card(0));
}

// 9 cards of step 14 need 197 pixels; the fan keeps to 125: the top card at
// x + 54 and the middle cards (125 - 71 - 14) / 7 = 5 apart.
TEST_F(PileKindsTest, SqueezedFanSharesMaxWidthAndReturnsToThePlainStep) {
  Canvas& canvas = tableCanvas();
  Pile* p = place('H', 100, 100, 9, 14);
  EXPECT_EQ(topLeft(*p, 0).x, 100);
  EXPECT_EQ(topLeft(*p, 1).x, 114);
  // Card 1 keeps the full step of 14 and the cards after it follow 5 apart: 114 + 3 * 5 = 129. The
  // top card is placed from the right end instead, at 225 - 71 = 154, so the gap below it takes up
  // the remainder of the division.
  EXPECT_EQ(topLeft(*p, 4).x, 129);
  EXPECT_EQ(topLeft(*p, 8).x, 154);
  EXPECT_EQ(p->squeezeStep, 5);
  EXPECT_EQ(p->bounds.right, 225);
  expectHits(*p, {{105, 130, 0}, {116, 130, 1}, {120, 130, 2}, {130, 130, 4}, {160, 130, 8}, {224, 130, 8}, {225, 130, -1}});

  // A neighbour close by on the same level must survive the shrinking.
  paint(canvas, {244, 100, 300, 196}, clRed);
  p->draw(canvas, true);
  EXPECT_FALSE(green(220, 150));
  Card* run[6];
  // Three cards remain, and 3 * 14 + 71 = 113 fits into 125, so the plain step comes back and
  // squeezeStep turns to -1.
  EXPECT_EQ(p->popArray(run, 6), 6);
  p->draw(canvas, true);
  EXPECT_EQ(p->squeezeStep, -1);
  EXPECT_EQ(topLeft(*p, 2).x, 128);
  expectHits(*p, {{120, 130, 1}, {127, 130, 1}, {150, 130, 2}, {199, 130, -1}});
  EXPECT_FALSE(green(190, 150));  // the top card at its plain place
  EXPECT_TRUE(green(220, 150));   // the former top card's place is cleared
  EXPECT_EQ(canvas.pixel(250, 150), clRed);

  Bitmap image;
  int ox = 0, oy = 0;
  // The last two arguments are the first and last card of the run. The image is as wide as that
  // run alone, and ox, oy tell where it lies on the table.
  EXPECT_EQ(p->renderCards(image, 0, 0, ox, oy, 1, 2), 14 + 71);
  EXPECT_EQ(ox, 114);
  EXPECT_EQ(image.width(), 85);
}

TEST_F(PileKindsTest, TwoWideCardsAreNeverSqueezed) {
  // The middle step divides by the card count less two, which would be zero here, so two cards
  // keep their plain step even when they exceed the width.
  auto p = make('H', 100, 100, 2, 60);  // 2 * 60 + 71 > 125
  EXPECT_EQ(topLeft(*p, 1).x, 160);
  EXPECT_EQ(p->squeezeStep, -1);
  expectHits(*p, {{150, 130, 0}, {165, 130, 1}});
}

TEST_F(PileKindsTest, SqueezedDragImageUsesOneEvenStep) {
  // The width test counts one step for each card, the top one included, so four cards need 4 * 14
  // + 71 = 127 and are squeezed.
  auto p = make('H', 100, 100, 4, 14);  // 127 > 125: middle step (125 - 85) / 2 = 20
  EXPECT_EQ(p->squeezeStep, 20);
  // Cleared so that the 1 checked at the end must come from renderCards.
  p->dirty = 0;
  Bitmap image;
  int ox = 0, oy = 0;
  EXPECT_EQ(p->renderCards(image, 0, 0, ox, oy, 2, 3), 21 + 71);  // one pixel more still fits
  // In the pile the first gap is 14 and the others 20, but the image uses 20 for all three, so it
  // is 131 pixels wide.
  EXPECT_EQ(p->renderCards(image, 0, 0, ox, oy, 0, 3), 3 * 20 + 71);
  EXPECT_EQ(ox, 100);
  EXPECT_EQ(p->dirty, 1);
}

TEST_F(PileKindsTest, RenderCardsSizesTheImageToTheRun) {
  struct Case {
    char letter;
    int length;
    Point origin;
    int width, height;
  };
  // Cards 1 and 2 of three, step 14, at (300, 200).
  const Case cases[] = {
      {'J', 85, {314, 200}, 85, 96}, {'L', 85, {272, 200}, 85, 96}, {'W', 110, {300, 214}, 71, 110},
      {'Y', 110, {300, 172}, 71, 110}, {'P', 71, {300, 200}, 640, 96},
  };
  for (const Case& c : cases) {
    auto p = make(c.letter, 300, 200, 3, 14);
    // Starts much wider than a run, which shows who resizes it: the fans do, while P leaves the
    // width at 640.
    Bitmap image(640, 96);
    int ox = 0, oy = 0;
    EXPECT_EQ(p->renderCards(image, 0, 0, ox, oy, 1, 2), c.length) << c.letter;
    EXPECT_EQ(ox, c.origin.x) << c.letter;
    EXPECT_EQ(oy, c.origin.y) << c.letter;
    EXPECT_EQ(image.width(), c.width) << c.letter;
    EXPECT_EQ(image.height(), c.height) << c.letter;
  }
}

// After one of five cards was lifted, the window gets the part of the former
// fan the lifted card did not cover.
TEST_F(PileKindsTest, RefreshAreaCopiesTheFormerFanBesideTheLiftedCards) {
  struct Case {
    char letter;
    TRect copied;  // empty: nothing copied
  };
  // Five cards of M at x 200 reached 256 + 71 = 327, and the lifted top card covered up to 271, so
  // 271 to 327 is copied. K, X and Z work the same way in their own directions. H copies from its
  // own left edge, as its cards may move when the squeeze changes. In J, W and P the other cards
  // stay where they were, so nothing is copied.
  const Case cases[] = {
      {'M', {271, 200, 327, 296}}, {'3', {271, 200, 327, 296}}, {'K', {144, 200, 200, 296}},
      {'X', {200, 144, 271, 200}}, {'Z', {200, 296, 271, 352}}, {'H', {200, 200, 339, 296}},
      {'J', {}},                   {'W', {}},                   {'P', {}},
  };
  // The source is all black and the window all red, so a black pixel in the window was copied.
  Canvas& source = table->backBuffer.canvas();
  paint(source, {0, 0, 640, 480}, clBlack);
  for (const Case& c : cases) {
    Bitmap window(640, 480);
    paint(window.canvas(), {0, 0, 640, 480}, clRed);
    auto p = make(c.letter, 200, 200, 4, 14);
    EXPECT_EQ(p->refreshArea(window.canvas(), source, 1), c.copied.width() > 0 ? 1 : 0) << c.letter;
    // Starts inside out so that the first black pixel sets all four sides. A right side still at 0
    // means that none was found.
    TRect found{640, 480, 0, 0};
    for (int py = 0; py < 480; ++py)
      for (int px = 0; px < 640; ++px)
        if (window.canvas().pixel(px, py) == clBlack) {
          found = {std::min(found.left, px), std::min(found.top, py), std::max(found.right, px + 1),
                   std::max(found.bottom, py + 1)};
        }
    if (c.copied.width() > 0)
      EXPECT_EQ(found, c.copied) << c.letter;
    else
      EXPECT_EQ(found.right, 0) << c.letter;
  }
}

// The trails keep their top card at the pile position: when it leaves, every
// other card moves one step towards it and the far end of the fan is cleared.
TEST_F(PileKindsTest, TrailCardsMoveUpWhenTheTopCardLeaves) {
  for (char letter : {'K', 'M', 'X', 'Z'}) {
    // Gives each letter an empty table, so that no pile or pixel of the previous one remains.
    freshTable();
    Canvas& canvas = tableCanvas();
    Pile* p = place(letter, 300, 200, 5, 14);
    p->draw(canvas, true);
    const Point oldBottom = topLeft(*p, 0);
    p->pop();
    const Point newBottom = topLeft(*p, 0);
    EXPECT_EQ(std::abs(oldBottom.x - newBottom.x) + std::abs(oldBottom.y - newBottom.y), 14) << letter;
    p->draw(canvas, true);
    // Middle of the strip the old bottom card covered alone, and of the new bottom card.
    const int dx = newBottom.x - oldBottom.x, dy = newBottom.y - oldBottom.y;
    // The strip is 14 pixels wide and lies on the side the bottom card moved away from, so its
    // middle is 7 pixels in from that edge. For M the bottom card goes from x 356 to 342, and 356
    // + 71 - 7 = 420 lies in the bared strip 413 to 426.
    const Point vacated{dx > 0 ? oldBottom.x + 7 : dx < 0 ? oldBottom.x + 71 - 7 : oldBottom.x + 35,
                        dy > 0 ? oldBottom.y + 7 : dy < 0 ? oldBottom.y + 96 - 7 : oldBottom.y + 48};
    EXPECT_TRUE(green(vacated.x, vacated.y)) << letter;
    EXPECT_FALSE(green(newBottom.x + 35, newBottom.y + 48)) << letter;
    EXPECT_EQ(p->drawnCount, 4);
  }
}

TEST_F(PileKindsTest, FansClearOnlyWhatDepartedCardsCovered) {
  Canvas& canvas = tableCanvas();
  Pile* p = place('J', 100, 100, 5, 14);  // cards up to x 227
  // The cards end before x 227, but the bounds with their spare step reach 241. The red at 240 is
  // therefore inside the old bounds and still has to survive the clearing.
  paint(canvas, {228, 100, 260, 196}, clRed);
  p->draw(canvas, true);
  p->pop();
  p->pop();
  p->draw(canvas, true);
  // The three cards left end at 128 + 71 = 199, so x 200 was covered only by the departed ones.
  EXPECT_TRUE(green(200, 150));
  EXPECT_FALSE(green(160, 150));  // the new top card, cut by the clearing, drawn again
  EXPECT_EQ(canvas.pixel(240, 150), clRed);
  EXPECT_EQ(p->bounds.right, 100 + 3 * 14 + 71);
}

TEST_F(PileKindsTest, ThreeCardPileShowsOnlyItsTopThree) {
  Canvas& canvas = tableCanvas();
  Pile* p = place('3', 100, 100, 5, 14);
  p->draw(canvas, true);
  // Only card 2, at x 128 to 198, reaches this pixel, since card 3 ends at 184.
  EXPECT_FALSE(green(195, 150));  // the oldest shown card, at x + 28
  EXPECT_TRUE(green(210, 150));   // where card 0 would lie at x + 56
  p->pop();
  p->pop();
  p->pop();
  p->pop();
  p->draw(canvas, true);
  EXPECT_FALSE(green(150, 150));
  EXPECT_TRUE(green(195, 150));
}

// A pile that loses cards lets the lower piles under them show again.
TEST_F(PileKindsTest, EmptiedPileHasTheLowerPilesRepainted) {
  for (char letter : {'P', 'J'}) {
    freshTable();
    tableCanvas();
    place('P', 100, 100, 1, 0, 0);
    Pile* upper = place(letter, 140, 120, 2, 14, 1);
    // Needs both piles in the table, because it works out which piles lie over each other.
    table->computeOverlaps();
    table->redrawAll();
    upper->pop();
    upper->pop();
    // The table has to do this, not a draw of the upper pile alone, because the lower pile must be
    // painted again too. At x 160 both piles overlap, while x 180 was under the upper one only.
    table->refresh();
    EXPECT_FALSE(green(160, 150)) << letter;  // the lower card, no longer covered
    EXPECT_TRUE(green(180, 150)) << letter;
  }
}

TEST_F(PileKindsTest, EmptyPileShowsItsMarkOrClearsItsPlace) {
  Canvas& canvas = tableCanvas();
  Pile* marked = place('W', 100, 100, 0, 14);
  // Set before redrawAll, since an empty pile without this flag leaves its place green, as the
  // second pile shows after its pop.
  marked->display = ShowEmptyMark;
  Pile* plain = place('P', 300, 100, 1, 0);
  table->redrawAll();
  EXPECT_FALSE(green(135, 150));
  EXPECT_FALSE(green(335, 150));
  plain->pop();
  plain->draw(canvas, true);
  EXPECT_TRUE(green(335, 150));
}

TEST_F(PileKindsTest, CountLabelShowsTheNumberAboveThePile) {
  for (char letter : {'P', 'W'}) {
    Canvas& canvas = tableCanvas();
    Pile* p = place(letter, 100, 100, 12, 14);
    p->display = ShowCount;
    // Brings labelRect up to date before the test paints it, ahead of the first draw.
    p->updateLabelRect();
    // Red that is left after the draw would be a part of the label area that the pile did not
    // repaint.
    paint(canvas, p->labelRect, clRed);
    p->draw(canvas, true);
    int dark = 0, red = 0;
    for (int py = p->labelRect.top; py < p->labelRect.bottom; ++py)
      for (int px = p->labelRect.left; px < p->labelRect.right; ++px) {
        if (canvas.pixel(px, py) == clRed) ++red;
        // Counts the ink of the number: whatever is neither table green nor leftover red.
        if (canvas.pixel(px, py) != TableGreen && canvas.pixel(px, py) != clRed) ++dark;
      }
    EXPECT_EQ(red, 0) << letter;
    EXPECT_GT(dark, 0) << letter;

    Card* all[12];
    p->popArray(all, 12);
    p->draw(canvas, true);
    for (int px = p->labelRect.left; px < p->labelRect.right; ++px)
      for (int py = p->labelRect.top; py < p->labelRect.bottom; ++py)
        ASSERT_EQ(canvas.pixel(px, py), TableGreen) << letter << " " << px << "," << py;
    // Destroys the pile and the canvas of this round, so both are fetched anew at the top of the
    // loop.
    freshTable();
  }
}

TEST_F(PileKindsTest, StackDrawsItsTopCardOnlyAtItsPlace) {
  Canvas& canvas = tableCanvas();
  auto p = make('P', 100, 100, 2, 14);
  p->drawCard(canvas, p->cards[0], 0);  // not the top card
  EXPECT_TRUE(green(135, 150));
  // The position given here has no effect on a stack: the card appears at the pile's own place and
  // (300, 300) stays green.
  p->drawCard(canvas, p->cards[1], 0, 300, 300);
  EXPECT_TRUE(green(335, 350));
  EXPECT_FALSE(green(135, 150));
}

}  // namespace
