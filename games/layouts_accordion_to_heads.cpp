#include "games/layouts.h"
#include "games/pile_rows.h"

// Piles of the games from Accordion to Heads and Tails.

namespace layouts {

using pile_rows::buildPiles;
using pile_rows::step;

// Columns: first and last pile, letter, x, y, level, spread, dragMode,
// buildRules, display.

// 0 Accordion
constinit const GamePiles accordion = buildPiles("P K PPPPP P", {
    {0, 0, 'P', 40,            320, 0, 14, 0x1, 0x0001, 0x0D},  // stock
    {1, 1, 'K', 60,            120, 0, 14, 0x1, 0x0001, 0x10},  // reserve
    {2, 2, 'P', 150,           120, 0, 20, 0x1, 0x0620, 0x01},  // tableau
    {3, 6, 'P', step(240, 90), 120, 0, 20, 0x2, 0x0620, 0x01},  // tableau
    {7, 7, 'P', 350,           350, 0, 20, 0x1, 0x0001, 0x02},  // foundation
});

// 1 Auld Lang Syne
constinit const GamePiles auldLangSyne = buildPiles("P PPPP WWWW", {
    {0, 0, 'P', 50,            30,  0, 20, 0x1, 0x0001, 0x0D},  // stock
    {1, 4, 'P', step(160, 95), 20,  0, 20, 0x1, 0x6048, 0x01},  // foundation
    {5, 8, 'W', step(160, 95), 130, 0, 20, 0x2, 0x0001, 0x10},  // waste, tableau
});

// 2 Tam O'Shanter
constinit const GamePiles tamOShanter = buildPiles("P PPPP WWWW", {
    {0, 0, 'P', 50,            30,  0, 20, 0x1, 0x0001, 0x0D},  // stock
    {1, 4, 'P', step(160, 95), 20,  0, 20, 0x1, 0x6048, 0x01},  // foundation
    {5, 8, 'W', step(160, 95), 130, 0, 20, 0x2, 0x0001, 0x10},  // waste, tableau
});

// 3 Baker's Dozen
constinit const GamePiles bakersDozen = buildPiles("WWWWW WWWWW WWW  PPPP", {
    {0,  4,  'W', step(10, 47),         80, 0, 14, 0x2, 0x08A0, 0x10},  // tableau
    {5,  9,  'W', step(245, 47),        80, 0, 14, 0x2, 0x08A0, 0x10},  // tableau
    {10, 12, 'W', step(480, 47),        80, 0, 14, 0x2, 0x08A0, 0x10},  // tableau
    {13, 16, 'P', {150, 200, 350, 400}, 10, 0, 14, 0x4, 0x6048, 0x01},  // foundation
});

// 4 Beleaguered Castle
constinit const GamePiles beleagueredCastle = buildPiles("PPPP LLLL JJJJ", {
    {0, 3,  'P', 250, step(20, 100), 0, 14, 0x1, 0x6048, 0x01},  // foundation
    {4, 7,  'L', 151, step(20, 100), 0, 14, 0x4, 0x04A0, 0x10},  // tableau
    {8, 11, 'J', 349, step(20, 100), 0, 14, 0x4, 0x04A0, 0x10},  // tableau
});

// 5 Bouquet
constinit const GamePiles bouquet = buildPiles("WWWWWW PPPP PPPP PPPP PPPP  PPPP", {
    {0,  5,  'W', step(95, 75),  105, 0,           20, 0x4, 0x04A0, 0x10},  // tableau
    {6,  9,  'P', step(60, 30),  350, step(1, 1),  20, 0x2, 0x0001, 0x10},  // waste, reserve
    {10, 13, 'P', step(180, 30), 350, step(5, 1),  20, 0x2, 0x0001, 0x10},  // waste, reserve
    {14, 17, 'P', step(300, 30), 350, step(9, 1),  20, 0x2, 0x0001, 0x10},  // waste, reserve
    {18, 21, 'P', step(420, 30), 350, step(13, 1), 20, 0x2, 0x0001, 0x10},  // waste, reserve
    {22, 25, 'P', step(170, 75), 5,   1,           20, 0x1, 0x6048, 0x01},  // foundation
});

// 6 Calculation
constinit const GamePiles calculation = buildPiles("PP  WWWW PPPP", {
    {0, 0, 'P', 30,            350, 0, 20, 0x1, 0x0001, 0x0D},  // stock
    {1, 1, 'P', 120,           350, 0, 20, 0x2, 0x4620, 0x01},  // waste
    {2, 5, 'W', step(260, 80), 120, 0, 20, 0x2, 0x0620, 0x01},  // tableau
    {6, 9, 'P', step(260, 80), 20,  0, 20, 0x1, 0x0620, 0x01},  // foundation
});

// 7 Cat's Cradle
constinit const GamePiles catsCradle = buildPiles("PP  HHHH HHHH HHHH HHHH", {
    {0,  0,  'P', 20,            380, 0, 10, 0x1, 0x0001, 0x0D},  // stock
    {1,  1,  'P', 100,           380, 0, 10, 0x2, 0x0001, 0x10},  // waste
    {2,  5,  'H', step(20, 144), 5,   0, 10, 0x4, 0x0084, 0x10},  // tableau
    {6,  9,  'H', step(20, 144), 85,  0, 10, 0x4, 0x0084, 0x10},  // tableau
    {10, 13, 'H', step(20, 144), 165, 0, 10, 0x4, 0x0084, 0x10},  // tableau
    {14, 17, 'H', step(20, 144), 245, 0, 10, 0x4, 0x0084, 0x10},  // tableau
});

// 8 Club
constinit const GamePiles club = buildPiles("P3  WWW WWWWW WWW PPPP PPPP", {
    {0,  0,  'P', 15,            380, 0, 18, 0x1, 0x0001, 0x0D},  // stock
    {1,  1,  '3', 95,            380, 0, 18, 0x2, 0x0001, 0x10},  // waste
    {2,  4,  'W', step(15, 75),  110, 1, 18, 0x4, 0x0484, 0x10},  // tableau
    {5,  9,  'W', step(240, 75), 110, 1, 18, 0x4, 0x0484, 0x10},  // tableau
    {10, 12, 'W', step(320, 80), 330, 0, 18, 0x4, 0x0484, 0x10},  // reserve
    {13, 16, 'P', step(15, 75),  10,  1, 18, 0x1, 0x6048, 0x01},  // foundation
    {17, 20, 'P', step(315, 75), 10,  1, 18, 0x1, 0x6048, 0x01},  // foundation
});

// 9 Corners
constinit const GamePiles corners = buildPiles("PM  PPPPP  PPPP", {
    {0, 0,  'P', 15,                        360,                      0, 0,  0x1, 0x0001, 0x0D},  // stock
    {1, 1,  'M', 95,                        360,                      0, 18, 0x2, 0x0001, 0x10},  // waste
    {2, 6,  'P', {295, 220, 295, 370, 295}, {20, 120, 120, 120, 220}, 0, 0,  0x2, 0x04A0, 0x01},  // tableau
    {7, 10, 'P', {220, 370, 220, 370},      {20, 20, 220, 220},       0, 0,  0x2, 0x4048, 0x01},  // foundation
});

// 10 Demon
constinit const GamePiles demon = buildPiles("P3  W WWWW PPPP", {
    {0, 0,  'P', 40,            360, 0, 16, 0x9, 0x0001, 0x0D},  // stock
    {1, 1,  '3', 120,           360, 0, 16, 0x2, 0x0001, 0x10},  // waste
    {2, 2,  'W', 40,            40,  0, 8,  0x2, 0x8400, 0x09},  // reserve
    {3, 6,  'W', step(240, 80), 120, 0, 20, 0x4, 0x0084, 0x10},  // tableau
    {7, 10, 'P', step(240, 80), 20,  0, 20, 0x1, 0x4048, 0x01},  // foundation
});

// 11 Reno
constinit const GamePiles reno = buildPiles("PM  W WWWW PPPP", {
    {0, 0,  'P', 40,            360, 1, 16, 0x9, 0x0001, 0x0D},  // stock
    {1, 1,  'M', 120,           360, 1, 16, 0x2, 0x0001, 0x10},  // waste
    {2, 2,  'W', 40,            40,  0, 8,  0x2, 0x0620, 0x10},  // reserve
    {3, 6,  'W', step(240, 80), 120, 2, 20, 0x4, 0x0084, 0x10},  // tableau
    {7, 10, 'P', step(240, 80), 20,  0, 20, 0x1, 0x6048, 0x01},  // foundation
});

// 12 Forty Thieves
constinit const GamePiles fortyThieves = buildPiles("PM  WWWWW WWWWW PPPP PPPP", {
    {0,  0,  'P', 20,            380, 0, 14, 0x1, 0x0001, 0x0D},  // stock
    {1,  1,  'M', 96,            380, 0, 14, 0x2, 0x0001, 0x10},  // waste
    {2,  6,  'W', step(20, 60),  100, 1, 18, 0x4, 0x0488, 0x10},  // tableau
    {7,  11, 'W', step(320, 60), 100, 1, 18, 0x4, 0x0488, 0x10},  // tableau
    {12, 15, 'P', step(20, 65),  10,  1, 18, 0x1, 0x6048, 0x01},  // foundation
    {16, 19, 'P', step(365, 65), 10,  1, 18, 0x1, 0x6048, 0x01},  // foundation
});

// 13 Forty Thieves (w/ grace)
constinit const GamePiles fortyThievesWithGrace = buildPiles("PM  WWWWW WWWWW PPPP PPPP", {
    {0,  0,  'P', 20,            380, 0, 14, 0x9, 0x0001, 0x0D},  // stock
    {1,  1,  'M', 96,            380, 0, 14, 0x2, 0x0001, 0x10},  // waste
    {2,  6,  'W', step(20, 60),  100, 1, 18, 0x4, 0x0488, 0x10},  // tableau
    {7,  11, 'W', step(320, 60), 100, 1, 18, 0x4, 0x0488, 0x10},  // tableau
    {12, 15, 'P', step(20, 65),  10,  1, 18, 0x1, 0x6048, 0x01},  // foundation
    {16, 19, 'P', step(365, 65), 10,  1, 18, 0x1, 0x6048, 0x01},  // foundation
});

// 14 Indian Solvane
constinit const GamePiles indianSolvane = buildPiles("PM  WWWWW WWWWW PPPP PPPP", {
    {0,  0,  'P', 20,            380, 0, 14, 0x1, 0x0001, 0x0D},  // stock
    {1,  1,  'M', 100,           380, 0, 14, 0x2, 0x0001, 0x10},  // waste
    {2,  6,  'W', step(20, 60),  100, 1, 18, 0x4, 0x0490, 0x10},  // tableau
    {7,  11, 'W', step(320, 60), 100, 1, 18, 0x4, 0x0490, 0x10},  // tableau
    {12, 15, 'P', step(20, 65),  10,  1, 18, 0x1, 0x6048, 0x01},  // foundation
    {16, 19, 'P', step(365, 65), 10,  1, 18, 0x1, 0x6048, 0x01},  // foundation
});

// 15 Gaps
constinit const GamePiles gaps = buildPiles("P   PPPPPPPPPPPPP PPPPPPPPPPPPP PPPPPPPPPPPPP PPPPPPPPPPPPP", {
    {0,  0,  'P', 560,          170, 0,          0, 0x1, 0x0001, 0x09},  // stock, foundation
    {1,  13, 'P', step(20, 38), 20,  step(1, 1), 0, 0x1, 0x0001, 0x10},  // tableau
    {14, 26, 'P', step(20, 38), 120, step(1, 1), 0, 0x1, 0x0001, 0x10},  // tableau
    {27, 39, 'P', step(20, 38), 220, step(1, 1), 0, 0x1, 0x0001, 0x10},  // tableau
    {40, 52, 'P', step(20, 38), 320, step(1, 1), 0, 0x1, 0x0001, 0x10},  // tableau
});

// 16 Golf
constinit const GamePiles golf = buildPiles("PM  WWWW WWW", {
    {0, 0, 'P', 20,            350, 0, 14, 0x1, 0x0001, 0x0D},  // stock
    {1, 1, 'M', 110,           350, 0, 4,  0x1, 0x00E0, 0x10},  // waste, foundation
    {2, 5, 'W', step(90, 75),  10,  1, 20, 0x1, 0x0001, 0x10},  // tableau
    {6, 8, 'W', step(390, 75), 10,  1, 20, 0x1, 0x0001, 0x10},  // tableau
});

// 17 Heads and Tails
constinit const GamePiles headsAndTails = buildPiles("PPPP PPPP XXXX XXXX WWWW WWWW PPPP PPPP", {
    {0,  3,  'P', step(80, 60),  190,          0, 16, 0x1, 0x0001, 0x05},  // reserve
    {4,  7,  'P', step(320, 60), 190,          0, 16, 0x1, 0x0001, 0x05},  // reserve
    {8,  11, 'X', step(80, 60),  115,          0, 16, 0x4, 0x00C8, 0x10},  // tableau
    {12, 15, 'X', step(320, 60), 115,          0, 16, 0x4, 0x00C8, 0x10},  // tableau
    {16, 19, 'W', step(80, 60),  265,          0, 16, 0x4, 0x00C8, 0x10},  // tableau
    {20, 23, 'W', step(320, 60), 265,          0, 16, 0x4, 0x00C8, 0x10},  // tableau
    {24, 27, 'P', 10,            step(80, 80), 0, 16, 0x1, 0x4848, 0x01},  // foundation
    {28, 31, 'P', 570,           step(80, 80), 0, 16, 0x1, 0x4888, 0x01},  // foundation
});

}  // namespace layouts
