/*
 * Declares the constant pile records that are looked up by game and scaled to the window. Each is
 * defined as constinit in one of the layouts source files, where buildPiles expands its rows at
 * compile time, so the data is ready before any dynamic initialization runs. Positions and spreads
 * are in design units of a 640 by 480 table. The definitions must include this header: a
 * namespace-scope const has internal linkage unless an extern declaration comes first.
 */
#pragma once
#include "games/game_def.h"

// The piles of every game, one record per game, in game index order.
namespace layouts {

extern const GamePiles accordion;              // 0
extern const GamePiles auldLangSyne;           // 1
extern const GamePiles tamOShanter;            // 2
extern const GamePiles bakersDozen;            // 3
extern const GamePiles beleagueredCastle;      // 4
extern const GamePiles bouquet;                // 5
extern const GamePiles calculation;            // 6
extern const GamePiles catsCradle;             // 7
extern const GamePiles club;                   // 8
extern const GamePiles corners;                // 9
extern const GamePiles demon;                  // 10
extern const GamePiles reno;                   // 11
extern const GamePiles fortyThieves;           // 12
// Differs from fortyThieves only in the stock's dragMode, 0x9 instead of 0x1, so a position
// changed in one belongs in the other too.
extern const GamePiles fortyThievesWithGrace;  // 13
extern const GamePiles indianSolvane;          // 14
extern const GamePiles gaps;                   // 15
// Levels restart in each row of 13: step(1, 1) gives 1 to 13 from left to right.
extern const GamePiles golf;                   // 16
extern const GamePiles headsAndTails;          // 17
extern const GamePiles idiot;                  // 18
extern const GamePiles interregnum;            // 19
extern const GamePiles klondike;               // 20
extern const GamePiles agnesI;                 // 21
extern const GamePiles agnesII;                // 22
extern const GamePiles missMilligan;           // 23
extern const GamePiles polyandry;              // 24
extern const GamePiles pyramid;                // 25
extern const GamePiles scrooge;                // 26
extern const GamePiles seahavenTowersWide;     // 27
extern const GamePiles seahavenTowersNarrow;   // 28
extern const GamePiles sevenDevils;            // 29
extern const GamePiles shamrocks;              // 30
extern const GamePiles curdsAndWhey;           // 31
extern const GamePiles microbe;                // 32
extern const GamePiles mrsMop;                 // 33
extern const GamePiles scorpion;               // 34
extern const GamePiles spider;                 // 35
extern const GamePiles willOWisp;              // 36
extern const GamePiles flipFlop;               // 37
extern const GamePiles sirTommy;               // 38
extern const GamePiles strategy;               // 39
extern const GamePiles sultan;                 // 40
extern const GamePiles terrace;                // 41

}  // namespace layouts
