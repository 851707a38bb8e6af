#include "games/layouts.h"
#include "games/pile_rows.h"

// Piles of the games from Idiot to Shamrocks.

namespace layouts {

using pile_rows::buildPiles;
using pile_rows::step;

// Columns: first and last pile, letter, x, y, level, spread, dragMode,
// buildRules, display.

// 18 Idiot
constinit const GamePiles idiot = buildPiles("PP  WWWW", {
    {0, 0, 'P', 50,            30,  0, 14, 0x1, 0x0001, 0x0D},  // stock
    {1, 1, 'P', 50,            130, 0, 14, 0x1, 0x0001, 0x02},  // foundation
    {2, 5, 'W', step(160, 95), 20,  0, 20, 0x2, 0x8400, 0x10},  // tableau
});

// 19 Interregnum
constinit const GamePiles interregnum = buildPiles("P   PPPP PPPP PPPP PPPP WWWW WWWW", {
    {0,  0,  'P', 20,            385, 0, 18, 0x1, 0x0001, 0x0D},  // stock
    {1,  4,  'P', step(20, 75),  5,   1, 18, 0x1, 0x0001, 0x01},  // reserve
    {5,  8,  'P', step(320, 75), 5,   1, 18, 0x1, 0x0001, 0x01},  // reserve
    {9,  12, 'P', step(20, 75),  120, 1, 18, 0x1, 0x4060, 0x09},  // foundation
    {13, 16, 'P', step(320, 75), 120, 1, 18, 0x1, 0x4060, 0x09},  // foundation
    {17, 20, 'W', step(20, 75),  210, 1, 18, 0x2, 0x0001, 0x10},  // waste, tableau
    {21, 24, 'W', step(320, 75), 210, 1, 18, 0x2, 0x0001, 0x10},  // waste, tableau
});

// 20 Klondike
constinit const GamePiles klondike = buildPiles("P3  WWWWWWW PPPP", {
    {0, 0,  'P', 20,            360, 0, 14, 0x9, 0x0001, 0x0D},  // stock
    {1, 1,  '3', 120,           360, 0, 14, 0x2, 0x0001, 0x10},  // waste
    {2, 8,  'W', step(40, 80),  110, 1, 20, 0x4, 0x1084, 0x10},  // tableau
    {9, 12, 'P', step(160, 80), 10,  1, 20, 0x1, 0x6048, 0x01},  // foundation
});

// 21 Agnes I
constinit const GamePiles agnesI = buildPiles("P WWWWWWW PPPP", {
    {0, 0,  'P', 20,            360, 0, 14, 0x1, 0x0001, 0x0D},  // stock
    {1, 7,  'W', step(40, 80),  110, 1, 20, 0x4, 0x0882, 0x10},  // waste, tableau
    {8, 11, 'P', step(160, 80), 10,  1, 20, 0x1, 0x4048, 0x01},  // foundation
});

// 22 Agnes II
constinit const GamePiles agnesII = buildPiles("P PPPPPPP WWWWWWW PPPP", {
    {0,  0,  'P', 20,            10,  0, 14, 0x1, 0x0001, 0x05},  // stock
    {1,  7,  'P', step(40, 80),  360, 0, 20, 0x2, 0x0001, 0x01},  // waste, reserve
    {8,  14, 'W', step(40, 80),  110, 1, 20, 0x4, 0x0884, 0x10},  // tableau
    {15, 18, 'P', step(160, 80), 10,  1, 20, 0x1, 0x4048, 0x01},  // foundation
});

// 23 Miss Milligan
constinit const GamePiles missMilligan = buildPiles("PP WWWW WWWW PPPP PPPP", {
    {0,  0,  'P', 15,            370, 0, 14, 0x1, 0x0001, 0x0D},  // stock
    {1,  1,  'P', 550,           370, 0, 14, 0x2, 0x8400, 0x01},  // reserve
    {2,  5,  'W', step(20, 75),  110, 1, 20, 0x4, 0x1084, 0x10},  // waste, tableau
    {6,  9,  'W', step(320, 75), 110, 1, 20, 0x4, 0x1084, 0x10},  // waste, tableau
    {10, 13, 'P', step(20, 75),  10,  1, 20, 0x1, 0x6048, 0x01},  // foundation
    {14, 17, 'P', step(320, 75), 10,  1, 20, 0x1, 0x6048, 0x01},  // foundation
});

// 24 Polyandry
constinit const GamePiles polyandry = buildPiles("P   PPPP PPPP   PPPP PPPP PPPP PPPP", {
    {0,  0,  'P', 20,            350, 0, 14, 0x9, 0x0001, 0x0D},  // stock
    {1,  3,  'P', step(20, 75),  10,  0, 14, 0x1, 0x4088, 0x01},  // foundation
    {4,  4,  'P', 245,           10,  0, 14, 0x1, 0x4048, 0x01},  // foundation
    {5,  8,  'P', step(320, 75), 10,  0, 14, 0x1, 0x4088, 0x01},  // foundation
    {9,  12, 'P', step(20, 75),  110, 0, 14, 0x2, 0x0001, 0x01},  // tableau
    {13, 16, 'P', step(320, 75), 110, 0, 14, 0x2, 0x0001, 0x01},  // tableau
    {17, 20, 'P', step(20, 75),  210, 0, 14, 0x2, 0x0001, 0x01},  // tableau
    {21, 24, 'P', step(320, 75), 210, 0, 14, 0x2, 0x0001, 0x01},  // tableau
});

// 25 Pyramid
constinit const GamePiles pyramid = buildPiles("PPM P PP PPP PPPP PPPPP PPPPPP PPPPPPP P", {
    {0,  0,  'P', 20,            380, 0, 0,  0x1, 0x0001, 0x0D},  // stock
    {1,  1,  'P', 110,           380, 0, 0,  0x1, 0x0001, 0x01},  // reserve
    {2,  2,  'M', 180,           380, 0, 14, 0x1, 0x0001, 0x10},  // waste
    {3,  3,  'P', 290,           20,  0, 0,  0x1, 0x0001, 0x10},  // tableau
    {4,  5,  'P', {260, 320},    60,  1, 0,  0x1, 0x0001, 0x10},  // tableau
    {6,  8,  'P', step(230, 60), 100, 2, 0,  0x1, 0x0001, 0x10},  // tableau
    {9,  12, 'P', step(200, 60), 140, 3, 0,  0x1, 0x0001, 0x10},  // tableau
    {13, 17, 'P', step(170, 60), 180, 4, 0,  0x1, 0x0001, 0x10},  // tableau
    {18, 23, 'P', step(140, 60), 220, 5, 0,  0x1, 0x0001, 0x10},  // tableau
    {24, 30, 'P', step(110, 60), 260, 6, 0,  0x1, 0x0001, 0x10},  // tableau
    {31, 31, 'P', 0,             0,   0, 0,  0x1, 0x0001, 0x02},  // foundation
});

// 26 Scrooge
constinit const GamePiles scrooge = buildPiles("P   PPPP PPPP WWWW", {
    {0, 0,  'P', 40,                 360,                  1, 16, 0x1, 0x0001, 0x04},  // stock
    {1, 4,  'P', {40, 120, 40, 120}, {140, 140, 240, 240}, 0, 20, 0x2, 0x8400, 0x01},  // foundation
    {5, 8,  'P', step(240, 80),      20,                   0, 20, 0x2, 0x0444, 0x01},  // reserve
    {9, 12, 'W', step(240, 80),      120,                  0, 20, 0x2, 0x8400, 0x10},  // tableau
});

// 27 Seahaven Towers (wide)
constinit const GamePiles seahavenTowersWide = buildPiles("PPPP WWWWW WWWWW PP PP", {
    {0,  3,  'P', step(192, 65), 10,  0, 20, 0x2, 0x8400, 0x01},  // reserve
    {4,  8,  'W', step(20, 60),  100, 0, 20, 0x4, 0x1088, 0x10},  // tableau
    {9,  13, 'W', step(320, 60), 100, 0, 20, 0x4, 0x1088, 0x10},  // tableau
    {14, 15, 'P', {20, 80},      10,  0, 20, 0x1, 0x6048, 0x01},  // foundation
    {16, 17, 'P', {500, 560},    10,  0, 20, 0x1, 0x6048, 0x01},  // foundation
});

// 28 Seahaven Towers (narrow)
constinit const GamePiles seahavenTowersNarrow = buildPiles("PPPP WWWW WWWW PP PP", {
    {0,  3,  'P', step(175, 70), 5,   0, 22, 0x2, 0x8400, 0x01},  // reserve
    {4,  7,  'W', step(20, 75),  105, 0, 22, 0x4, 0x1088, 0x10},  // tableau
    {8,  11, 'W', step(320, 75), 105, 0, 22, 0x4, 0x1088, 0x10},  // tableau
    {12, 13, 'P', {10, 85},      5,   0, 22, 0x1, 0x6048, 0x01},  // foundation
    {14, 15, 'P', {480, 555},    5,   0, 22, 0x1, 0x6048, 0x01},  // foundation
});

// 29 Seven Devils
constinit const GamePiles sevenDevils = buildPiles("PM  WWWWW WWW   PPPP PPPP", {
    {0,  0,  'P', 20,           360,          0, 12, 0x1, 0x0001, 0x0D},  // stock
    {1,  1,  'M', 100,          360,          0, 12, 0x2, 0x0001, 0x10},  // waste
    {2,  6,  'W', step(10, 60), 10,           1, 16, 0x4, 0x0484, 0x10},  // tableau
    {7,  8,  'W', {310, 370},   10,           1, 16, 0x4, 0x0484, 0x10},  // tableau
    {9,  9,  'W', 430,          10,           1, 16, 0x2, 0x0001, 0x10},  // reserve
    {10, 13, 'P', 500,          step(10, 80), 1, 16, 0x1, 0x6048, 0x01},  // foundation
    {14, 17, 'P', 560,          step(10, 80), 1, 16, 0x1, 0x6048, 0x01},  // foundation
});

// 30 Shamrocks
constinit const GamePiles shamrocks = buildPiles("JJJJJ JJJJJ JJJJ JJJJ PPPP", {
    {0,  4,  'J', step(20, 120),        10,                   0, 14, 0x2, 0x50E0, 0x10},  // tableau
    {5,  9,  'J', step(20, 120),        110,                  0, 14, 0x2, 0x50E0, 0x10},  // tableau
    {10, 13, 'J', step(20, 120),        210,                  0, 14, 0x2, 0x50E0, 0x10},  // tableau
    {14, 17, 'J', {500, 160, 380, 270}, {210, 310, 310, 310}, 0, 14, 0x2, 0x50E0, 0x10},  // tableau
    {18, 21, 'P', {10, 75, 495, 560},   360,                  0, 14, 0x1, 0x6048, 0x01},  // foundation
});

}  // namespace layouts
