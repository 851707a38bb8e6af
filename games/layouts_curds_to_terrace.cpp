#include "games/layouts.h"
#include "games/pile_rows.h"

// Piles of the games from Curds and Whey to Terrace.

namespace layouts {

using pile_rows::buildPiles;
using pile_rows::step;

// Columns: first and last pile, letter, x, y, level, spread, dragMode,
// buildRules, display.

// 31 Curds and Whey
constinit const GamePiles curdsAndWhey = buildPiles("WWWWW WWWWW WWW", {
    {0,  4,  'W', step(10, 47),  10, 0, 20, 0x4, 0x1088, 0x10},  // tableau
    {5,  9,  'W', step(245, 47), 10, 0, 20, 0x4, 0x1088, 0x10},  // tableau
    {10, 12, 'W', step(480, 47), 10, 0, 20, 0x4, 0x1088, 0x10},  // tableau
});

// 32 Microbe
constinit const GamePiles microbe = buildPiles("P WWWWWW WWWWW P", {
    {0,  0,  'P', 20,            360, 0, 20, 0x1, 0x0001, 0x0D},  // stock
    {1,  6,  'W', step(40, 50),  10,  1, 14, 0x4, 0x1084, 0x10},  // waste, tableau
    {7,  11, 'W', step(340, 50), 10,  1, 14, 0x4, 0x1084, 0x10},  // waste, tableau
    {12, 12, 'P', 540,           360, 0, 20, 0x1, 0x0001, 0x01},  // foundation
});

// 33 Mrs. Mop
constinit const GamePiles mrsMop = buildPiles("WWWWW WWWWW WWW P", {
    {0,  4,  'W', step(10, 47),  10,  0, 14, 0x4, 0x04A0, 0x10},  // tableau
    {5,  9,  'W', step(245, 47), 10,  0, 14, 0x4, 0x04A0, 0x10},  // tableau
    {10, 12, 'W', step(480, 47), 10,  0, 14, 0x4, 0x04A0, 0x10},  // tableau
    {13, 13, 'P', 574,           360, 0, 14, 0x1, 0x0001, 0x01},  // reserve, foundation
});

// 34 Scorpion
constinit const GamePiles scorpion = buildPiles("J   WWWWW WW", {
    {0, 0, 'J', 100,          350, 0, 14, 0x1, 0x0001, 0x04},  // stock
    {1, 3, 'W', step(20, 80), 20,  1, 20, 0x4, 0x1088, 0x10},  // waste, tableau
    {4, 5, 'W', {260, 340},   20,  1, 20, 0x4, 0x1088, 0x10},  // tableau
    {6, 7, 'W', {420, 500},   20,  1, 20, 0x4, 0x1088, 0x10},  // tableau
});

// 35 Spider
constinit const GamePiles spider = buildPiles("P   P WWWWWW WWWW", {
    {0, 0,  'P', 20,            380, 0, 16, 0x1, 0x0001, 0x0D},  // stock
    {1, 1,  'P', 560,           380, 0, 16, 0x1, 0x6048, 0x01},  // reserve
    {2, 7,  'W', step(20, 60),  10,  1, 16, 0x4, 0x04A0, 0x10},  // waste, tableau
    {8, 11, 'W', step(380, 60), 10,  1, 16, 0x4, 0x04A0, 0x10},  // waste, tableau
});

// 36 Will-o-Wisp
constinit const GamePiles willOWisp = buildPiles("PP  WWWWW WW", {
    {0, 0, 'P', 20,           350, 0, 20, 0x1, 0x0001, 0x0D},  // stock
    {1, 1, 'P', 540,          350, 0, 20, 0x1, 0x0001, 0x01},  // reserve
    {2, 6, 'W', step(90, 75), 10,  1, 20, 0x4, 0x04A0, 0x10},  // waste, tableau
    {7, 8, 'W', {465, 540},   10,  1, 20, 0x4, 0x04A0, 0x10},  // waste, tableau
});

// 37 Flip-Flop
constinit const GamePiles flipFlop = buildPiles("PM  WWWWWW PPPPPPPP", {
    {0, 0,  'P', 20,           350, 0, 14, 0x9, 0x0001, 0x0D},  // stock
    {1, 1,  'M', 110,          350, 1, 14, 0x2, 0x0001, 0x01},  // waste
    {2, 7,  'W', step(95, 75), 105, 0, 20, 0x2, 0x0620, 0x01},  // tableau
    {8, 15, 'P', step(20, 75), 5,   0, 20, 0x1, 0x6048, 0x01},  // foundation
});

// 38 Sir Tommy
constinit const GamePiles sirTommy = buildPiles("PP  WWWW PPPP", {
    {0, 0, 'P', 30,            350, 0, 20, 0x1, 0x0001, 0x0D},  // stock
    {1, 1, 'P', 120,           350, 0, 20, 0x2, 0x0001, 0x01},  // waste
    {2, 5, 'W', step(260, 80), 120, 0, 20, 0x2, 0x0620, 0x01},  // tableau
    {6, 9, 'P', step(260, 80), 20,  0, 20, 0x1, 0x2060, 0x01},  // foundation
});

// 39 Strategy
constinit const GamePiles strategy = buildPiles("PP  WWWW WWWW PPPP", {
    {0,  0,  'P', 20,            350, 0, 14, 0x1, 0x0001, 0x0D},  // stock
    {1,  1,  'P', 110,           350, 0, 14, 0x2, 0x0001, 0x01},  // waste
    {2,  5,  'W', step(20, 75),  105, 1, 20, 0x2, 0x0620, 0x01},  // tableau
    {6,  9,  'W', step(320, 75), 105, 1, 20, 0x2, 0x0620, 0x01},  // tableau
    {10, 13, 'P', step(170, 75), 5,   1, 20, 0x1, 0x6048, 0x01},  // foundation
});

// 40 Sultan
constinit const GamePiles sultan = buildPiles("PM  PPP PPP PPP  PPPP PPPP", {
    {0,  0,  'P', 12,            365,         0, 14, 0x9, 0x0001, 0x0D},  // stock
    {1,  1,  'M', 82,            365,         0, 14, 0x2, 0x0001, 0x10},  // waste
    {2,  4,  'P', step(260, 70), 38,          0, 14, 0x1, 0x4048, 0x10},  // foundation
    {5,  5,  'P', 260,           120,         0, 14, 0x1, 0x4048, 0x10},  // foundation
    {6,  6,  'P', 330,           120,         0, 14, 0x1, 0x0001, 0x10},  // foundation
    {7,  7,  'P', 400,           120,         0, 14, 0x1, 0x4048, 0x10},  // foundation
    {8,  10, 'P', step(260, 70), 202,         0, 14, 0x1, 0x4048, 0x10},  // foundation
    {11, 14, 'P', 190,           step(5, 82), 0, 14, 0x2, 0x8400, 0x01},  // tableau
    {15, 18, 'P', 470,           step(5, 82), 0, 14, 0x2, 0x8400, 0x01},  // tableau
});

// 41 Terrace
constinit const GamePiles terrace = buildPiles("PM  WWWWW WWWW PPPP PPPP J", {
    {0,  0,  'P', 15,            380, 0, 14, 0x9, 0x0001, 0x0D},  // stock
    {1,  1,  'M', 86,            380, 0, 14, 0x2, 0x0001, 0x10},  // waste
    {2,  6,  'W', step(80, 60),  165, 1, 16, 0x4, 0x0484, 0x10},  // tableau
    {7,  10, 'W', step(380, 60), 165, 1, 16, 0x4, 0x0484, 0x10},  // tableau
    {11, 14, 'P', step(105, 60), 85,  1, 16, 0x1, 0x4048, 0x01},  // foundation
    {15, 18, 'P', step(345, 60), 85,  1, 16, 0x1, 0x4048, 0x01},  // foundation
    {19, 19, 'J', 160,           5,   1, 18, 0x2, 0x0001, 0x10},  // reserve
});

}  // namespace layouts
