/*
 * Turns a game's design-unit records into a pixel GameLayout for a given window size. scaleLayout
 * also refreshes the thread's card sizes, which scaledCardSize then hands out, so those sizes
 * match the latest valid scaleLayout call on the same thread.
 */
#include <cstdint>

#include "games/game_def.h"

namespace {

constexpr int DesignWidth = 640;
constexpr int DesignHeight = 480;

// Being constexpr, this can initialize the constinit array below, so scaledCardSize returns design
// sizes until the first layout.
constexpr std::array<CardSize, CardSizeCount> makeDesignSizes() {
  std::array<CardSize, CardSizeCount> sizes{};
  for (int i = 0; i < CardSizeCount; ++i) sizes[i] = designCardSize(i);
  return sizes;
}

// Per thread: a search thread lays out a table of its own.
constinit thread_local std::array<CardSize, CardSizeCount> scaledSizes = makeDesignSizes();

// Design units to pixels, truncating; the 64-bit product keeps a huge window
// from overflowing.
int scale(int value, int size, int designSize) {
  // Multiplying before dividing keeps the fraction until the end: 95 at width 1000 gives 95000 /
  // 640 = 148.
  return static_cast<int>(std::int64_t{value} * size / designSize);
}

}  // namespace

GameLayout scaleLayout(int gameIndex, int width, int height) {
  GameLayout result;
  // A bad index yields a default layout and leaves the card sizes as they were.
  if (gameIndex < 0 || gameIndex >= GameCount) return result;

  for (int i = 0; i < CardSizeCount; ++i) {
    const CardSize design = designCardSize(i);
    scaledSizes[i] = {scale(design.width, width, DesignWidth),
                      scale(design.height, height, DesignHeight)};
  }

  const GameDef& def = gameDef(gameIndex);
  const GamePiles& piles = *def.piles;
  result.gameName = def.gameName;
  result.helpKeyword = def.helpKeyword;
  result.cardSizeIndex = def.cardSizeIndex;
  result.scoreX = scale(def.scoreX, width, DesignWidth);
  result.scoreY = scale(def.scoreY, height, DesignHeight);
  result.initialScore = def.initialScore;
  result.deckCount = def.deckCount;
  result.pileCount = def.pileCount;
  result.layout = piles.layout;

  // Spaces only group the piles; every letter is the next pile.
  int pile = 0;
  for (char letter : result.layout) {
    if (!isPileLetter(letter)) continue;
    // Letters beyond pileCount are dropped, so the layout string cannot add piles to the game.
    if (pile >= def.pileCount) break;
    PileLayout& out = result.piles[pile];
    out.x = scale(piles.x[pile], width, DesignWidth);
    out.y = scale(piles.y[pile], height, DesignHeight);
    // The letter decides the axis: a spread of 20 in a 1280 by 480 window becomes 40 along the
    // width but stays 20 along the height.
    out.spread = spreadFollowsWidth(letter) ? scale(piles.spread[pile], width, DesignWidth)
                                            : scale(piles.spread[pile], height, DesignHeight);
    // Level and the flag words are not distances, so they are copied unscaled.
    out.level = piles.level[pile];
    out.dragMode = piles.dragMode[pile];
    out.buildRules = piles.buildRules[pile];
    out.display = piles.display[pile];
    ++pile;
  }

  result.stockPile = def.stockPile;
  result.wasteFirst = def.waste.first;
  result.wasteLast = def.waste.last;
  result.reserveFirst = def.reserve.first;
  result.reserveLast = def.reserve.last;
  result.tableauFirst = def.tableau.first;
  result.tableauLast = def.tableau.last;
  result.foundationFirst = def.foundations.first;
  result.foundationLast = def.foundations.last;
  // Indexed directly by game, so the callback table must keep game index order.
  result.callbacks = gameCallbacks[gameIndex];
  return result;
}

CardSize scaledCardSize(int i) {
  if (i < 0 || i >= CardSizeCount) return {};
  return scaledSizes[i];
}
