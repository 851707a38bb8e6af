/*
 * Checks how scaleLayout fits a game designed for 640 by 480 to another window size. Horizontal
 * values scale with the width and vertical ones with the height, while a pile's letter decides
 * which of the two its spread follows. Each call for a known game also rewrites a shared table of
 * card sizes, which scaledCardSize reads afterwards, so the order of calls matters in these tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "games/game_def.h"

namespace {

// Klondike's position in the game table; findGame would return the same number.
constexpr int KlondikeGame = 20;

// The countdown runs only on pile letters, because && skips it for spaces. Pile 2 of "P3  WWWWWWW
// PPPP" is therefore the first W. Too few letters give '\0'.
char pileLetterAt(std::string_view layout, int pile) {
  for (char c : layout)
    if (isPileLetter(c) && pile-- == 0) return c;
  return '\0';
}

// Each test starts from a known card size table.
class ScaleLayout : public testing::Test {
 protected:
  // Card sizes outlive a test, so they are reset through a known game; an unknown index would
  // leave the old ones in place.
  void SetUp() override { scaleLayout(KlondikeGame, 640, 480); }
};

TEST_F(ScaleLayout, DesignSizeKeepsEveryDesignValue) {
  for (int g = 0; g < GameCount; ++g) {
    const GameDef& def = gameDef(g);
    const GameLayout layout = scaleLayout(g, 640, 480);
    SCOPED_TRACE(def.gameName);
    EXPECT_EQ(layout.gameName, def.gameName);
    EXPECT_EQ(layout.helpKeyword, def.helpKeyword);
    EXPECT_EQ(layout.cardSizeIndex, def.cardSizeIndex);
    EXPECT_EQ(layout.scoreX, def.scoreX);
    EXPECT_EQ(layout.scoreY, def.scoreY);
    EXPECT_EQ(layout.initialScore, def.initialScore);
    EXPECT_EQ(layout.deckCount, def.deckCount);
    EXPECT_EQ(layout.pileCount, def.pileCount);
    EXPECT_EQ(layout.layout, std::string_view(def.piles->layout));
    for (int i = 0; i < def.pileCount; ++i) {
      const PileLayout& p = layout.piles[i];
      EXPECT_EQ(p.x, def.piles->x[i]) << i;
      EXPECT_EQ(p.y, def.piles->y[i]) << i;
      EXPECT_EQ(p.spread, def.piles->spread[i]) << i;
      EXPECT_EQ(p.level, def.piles->level[i]) << i;
      EXPECT_EQ(p.dragMode, def.piles->dragMode[i]) << i;
      EXPECT_EQ(p.buildRules, def.piles->buildRules[i]) << i;
      EXPECT_EQ(p.display, def.piles->display[i]) << i;
    }
    EXPECT_EQ(layout.stockPile, def.stockPile);
    EXPECT_EQ(layout.wasteFirst, def.waste.first);
    EXPECT_EQ(layout.wasteLast, def.waste.last);
    EXPECT_EQ(layout.reserveFirst, def.reserve.first);
    EXPECT_EQ(layout.reserveLast, def.reserve.last);
    EXPECT_EQ(layout.tableauFirst, def.tableau.first);
    EXPECT_EQ(layout.tableauLast, def.tableau.last);
    EXPECT_EQ(layout.foundationFirst, def.foundations.first);
    EXPECT_EQ(layout.foundationLast, def.foundations.last);
  }
  // The table now holds the sizes from the last game in the loop, which at design size must equal
  // the originals.
  for (int i = 0; i < CardSizeCount; ++i) EXPECT_EQ(scaledCardSize(i), designCardSize(i)) << i;
  EXPECT_EQ(scaledCardSize(12), (CardSize{71, 96}));
}

// Fractions are dropped, not rounded: 95 * 700 / 640 is 103.9 and becomes 103. Dividing first
// would lose the scale, as 700 / 640 is 1 in integers.
TEST_F(ScaleLayout, ScalingTruncates) {
  const int bouquet = findGame("Bouquet");
  ASSERT_EQ(gameDef(bouquet).piles->x[0], 95);
  EXPECT_EQ(scaleLayout(bouquet, 700, 480).piles[0].x, 103);  // 103.9

  // Klondike pile 1: x 120, y 360; the score box at 500, 20.
  struct Case {
    int width, height, x, y, scoreX, scoreY;
  } cases[] = {
      {641, 481, 120, 360, 500, 20},  // 120.19, 360.75, 500.78, 20.04
      {700, 500, 131, 375, 546, 20},  // 131.25, 375, 546.88, 20.83
      {320, 240, 60, 180, 250, 10},
      {100, 50, 18, 37, 78, 2},       // 18.75, 37.5, 78.13, 2.08
      {0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const GameLayout layout = scaleLayout(KlondikeGame, c.width, c.height);
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    EXPECT_EQ(layout.piles[1].x, c.x);
    EXPECT_EQ(layout.piles[1].y, c.y);
    EXPECT_EQ(layout.scoreX, c.scoreX);
    EXPECT_EQ(layout.scoreY, c.scoreY);
  }
}

TEST_F(ScaleLayout, LayoutSpacesConsumeNoPile) {
  // "P3  WWWWWWW PPPP": the two spaces do not stand for piles 2 and 3.
  const GameLayout layout = scaleLayout(KlondikeGame, 1280, 240);
  ASSERT_EQ(layout.layout, "P3  WWWWWWW PPPP");
  ASSERT_EQ(layout.pileCount, 13);
  const PileLayout& firstColumn = layout.piles[2];
  EXPECT_EQ(firstColumn.x, 80);
  EXPECT_EQ(firstColumn.y, 55);
  EXPECT_EQ(firstColumn.spread, 10);  // a W fans down: 20 at half the height
  // Drag mode and build rules are not measurements, so they come through unchanged at any window
  // size.
  EXPECT_EQ(firstColumn.dragMode, 0x4);
  EXPECT_EQ(firstColumn.buildRules, 0x1084);
  const PileLayout& lastFoundation = layout.piles[12];
  EXPECT_EQ(lastFoundation.x, 2 * 400);
  EXPECT_EQ(lastFoundation.y, 5);

  // Gaps: the stock and then a row of 13 cells, however many spaces lie between.
  const GameLayout gaps = scaleLayout(GapsGame, 640, 480);
  EXPECT_EQ(gaps.piles[0].x, 560);
  EXPECT_EQ(gaps.piles[1].x, 20);
  // Piles 1 to 13 form the first row, so pile 13 lies 12 steps of 38 to the right, at 476. Pile 14
  // opens the next row.
  EXPECT_EQ(gaps.piles[13].x, 20 + 38 * 12);
  EXPECT_EQ(gaps.piles[14].y, 120);
}

// Doubling one axis and halving the other makes a mix-up visible: a design spread of 14 gives 28
// by width but 7 by height.
TEST_F(ScaleLayout, SpreadFollowsTheAxisOfItsLetter) {
  // At twice the width and half the height each letter shows which axis it took.
  struct Case {
    const char* game;
    int pile;
    char letter;
    int spread;
  } cases[] = {
      {"Klondike", 0, 'P', 28},           {"Klondike", 1, '3', 28},
      {"Klondike", 2, 'W', 10},           {"Cat's Cradle", 2, 'H', 20},
      {"Beleaguered Castle", 4, 'L', 28}, {"Beleaguered Castle", 8, 'J', 28},
      {"Accordion", 1, 'K', 28},          {"Corners", 1, 'M', 36},
      {"Heads and Tails", 8, 'X', 8},     {"Demon", 2, 'W', 4},
  };
  for (const Case& c : cases) {
    const int g = findGame(c.game);
    const GameLayout layout = scaleLayout(g, 1280, 240);
    // Confirms the letter first, so a changed layout is not mistaken for a scaling error.
    ASSERT_EQ(pileLetterAt(layout.layout, c.pile), c.letter) << c.game;
    EXPECT_EQ(layout.piles[c.pile].spread, c.spread) << c.game << " pile " << c.pile;
  }
}

// The digit 3 and the letters H, J, K, L, M and P go by width. W to Z are upper case too, yet they
// do not, and neither does any lower-case kind.
TEST(PileLetters, UpperAndLowerCaseNameKindsAndOnlyTheUpperFollowTheWidth) {
  for (char c : std::string_view("3HJKLMP")) {
    EXPECT_TRUE(isPileLetter(c)) << c;
    EXPECT_TRUE(spreadFollowsWidth(c)) << c;
  }
  for (char c : std::string_view("WXYZhjklmpwxyz")) {
    EXPECT_TRUE(isPileLetter(c)) << c;
    EXPECT_FALSE(spreadFollowsWidth(c)) << c;
  }
  // The explicit length of 9 keeps the final zero byte in the loop. Failures print the number
  // because some of these bytes are not printable.
  for (char c : std::string_view(" -4ABQa\x80\0", 9)) EXPECT_FALSE(isPileLetter(c)) << int(c);
}

TEST_F(ScaleLayout, CardSizesFollowTheWindow) {
  scaleLayout(KlondikeGame, 1280, 960);
  EXPECT_EQ(scaledCardSize(12), (CardSize{142, 192}));
  EXPECT_EQ(scaledCardSize(0), (CardSize{72, 96}));
  scaleLayout(KlondikeGame, 700, 500);
  EXPECT_EQ(scaledCardSize(12), (CardSize{77, 100}));  // 77.66, 100
  EXPECT_EQ(scaledCardSize(11), (CardSize{75, 95}));   // 75.47, 95.83
  // Entries from 19 up have no size, and an index outside the table gives the same zero size
  // instead of failing.
  for (int i = 19; i < CardSizeCount; ++i) EXPECT_EQ(scaledCardSize(i), (CardSize{0, 0})) << i;
  EXPECT_EQ(scaledCardSize(-1), (CardSize{0, 0}));
  EXPECT_EQ(scaledCardSize(CardSizeCount), (CardSize{0, 0}));
}

// Had the 320 by 240 call touched the table, size 12 would be 35 by 48 instead of the 142 by 192
// set before the loop.
TEST_F(ScaleLayout, UnknownGameIsNamelessAndLeavesCardSizesAlone) {
  scaleLayout(KlondikeGame, 1280, 960);
  for (int index : {-1, GameCount, 99}) {
    const GameLayout layout = scaleLayout(index, 320, 240);
    EXPECT_EQ(layout.gameName, nullptr) << index;
    EXPECT_EQ(layout.helpKeyword, nullptr) << index;
    EXPECT_EQ(layout.pileCount, 0) << index;
    EXPECT_EQ(scaledCardSize(12), (CardSize{142, 192})) << index;
  }
}

// 120 * 20,000,000 is 2.4 billion, more than a 32-bit int holds, so the product needs 64 bits. The
// quotient, 3,750,000, fits again.
TEST_F(ScaleLayout, HugeWindowDoesNotOverflow) {
  const GameLayout layout = scaleLayout(KlondikeGame, 20'000'000, 480);
  EXPECT_EQ(layout.piles[1].x, static_cast<int>(std::int64_t{120} * 20'000'000 / 640));
}

}  // namespace
