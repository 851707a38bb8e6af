/*
 * Checks the pile tables in the game definitions against a second copy written by hand as text.
 * expand() turns the rows of a game into one record per pile, using split(), number() and
 * valueOf() to read the cells, and the first test compares these records with the GamePiles arrays
 * field by field. The text is indexed by game number and its rows must run in pile order, because
 * both sides are matched by position. The second test compares two pairs of games with each other
 * instead. Only the static definitions are read, so no table, window or deck is needed.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "games/game_def.h"

namespace {

// Every game's piles written down apart from the table, one row per group of
// piles: piles | letter | x | y | level | spread | dragMode | buildRules | display.
// A value is one number for the whole row, "A+Bk" for A + B*k on the k-th
// pile, or a comma list pile by pile.
struct ExpectedPiles {
  // Compared before anything else, so that an entry in the wrong place is reported as a name
  // mismatch and not as a long list of wrong coordinates.
  const char* name;
  // Must equal the definition's string exactly, spaces included, although the spaces do not stand
  // for piles.
  const char* layout;
  // A raw string with one row per line, nine cells to a row. It starts with a line break, which
  // gives expand() an empty first line to skip.
  const char* rows;
};

// The position in this array is the game number, so entries must stay in the order of the game
// definitions. As an example of a row, "3-6 | P | 240+90k | 120" in the first entry describes four
// piles at x 240, 330, 420 and 510, all at y 120. Together the rows must cover as many piles as
// the layout has letters: "P K PPPPP P" has eight, for piles 0 to 7.
const ExpectedPiles expectedPiles[GameCount] = {
    {"Accordion", "P K PPPPP P", R"(
0 | P | 40 | 320 | 0 | 14 | 0x1 | 0x0001 | 0x0D
1 | K | 60 | 120 | 0 | 14 | 0x1 | 0x0001 | 0x10
2 | P | 150 | 120 | 0 | 20 | 0x1 | 0x0620 | 0x01
3-6 | P | 240+90k | 120 | 0 | 20 | 0x2 | 0x0620 | 0x01
7 | P | 350 | 350 | 0 | 20 | 0x1 | 0x0001 | 0x02
)"},
    {"Auld Lang Syne", "P PPPP WWWW", R"(
0 | P | 50 | 30 | 0 | 20 | 0x1 | 0x0001 | 0x0D
1-4 | P | 160+95k | 20 | 0 | 20 | 0x1 | 0x6048 | 0x01
5-8 | W | 160+95k | 130 | 0 | 20 | 0x2 | 0x0001 | 0x10
)"},
    {"Tam O'Shanter", "P PPPP WWWW", R"(
0 | P | 50 | 30 | 0 | 20 | 0x1 | 0x0001 | 0x0D
1-4 | P | 160+95k | 20 | 0 | 20 | 0x1 | 0x6048 | 0x01
5-8 | W | 160+95k | 130 | 0 | 20 | 0x2 | 0x0001 | 0x10
)"},
    {"Baker's Dozen", "WWWWW WWWWW WWW  PPPP", R"(
0-4 | W | 10+47k | 80 | 0 | 14 | 0x2 | 0x08A0 | 0x10
5-9 | W | 245+47k | 80 | 0 | 14 | 0x2 | 0x08A0 | 0x10
10-12 | W | 480+47k | 80 | 0 | 14 | 0x2 | 0x08A0 | 0x10
13-16 | P | 150,200,350,400 | 10 | 0 | 14 | 0x4 | 0x6048 | 0x01
)"},
    {"Beleaguered Castle", "PPPP LLLL JJJJ", R"(
0-3 | P | 250 | 20+100k | 0 | 14 | 0x1 | 0x6048 | 0x01
4-7 | L | 151 | 20+100k | 0 | 14 | 0x4 | 0x04A0 | 0x10
8-11 | J | 349 | 20+100k | 0 | 14 | 0x4 | 0x04A0 | 0x10
)"},
    {"Bouquet", "WWWWWW PPPP PPPP PPPP PPPP  PPPP", R"(
0-5 | W | 95+75k | 105 | 0 | 20 | 0x4 | 0x04A0 | 0x10
6-9 | P | 60+30k | 350 | 1+1k | 20 | 0x2 | 0x0001 | 0x10
10-13 | P | 180+30k | 350 | 5+1k | 20 | 0x2 | 0x0001 | 0x10
14-17 | P | 300+30k | 350 | 9+1k | 20 | 0x2 | 0x0001 | 0x10
18-21 | P | 420+30k | 350 | 13+1k | 20 | 0x2 | 0x0001 | 0x10
22-25 | P | 170+75k | 5 | 1 | 20 | 0x1 | 0x6048 | 0x01
)"},
    {"Calculation", "PP  WWWW PPPP", R"(
0 | P | 30 | 350 | 0 | 20 | 0x1 | 0x0001 | 0x0D
1 | P | 120 | 350 | 0 | 20 | 0x2 | 0x4620 | 0x01
2-5 | W | 260+80k | 120 | 0 | 20 | 0x2 | 0x0620 | 0x01
6-9 | P | 260+80k | 20 | 0 | 20 | 0x1 | 0x0620 | 0x01
)"},
    {"Cat's Cradle", "PP  HHHH HHHH HHHH HHHH", R"(
0 | P | 20 | 380 | 0 | 10 | 0x1 | 0x0001 | 0x0D
1 | P | 100 | 380 | 0 | 10 | 0x2 | 0x0001 | 0x10
2-5 | H | 20+144k | 5 | 0 | 10 | 0x4 | 0x0084 | 0x10
6-9 | H | 20+144k | 85 | 0 | 10 | 0x4 | 0x0084 | 0x10
10-13 | H | 20+144k | 165 | 0 | 10 | 0x4 | 0x0084 | 0x10
14-17 | H | 20+144k | 245 | 0 | 10 | 0x4 | 0x0084 | 0x10
)"},
    {"Club", "P3  WWW WWWWW WWW PPPP PPPP", R"(
0 | P | 15 | 380 | 0 | 18 | 0x1 | 0x0001 | 0x0D
1 | 3 | 95 | 380 | 0 | 18 | 0x2 | 0x0001 | 0x10
2-4 | W | 15+75k | 110 | 1 | 18 | 0x4 | 0x0484 | 0x10
5-9 | W | 240+75k | 110 | 1 | 18 | 0x4 | 0x0484 | 0x10
10-12 | W | 320+80k | 330 | 0 | 18 | 0x4 | 0x0484 | 0x10
13-16 | P | 15+75k | 10 | 1 | 18 | 0x1 | 0x6048 | 0x01
17-20 | P | 315+75k | 10 | 1 | 18 | 0x1 | 0x6048 | 0x01
)"},
    {"Corners", "PM  PPPPP  PPPP", R"(
0 | P | 15 | 360 | 0 | 0 | 0x1 | 0x0001 | 0x0D
1 | M | 95 | 360 | 0 | 18 | 0x2 | 0x0001 | 0x10
2-6 | P | 295,220,295,370,295 | 20,120,120,120,220 | 0 | 0 | 0x2 | 0x04A0 | 0x01
7-10 | P | 220,370,220,370 | 20,20,220,220 | 0 | 0 | 0x2 | 0x4048 | 0x01
)"},
    {"Demon", "P3  W WWWW PPPP", R"(
0 | P | 40 | 360 | 0 | 16 | 0x9 | 0x0001 | 0x0D
1 | 3 | 120 | 360 | 0 | 16 | 0x2 | 0x0001 | 0x10
2 | W | 40 | 40 | 0 | 8 | 0x2 | 0x8400 | 0x09
3-6 | W | 240+80k | 120 | 0 | 20 | 0x4 | 0x0084 | 0x10
7-10 | P | 240+80k | 20 | 0 | 20 | 0x1 | 0x4048 | 0x01
)"},
    {"Reno", "PM  W WWWW PPPP", R"(
0 | P | 40 | 360 | 1 | 16 | 0x9 | 0x0001 | 0x0D
1 | M | 120 | 360 | 1 | 16 | 0x2 | 0x0001 | 0x10
2 | W | 40 | 40 | 0 | 8 | 0x2 | 0x0620 | 0x10
3-6 | W | 240+80k | 120 | 2 | 20 | 0x4 | 0x0084 | 0x10
7-10 | P | 240+80k | 20 | 0 | 20 | 0x1 | 0x6048 | 0x01
)"},
    {"Forty Thieves", "PM  WWWWW WWWWW PPPP PPPP", R"(
0 | P | 20 | 380 | 0 | 14 | 0x1 | 0x0001 | 0x0D
1 | M | 96 | 380 | 0 | 14 | 0x2 | 0x0001 | 0x10
2-6 | W | 20+60k | 100 | 1 | 18 | 0x4 | 0x0488 | 0x10
7-11 | W | 320+60k | 100 | 1 | 18 | 0x4 | 0x0488 | 0x10
12-15 | P | 20+65k | 10 | 1 | 18 | 0x1 | 0x6048 | 0x01
16-19 | P | 365+65k | 10 | 1 | 18 | 0x1 | 0x6048 | 0x01
)"},
    {"Forty Thieves (w/ grace)", "PM  WWWWW WWWWW PPPP PPPP", R"(
0 | P | 20 | 380 | 0 | 14 | 0x9 | 0x0001 | 0x0D
1 | M | 96 | 380 | 0 | 14 | 0x2 | 0x0001 | 0x10
2-6 | W | 20+60k | 100 | 1 | 18 | 0x4 | 0x0488 | 0x10
7-11 | W | 320+60k | 100 | 1 | 18 | 0x4 | 0x0488 | 0x10
12-15 | P | 20+65k | 10 | 1 | 18 | 0x1 | 0x6048 | 0x01
16-19 | P | 365+65k | 10 | 1 | 18 | 0x1 | 0x6048 | 0x01
)"},
    {"Indian Solvane", "PM  WWWWW WWWWW PPPP PPPP", R"(
0 | P | 20 | 380 | 0 | 14 | 0x1 | 0x0001 | 0x0D
1 | M | 100 | 380 | 0 | 14 | 0x2 | 0x0001 | 0x10
2-6 | W | 20+60k | 100 | 1 | 18 | 0x4 | 0x0490 | 0x10
7-11 | W | 320+60k | 100 | 1 | 18 | 0x4 | 0x0490 | 0x10
12-15 | P | 20+65k | 10 | 1 | 18 | 0x1 | 0x6048 | 0x01
16-19 | P | 365+65k | 10 | 1 | 18 | 0x1 | 0x6048 | 0x01
)"},
    {"Gaps", "P   PPPPPPPPPPPPP PPPPPPPPPPPPP PPPPPPPPPPPPP PPPPPPPPPPPPP", R"(
0 | P | 560 | 170 | 0 | 0 | 0x1 | 0x0001 | 0x09
1-13 | P | 20+38k | 20 | 1+1k | 0 | 0x1 | 0x0001 | 0x10
14-26 | P | 20+38k | 120 | 1+1k | 0 | 0x1 | 0x0001 | 0x10
27-39 | P | 20+38k | 220 | 1+1k | 0 | 0x1 | 0x0001 | 0x10
40-52 | P | 20+38k | 320 | 1+1k | 0 | 0x1 | 0x0001 | 0x10
)"},
    {"Golf", "PM  WWWW WWW", R"(
0 | P | 20 | 350 | 0 | 14 | 0x1 | 0x0001 | 0x0D
1 | M | 110 | 350 | 0 | 4 | 0x1 | 0x00E0 | 0x10
2-5 | W | 90+75k | 10 | 1 | 20 | 0x1 | 0x0001 | 0x10
6-8 | W | 390+75k | 10 | 1 | 20 | 0x1 | 0x0001 | 0x10
)"},
    {"Heads and Tails", "PPPP PPPP XXXX XXXX WWWW WWWW PPPP PPPP", R"(
0-3 | P | 80+60k | 190 | 0 | 16 | 0x1 | 0x0001 | 0x05
4-7 | P | 320+60k | 190 | 0 | 16 | 0x1 | 0x0001 | 0x05
8-11 | X | 80+60k | 115 | 0 | 16 | 0x4 | 0x00C8 | 0x10
12-15 | X | 320+60k | 115 | 0 | 16 | 0x4 | 0x00C8 | 0x10
16-19 | W | 80+60k | 265 | 0 | 16 | 0x4 | 0x00C8 | 0x10
20-23 | W | 320+60k | 265 | 0 | 16 | 0x4 | 0x00C8 | 0x10
24-27 | P | 10 | 80+80k | 0 | 16 | 0x1 | 0x4848 | 0x01
28-31 | P | 570 | 80+80k | 0 | 16 | 0x1 | 0x4888 | 0x01
)"},
    {"Idiot", "PP  WWWW", R"(
0 | P | 50 | 30 | 0 | 14 | 0x1 | 0x0001 | 0x0D
1 | P | 50 | 130 | 0 | 14 | 0x1 | 0x0001 | 0x02
2-5 | W | 160+95k | 20 | 0 | 20 | 0x2 | 0x8400 | 0x10
)"},
    {"Interregnum", "P   PPPP PPPP PPPP PPPP WWWW WWWW", R"(
0 | P | 20 | 385 | 0 | 18 | 0x1 | 0x0001 | 0x0D
1-4 | P | 20+75k | 5 | 1 | 18 | 0x1 | 0x0001 | 0x01
5-8 | P | 320+75k | 5 | 1 | 18 | 0x1 | 0x0001 | 0x01
9-12 | P | 20+75k | 120 | 1 | 18 | 0x1 | 0x4060 | 0x09
13-16 | P | 320+75k | 120 | 1 | 18 | 0x1 | 0x4060 | 0x09
17-20 | W | 20+75k | 210 | 1 | 18 | 0x2 | 0x0001 | 0x10
21-24 | W | 320+75k | 210 | 1 | 18 | 0x2 | 0x0001 | 0x10
)"},
    {"Klondike", "P3  WWWWWWW PPPP", R"(
0 | P | 20 | 360 | 0 | 14 | 0x9 | 0x0001 | 0x0D
1 | 3 | 120 | 360 | 0 | 14 | 0x2 | 0x0001 | 0x10
2-8 | W | 40+80k | 110 | 1 | 20 | 0x4 | 0x1084 | 0x10
9-12 | P | 160+80k | 10 | 1 | 20 | 0x1 | 0x6048 | 0x01
)"},
    {"Agnes I", "P WWWWWWW PPPP", R"(
0 | P | 20 | 360 | 0 | 14 | 0x1 | 0x0001 | 0x0D
1-7 | W | 40+80k | 110 | 1 | 20 | 0x4 | 0x0882 | 0x10
8-11 | P | 160+80k | 10 | 1 | 20 | 0x1 | 0x4048 | 0x01
)"},
    {"Agnes II", "P PPPPPPP WWWWWWW PPPP", R"(
0 | P | 20 | 10 | 0 | 14 | 0x1 | 0x0001 | 0x05
1-7 | P | 40+80k | 360 | 0 | 20 | 0x2 | 0x0001 | 0x01
8-14 | W | 40+80k | 110 | 1 | 20 | 0x4 | 0x0884 | 0x10
15-18 | P | 160+80k | 10 | 1 | 20 | 0x1 | 0x4048 | 0x01
)"},
    {"Miss Milligan", "PP WWWW WWWW PPPP PPPP", R"(
0 | P | 15 | 370 | 0 | 14 | 0x1 | 0x0001 | 0x0D
1 | P | 550 | 370 | 0 | 14 | 0x2 | 0x8400 | 0x01
2-5 | W | 20+75k | 110 | 1 | 20 | 0x4 | 0x1084 | 0x10
6-9 | W | 320+75k | 110 | 1 | 20 | 0x4 | 0x1084 | 0x10
10-13 | P | 20+75k | 10 | 1 | 20 | 0x1 | 0x6048 | 0x01
14-17 | P | 320+75k | 10 | 1 | 20 | 0x1 | 0x6048 | 0x01
)"},
    {"Polyandry", "P   PPPP PPPP   PPPP PPPP PPPP PPPP", R"(
0 | P | 20 | 350 | 0 | 14 | 0x9 | 0x0001 | 0x0D
1-3 | P | 20+75k | 10 | 0 | 14 | 0x1 | 0x4088 | 0x01
4 | P | 245 | 10 | 0 | 14 | 0x1 | 0x4048 | 0x01
5-8 | P | 320+75k | 10 | 0 | 14 | 0x1 | 0x4088 | 0x01
9-12 | P | 20+75k | 110 | 0 | 14 | 0x2 | 0x0001 | 0x01
13-16 | P | 320+75k | 110 | 0 | 14 | 0x2 | 0x0001 | 0x01
17-20 | P | 20+75k | 210 | 0 | 14 | 0x2 | 0x0001 | 0x01
21-24 | P | 320+75k | 210 | 0 | 14 | 0x2 | 0x0001 | 0x01
)"},
    {"Pyramid", "PPM P PP PPP PPPP PPPPP PPPPPP PPPPPPP P", R"(
0 | P | 20 | 380 | 0 | 0 | 0x1 | 0x0001 | 0x0D
1 | P | 110 | 380 | 0 | 0 | 0x1 | 0x0001 | 0x01
2 | M | 180 | 380 | 0 | 14 | 0x1 | 0x0001 | 0x10
3 | P | 290 | 20 | 0 | 0 | 0x1 | 0x0001 | 0x10
4-5 | P | 260,320 | 60 | 1 | 0 | 0x1 | 0x0001 | 0x10
6-8 | P | 230+60k | 100 | 2 | 0 | 0x1 | 0x0001 | 0x10
9-12 | P | 200+60k | 140 | 3 | 0 | 0x1 | 0x0001 | 0x10
13-17 | P | 170+60k | 180 | 4 | 0 | 0x1 | 0x0001 | 0x10
18-23 | P | 140+60k | 220 | 5 | 0 | 0x1 | 0x0001 | 0x10
24-30 | P | 110+60k | 260 | 6 | 0 | 0x1 | 0x0001 | 0x10
31 | P | 0 | 0 | 0 | 0 | 0x1 | 0x0001 | 0x02
)"},
    {"Scrooge", "P   PPPP PPPP WWWW", R"(
0 | P | 40 | 360 | 1 | 16 | 0x1 | 0x0001 | 0x04
1-4 | P | 40,120,40,120 | 140,140,240,240 | 0 | 20 | 0x2 | 0x8400 | 0x01
5-8 | P | 240+80k | 20 | 0 | 20 | 0x2 | 0x0444 | 0x01
9-12 | W | 240+80k | 120 | 0 | 20 | 0x2 | 0x8400 | 0x10
)"},
    {"Seahaven Towers (wide)", "PPPP WWWWW WWWWW PP PP", R"(
0-3 | P | 192+65k | 10 | 0 | 20 | 0x2 | 0x8400 | 0x01
4-8 | W | 20+60k | 100 | 0 | 20 | 0x4 | 0x1088 | 0x10
9-13 | W | 320+60k | 100 | 0 | 20 | 0x4 | 0x1088 | 0x10
14-15 | P | 20,80 | 10 | 0 | 20 | 0x1 | 0x6048 | 0x01
16-17 | P | 500,560 | 10 | 0 | 20 | 0x1 | 0x6048 | 0x01
)"},
    {"Seahaven Towers (narrow)", "PPPP WWWW WWWW PP PP", R"(
0-3 | P | 175+70k | 5 | 0 | 22 | 0x2 | 0x8400 | 0x01
4-7 | W | 20+75k | 105 | 0 | 22 | 0x4 | 0x1088 | 0x10
8-11 | W | 320+75k | 105 | 0 | 22 | 0x4 | 0x1088 | 0x10
12-13 | P | 10,85 | 5 | 0 | 22 | 0x1 | 0x6048 | 0x01
14-15 | P | 480,555 | 5 | 0 | 22 | 0x1 | 0x6048 | 0x01
)"},
    {"Seven Devils", "PM  WWWWW WWW   PPPP PPPP", R"(
0 | P | 20 | 360 | 0 | 12 | 0x1 | 0x0001 | 0x0D
1 | M | 100 | 360 | 0 | 12 | 0x2 | 0x0001 | 0x10
2-6 | W | 10+60k | 10 | 1 | 16 | 0x4 | 0x0484 | 0x10
7-8 | W | 310,370 | 10 | 1 | 16 | 0x4 | 0x0484 | 0x10
9 | W | 430 | 10 | 1 | 16 | 0x2 | 0x0001 | 0x10
10-13 | P | 500 | 10+80k | 1 | 16 | 0x1 | 0x6048 | 0x01
14-17 | P | 560 | 10+80k | 1 | 16 | 0x1 | 0x6048 | 0x01
)"},
    {"Shamrocks", "JJJJJ JJJJJ JJJJ JJJJ PPPP", R"(
0-4 | J | 20+120k | 10 | 0 | 14 | 0x2 | 0x50E0 | 0x10
5-9 | J | 20+120k | 110 | 0 | 14 | 0x2 | 0x50E0 | 0x10
10-13 | J | 20+120k | 210 | 0 | 14 | 0x2 | 0x50E0 | 0x10
14-17 | J | 500,160,380,270 | 210,310,310,310 | 0 | 14 | 0x2 | 0x50E0 | 0x10
18-21 | P | 10,75,495,560 | 360 | 0 | 14 | 0x1 | 0x6048 | 0x01
)"},
    {"Curds and Whey", "WWWWW WWWWW WWW", R"(
0-4 | W | 10+47k | 10 | 0 | 20 | 0x4 | 0x1088 | 0x10
5-9 | W | 245+47k | 10 | 0 | 20 | 0x4 | 0x1088 | 0x10
10-12 | W | 480+47k | 10 | 0 | 20 | 0x4 | 0x1088 | 0x10
)"},
    {"Microbe", "P WWWWWW WWWWW P", R"(
0 | P | 20 | 360 | 0 | 20 | 0x1 | 0x0001 | 0x0D
1-6 | W | 40+50k | 10 | 1 | 14 | 0x4 | 0x1084 | 0x10
7-11 | W | 340+50k | 10 | 1 | 14 | 0x4 | 0x1084 | 0x10
12 | P | 540 | 360 | 0 | 20 | 0x1 | 0x0001 | 0x01
)"},
    {"Mrs. Mop", "WWWWW WWWWW WWW P", R"(
0-4 | W | 10+47k | 10 | 0 | 14 | 0x4 | 0x04A0 | 0x10
5-9 | W | 245+47k | 10 | 0 | 14 | 0x4 | 0x04A0 | 0x10
10-12 | W | 480+47k | 10 | 0 | 14 | 0x4 | 0x04A0 | 0x10
13 | P | 574 | 360 | 0 | 14 | 0x1 | 0x0001 | 0x01
)"},
    {"Scorpion", "J   WWWWW WW", R"(
0 | J | 100 | 350 | 0 | 14 | 0x1 | 0x0001 | 0x04
1-3 | W | 20+80k | 20 | 1 | 20 | 0x4 | 0x1088 | 0x10
4-5 | W | 260,340 | 20 | 1 | 20 | 0x4 | 0x1088 | 0x10
6-7 | W | 420,500 | 20 | 1 | 20 | 0x4 | 0x1088 | 0x10
)"},
    {"Spider", "P   P WWWWWW WWWW", R"(
0 | P | 20 | 380 | 0 | 16 | 0x1 | 0x0001 | 0x0D
1 | P | 560 | 380 | 0 | 16 | 0x1 | 0x6048 | 0x01
2-7 | W | 20+60k | 10 | 1 | 16 | 0x4 | 0x04A0 | 0x10
8-11 | W | 380+60k | 10 | 1 | 16 | 0x4 | 0x04A0 | 0x10
)"},
    {"Will-o-Wisp", "PP  WWWWW WW", R"(
0 | P | 20 | 350 | 0 | 20 | 0x1 | 0x0001 | 0x0D
1 | P | 540 | 350 | 0 | 20 | 0x1 | 0x0001 | 0x01
2-6 | W | 90+75k | 10 | 1 | 20 | 0x4 | 0x04A0 | 0x10
7-8 | W | 465,540 | 10 | 1 | 20 | 0x4 | 0x04A0 | 0x10
)"},
    {"Flip-Flop", "PM  WWWWWW PPPPPPPP", R"(
0 | P | 20 | 350 | 0 | 14 | 0x9 | 0x0001 | 0x0D
1 | M | 110 | 350 | 1 | 14 | 0x2 | 0x0001 | 0x01
2-7 | W | 95+75k | 105 | 0 | 20 | 0x2 | 0x0620 | 0x01
8-15 | P | 20+75k | 5 | 0 | 20 | 0x1 | 0x6048 | 0x01
)"},
    {"Sir Tommy", "PP  WWWW PPPP", R"(
0 | P | 30 | 350 | 0 | 20 | 0x1 | 0x0001 | 0x0D
1 | P | 120 | 350 | 0 | 20 | 0x2 | 0x0001 | 0x01
2-5 | W | 260+80k | 120 | 0 | 20 | 0x2 | 0x0620 | 0x01
6-9 | P | 260+80k | 20 | 0 | 20 | 0x1 | 0x2060 | 0x01
)"},
    {"Strategy", "PP  WWWW WWWW PPPP", R"(
0 | P | 20 | 350 | 0 | 14 | 0x1 | 0x0001 | 0x0D
1 | P | 110 | 350 | 0 | 14 | 0x2 | 0x0001 | 0x01
2-5 | W | 20+75k | 105 | 1 | 20 | 0x2 | 0x0620 | 0x01
6-9 | W | 320+75k | 105 | 1 | 20 | 0x2 | 0x0620 | 0x01
10-13 | P | 170+75k | 5 | 1 | 20 | 0x1 | 0x6048 | 0x01
)"},
    {"Sultan", "PM  PPP PPP PPP  PPPP PPPP", R"(
0 | P | 12 | 365 | 0 | 14 | 0x9 | 0x0001 | 0x0D
1 | M | 82 | 365 | 0 | 14 | 0x2 | 0x0001 | 0x10
2-4 | P | 260+70k | 38 | 0 | 14 | 0x1 | 0x4048 | 0x10
5 | P | 260 | 120 | 0 | 14 | 0x1 | 0x4048 | 0x10
6 | P | 330 | 120 | 0 | 14 | 0x1 | 0x0001 | 0x10
7 | P | 400 | 120 | 0 | 14 | 0x1 | 0x4048 | 0x10
8-10 | P | 260+70k | 202 | 0 | 14 | 0x1 | 0x4048 | 0x10
11-14 | P | 190 | 5+82k | 0 | 14 | 0x2 | 0x8400 | 0x01
15-18 | P | 470 | 5+82k | 0 | 14 | 0x2 | 0x8400 | 0x01
)"},
    {"Terrace", "PM  WWWWW WWWW PPPP PPPP J", R"(
0 | P | 15 | 380 | 0 | 14 | 0x9 | 0x0001 | 0x0D
1 | M | 86 | 380 | 0 | 14 | 0x2 | 0x0001 | 0x10
2-6 | W | 80+60k | 165 | 1 | 16 | 0x4 | 0x0484 | 0x10
7-10 | W | 380+60k | 165 | 1 | 16 | 0x4 | 0x0484 | 0x10
11-14 | P | 105+60k | 85 | 1 | 16 | 0x1 | 0x4048 | 0x01
15-18 | P | 345+60k | 85 | 1 | 16 | 0x1 | 0x4048 | 0x01
19 | J | 160 | 5 | 1 | 18 | 0x2 | 0x0001 | 0x10
)"},
};

// Removes spaces at both ends and keeps those inside. Other white space, such as tabs, is left in
// place.
std::string trim(const std::string& s) {
  const auto begin = s.find_first_not_of(' ');
  const auto end = s.find_last_not_of(' ');
  // A text of nothing but spaces has no first character to keep. It is answered separately because
  // substr() throws when its start lies beyond the end.
  return begin == std::string::npos ? std::string() : s.substr(begin, end - begin + 1);
}

// Serves three levels of the text: lines of an entry, cells of a line, and the parts of a range or
// comma list. The pieces come back trimmed, so rows can be padded freely.
std::vector<std::string> split(const std::string& s, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  // getline() yields nothing after a final separator, so the line break that ends the last row
  // does not add an empty piece. Two separators in a row do give an empty one.
  for (std::string part; std::getline(in, part, separator);) parts.push_back(trim(part));
  return parts;
}

// Base 0 lets the prefix decide, so decimal coordinates and hexadecimal flags go through the same
// function: "0x0D" gives 13 and "40" gives 40. A leading zero without x would be read as octal, so
// decimal values must not be padded. Text that does not start with a number throws.
int number(const std::string& s) { return std::stoi(s, nullptr, 0); }

// Here k is the offset within the row, starting at 0, and not the pile number. For a row "14-17",
// pile 14 is k = 0 and pile 17 is k = 3.
int valueOf(const std::string& cell, int k) {
  // The step is what stands between the plus sign and the closing letter k. In "240+90k" the plus
  // is at index 3 of 7 characters, so 7 - 3 - 2 = 2 characters, "90", are taken; with k = 2 the
  // result is 240 + 90 * 2 = 420.
  if (const auto plus = cell.find('+'); plus != std::string::npos)
    return number(cell.substr(0, plus)) + number(cell.substr(plus + 1, cell.size() - plus - 2)) * k;
  // In "295,220,295,370,295" the fourth pile of the row, k = 3, gets 370. at() throws if the list
  // has fewer values than the row has piles, so a short list cannot pass unnoticed.
  if (cell.find(',') != std::string::npos) return number(split(cell, ',').at(k));
  return number(cell);
}

// One pile's row after expansion. The member order matters: expand() fills the struct by position,
// in the order of the nine cells without the pile range.
struct ExpectedPile {
  char letter;
  int x, y, level, spread, dragMode, buildRules, display;
};

// Builds the records so that the index in the result is the pile number. Malformed rows are
// reported as test failures and left out, which also makes the result too short for the caller's
// size check.
std::vector<ExpectedPile> expand(const char* rows) {
  std::vector<ExpectedPile> piles;
  for (const std::string& line : split(rows, '\n')) {
    // Skips the empty piece in front of the first row.
    if (line.empty()) continue;
    const std::vector<std::string> c = split(line, '|');
    EXPECT_EQ(c.size(), 9u) << line;
    // EXPECT_EQ records the failure but carries on, so the row has to be skipped here before cells
    // that may not exist are read.
    if (c.size() != 9) continue;
    // A single number such as "7" gives one part, and front() and back() are then the same
    // element; "3-6" gives 3 and 6, both included.
    const std::vector<std::string> range = split(c[0], '-');
    const int first = number(range.front()), last = number(range.back());
    // The next row has to start where the piles so far end. After "0-3" it must begin with 4; a
    // gap, an overlap or a swapped pair of rows is reported here, with the line that caused it.
    EXPECT_EQ(first, static_cast<int>(piles.size())) << "rows out of order: " << line;
    // Only x, y and level are read with valueOf() and can vary within a row. Spread, drag mode,
    // build rules and display go through number() alone, so piles that differ in one of these need
    // rows of their own, as piles 5, 6 and 7 of Sultan do.
    for (int i = first, k = 0; i <= last; ++i, ++k)
      piles.push_back({c[1].at(0), valueOf(c[2], k), valueOf(c[3], k), valueOf(c[4], k), number(c[5]),
                       number(c[6]), number(c[7]), number(c[8])});
  }
  return piles;
}

// Reduces a layout string to one letter per pile, in order, so that the index is the pile number
// again. The digit 3 counts as a letter: "P3  W WWWW PPPP" gives eleven, with '3' for pile 1.
std::vector<char> pileLetters(std::string_view layout) {
  std::vector<char> letters;
  for (char c : layout)
    if (isPileLetter(c)) letters.push_back(c);
  return letters;
}

// Works game by game and stops at the first one whose name or pile count is wrong, since its
// fields could not be matched up. A wrong field is only recorded, so one run lists all differing
// values of the games it reaches.
TEST(GamePiles, EveryPileMatchesItsLayoutRow) {
  for (int g = 0; g < GameCount; ++g) {
    const ExpectedPiles& want = expectedPiles[g];
    const GameDef& def = gameDef(g);
    // Adds the game's number and name to any failure below, including those raised inside
    // expand().
    SCOPED_TRACE(testing::Message() << "game " << g << " " << want.name);
    ASSERT_STREQ(def.gameName, want.name);
    EXPECT_STREQ(def.piles->layout, want.layout);

    const std::vector<ExpectedPile> piles = expand(want.rows);
    // The letters are taken from the definition's layout and compared with those in the rows,
    // which ties the layout string to the order of the arrays.
    const std::vector<char> letters = pileLetters(def.piles->layout);
    // Both size checks are fatal because the loop uses one index for the rows, the letters and the
    // definition's arrays.
    ASSERT_EQ(static_cast<int>(piles.size()), def.pileCount);
    ASSERT_EQ(letters.size(), piles.size());
    const GamePiles& got = *def.piles;
    for (int i = 0; i < def.pileCount; ++i) {
      // A second trace inside the game's own, so a failure names both the game and the pile.
      SCOPED_TRACE(testing::Message() << "pile " << i);
      const ExpectedPile& p = piles[i];
      EXPECT_EQ(letters[i], p.letter);
      EXPECT_EQ(got.x[i], p.x);
      EXPECT_EQ(got.y[i], p.y);
      EXPECT_EQ(got.level[i], p.level);
      EXPECT_EQ(got.spread[i], p.spread);
      EXPECT_EQ(got.dragMode[i], p.dragMode);
      EXPECT_EQ(got.buildRules[i], p.buildRules);
      EXPECT_EQ(got.display[i], p.display);
    }
  }
}

// The games that share a table with another differ only where their rules do.
TEST(GamePiles, TwinGamesDifferOnlyInTheirOwnFields) {
  // Compares two games pile by pile in all seven fields, except the drag mode of one pile that the
  // caller names. Passing -1 excludes none, because the pile numbers start at 0.
  auto samePiles = [](const GameDef& a, const GameDef& b, int skipDragModeOf) {
    EXPECT_STREQ(a.piles->layout, b.piles->layout);
    for (int i = 0; i < a.pileCount; ++i) {
      EXPECT_EQ(a.piles->x[i], b.piles->x[i]) << i;
      EXPECT_EQ(a.piles->y[i], b.piles->y[i]) << i;
      EXPECT_EQ(a.piles->level[i], b.piles->level[i]) << i;
      EXPECT_EQ(a.piles->spread[i], b.piles->spread[i]) << i;
      EXPECT_EQ(a.piles->buildRules[i], b.piles->buildRules[i]) << i;
      EXPECT_EQ(a.piles->display[i], b.piles->display[i]) << i;
      // The excluded pile is still compared in its other fields; the caller checks its drag mode
      // separately.
      if (i != skipDragModeOf) {
        EXPECT_EQ(a.piles->dragMode[i], b.piles->dragMode[i]) << i;
      }
    }
  };
  // Looked up by name, so the test does not depend on where these games stand in the list.
  const GameDef& forty = gameDef(findGame("Forty Thieves"));
  const GameDef& grace = gameDef(findGame("Forty Thieves (w/ grace)"));
  // The stock is the one pile where these two games may differ.
  samePiles(forty, grace, forty.stockPile);
  // Pins the actual values, since the comparison above skipped them. 0x1 and 0x9 differ in the
  // single bit 0x8.
  EXPECT_EQ(forty.piles->dragMode[forty.stockPile], 0x1);
  EXPECT_EQ(grace.piles->dragMode[grace.stockPile], 0x9);
  // The extra drag mode bit must not come with a different starting score.
  EXPECT_EQ(forty.initialScore, grace.initialScore);

  const GameDef& auld = gameDef(AuldLangSyneGame);
  const GameDef& tam = gameDef(findGame("Tam O'Shanter"));
  // These two games have identical piles, so nothing is excluded; what separates them lies outside
  // the pile tables.
  samePiles(auld, tam, -1);
  // The starting scores agree with the deals: the first game begins with four Aces on piles 1 to 4
  // and a score of 4, the second with those piles empty and a score of 0.
  EXPECT_EQ(auld.initialScore, 4);
  EXPECT_EQ(tam.initialScore, 0);
}

}  // namespace
