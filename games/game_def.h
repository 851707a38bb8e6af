#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "cards/card_sizes.h"

struct Card;
struct Move;
class Canvas;

// The six rule callbacks a game names. Absent ones are null.
using DealFn = void (*)();
using ClickMoveFn = Move* (*)(Card* card);
using CheckDropFn = Move* (*)(Move* move);
using AutoMoveFn = Move* (*)(Canvas& canvas);
using IsWonFn = int (*)();
using AnnounceEndFn = void (*)(Canvas& canvas, int result);

struct GameCallbacks {
  DealFn deal = nullptr;
  ClickMoveFn clickMove = nullptr;
  CheckDropFn checkDrop = nullptr;
  AutoMoveFn autoMove = nullptr;
  IsWonFn isWon = nullptr;
  AnnounceEndFn announceEnd = nullptr;
  // The automatic move only completes what the player's action began (it
  // never flies), so both are one undo step.
  bool autoMoveJoinsAction = false;
};

inline constexpr int GameCount = 42;
inline constexpr int MaxPiles = 64;

// Game indexes other parts refer to by name.
inline constexpr int AuldLangSyneGame = 1;
inline constexpr int GapsGame = 15;
inline constexpr int AgnesIIGame = 22;
inline constexpr int PyramidGame = 25;

// A game's piles in design units of a 640 x 480 table: the layout string (one
// letter per pile naming its kind; other characters only group them) and the
// per-pile values by pile index. Entries at or beyond the pile count are zero.
struct GamePiles {
  const char* layout = "";
  std::array<std::int16_t, MaxPiles> x{}, y{}, level{}, spread{};
  std::array<std::int32_t, MaxPiles> dragMode{}, buildRules{}, display{};
};

// An inclusive range of pile indexes; first == -1 means empty.
struct PileRange {
  std::int16_t first = -1, last = -1;
};
inline constexpr PileRange NoPiles{};

// One game's static definition. The rule callbacks are kept apart, in
// gameCallbacks, by the same game index.
struct GameDef {
  const char* gameName;
  const char* helpKeyword;
  std::int16_t deckCount;
  std::int16_t pileCount;
  std::int16_t cardSizeIndex;
  std::int16_t initialScore;
  std::int16_t scoreX, scoreY;
  std::int16_t stockPile;
  PileRange waste, reserve, tableau, foundations;
  const GamePiles* piles;
};

// The rule callbacks of every game, by game index.
extern const GameCallbacks gameCallbacks[GameCount];

// One pile of a game, scaled to the window.
struct PileLayout {
  int x = 0, y = 0, spread = 0, level = 0;
  int dragMode = 0, buildRules = 0, display = 0;
};

// A game's definition scaled to a window; gameName is null for an unknown game.
struct GameLayout {
  const char* gameName = nullptr;
  const char* helpKeyword = nullptr;
  int cardSizeIndex = 0;
  int scoreX = 0, scoreY = 0;
  int initialScore = 0;
  int deckCount = 1;
  int pileCount = 0;
  std::string_view layout;
  std::array<PileLayout, MaxPiles> piles{};
  std::int16_t stockPile = -1;
  std::int16_t wasteFirst = -1, wasteLast = -1;
  std::int16_t reserveFirst = -1, reserveLast = -1;
  std::int16_t tableauFirst = -1, tableauLast = -1;
  std::int16_t foundationFirst = -1, foundationLast = -1;
  GameCallbacks callbacks;
};

// The definition table, by game index 0..41; any other index gives a
// nameless record without piles.
const GameDef& gameDef(int index);

// Scales a game to a table of width x height pixels (the area below the menu)
// and, for a valid game, recomputes the scaled card size table.
GameLayout scaleLayout(int gameIndex, int width, int height);

// The scaled card size table as the last scaleLayout left it (the design
// sizes before the first one); {0, 0} outside 0..24.
CardSize scaledCardSize(int i);

// The index of the game with exactly this name, or GameCount when none has it.
int findGame(std::string_view name);

// Whether a layout character makes a pile, and whether its spread follows the width.
constexpr bool isPileLetter(char c) {
  switch (c) {
    case '3': case 'H': case 'J': case 'K': case 'L': case 'M': case 'P':
    case 'W': case 'X': case 'Y': case 'Z':
    case 'h': case 'j': case 'k': case 'l': case 'm': case 'p':
    case 'w': case 'x': case 'y': case 'z':
      return true;
    default:
      return false;
  }
}
constexpr bool spreadFollowsWidth(char c) { return c < 'W'; }
