/*
 * Holds the fixed definition of each game and finds one by index or by name. A row's position is
 * its game index, and the same number selects the row in gameCallbacks and is named by constants
 * such as GapsGame, so inserting or moving a row means changing those too. findGame turns a name
 * into an index and gameDef turns an index into a row. A name that is not found becomes 42, which
 * gameDef answers with an empty record. The data is constant and ready before any code runs, so
 * the lookups need no set-up call.
 */
#include "games/game_def.h"
#include "games/layouts.h"

namespace {

using namespace layouts;

// Fills a role for which the game has no piles; both ends are -1. Ranges are inclusive, so {7, 7}
// is one pile and {0, 3} is 3 - 0 + 1 = 4 piles. The same sum on this value gives 1, and a plain
// loop from first to last would run once with pile -1, so first has to be tested beforehand, as
// dealEach does. Ranges in one row may overlap: Golf's pile 1 is both waste and foundation.
constexpr PileRange none = NoPiles;

// One record per game in game index order: display name, help keyword, packs,
// piles, card size index, initial score, score box (x, y), then the stock,
// waste, reserve, tableau and foundation piles, and the game's piles.
constinit const GameDef gameTable[GameCount] = {
    {"Accordion",                "accordion",   1, 8,  12, 0, 30,  430, 0,  none,     {1, 1},   {2, 6},   {7, 7},   &accordion},
    {"Auld Lang Syne",           "auldlang",    1, 9,  12, 4, 30,  430, 0,  {5, 8},   none,     {5, 8},   {1, 4},   &auldLangSyne},
    {"Tam O'Shanter",            "auldlang",    1, 9,  12, 0, 30,  430, 0,  {5, 8},   none,     {5, 8},   {1, 4},   &tamOShanter},
    {"Baker's Dozen",            "bakers",      1, 17, 3,  0, 500, 430, -1, none,     none,     {0, 12},  {13, 16}, &bakersDozen},
    {"Beleaguered Castle",       "castle",      1, 12, 11, 4, 500, 430, -1, none,     none,     {4, 11},  {0, 3},   &beleagueredCastle},
    {"Bouquet",                  "bouquet",     1, 26, 11, 0, 30,  20,  -1, {6, 21},  {6, 21},  {0, 5},   {22, 25}, &bouquet},
    {"Calculation",              "calculation", 1, 10, 11, 4, 500, 430, 0,  {1, 1},   none,     {2, 5},   {6, 9},   &calculation},
    {"Cat's Cradle",             "cats",        1, 18, 8,  0, 500, 430, 0,  {1, 1},   none,     {2, 17},  none,     &catsCradle},
    {"Club",                     "club",        2, 21, 9,  0, 550, 430, 0,  {1, 1},   {10, 12}, {2, 9},   {13, 20}, &club},
    {"Corners",                  "corners",     1, 11, 11, 1, 500, 430, 0,  {1, 1},   none,     {2, 6},   {7, 10},  &corners},
    {"Demon",                    "demon",       1, 11, 11, 1, 500, 430, 0,  {1, 1},   {2, 2},   {3, 6},   {7, 10},  &demon},
    {"Reno",                     "reno",        1, 11, 11, 0, 500, 430, 0,  {1, 1},   {2, 2},   {3, 6},   {7, 10},  &reno},
    {"Forty Thieves",            "forty",       2, 20, 7,  0, 500, 430, 0,  {1, 1},   none,     {2, 11},  {12, 19}, &fortyThieves},
    {"Forty Thieves (w/ grace)", "forty",       2, 20, 7,  0, 500, 430, 0,  {1, 1},   none,     {2, 11},  {12, 19}, &fortyThievesWithGrace},
    {"Indian Solvane",           "indian",      2, 20, 7,  0, 500, 430, 0,  {1, 1},   none,     {2, 11},  {12, 19}, &indianSolvane},
    {"Gaps",                     "gaps",        1, 53, 11, 0, 500, 430, 0,  none,     none,     {1, 52},  {0, 0},   &gaps},
    {"Golf",                     "golf",        1, 9,  11, 0, 500, 430, 0,  {1, 1},   none,     {2, 8},   {1, 1},   &golf},
    {"Heads and Tails",          "heads",       2, 32, 6,  0, 500, 430, -1, none,     {0, 7},   {8, 23},  {24, 31}, &headsAndTails},
    {"Idiot",                    "idiot",       1, 6,  12, 0, 30,  430, 0,  none,     none,     {2, 5},   {1, 1},   &idiot},
    {"Interregnum",              "interregnum", 2, 25, 9,  0, 500, 430, 0,  {17, 24}, {1, 8},   {17, 24}, {9, 16},  &interregnum},
    {"Klondike",                 "klondike",    1, 13, 11, 0, 500, 20,  0,  {1, 1},   none,     {2, 8},   {9, 12},  &klondike},
    {"Agnes I",                  "agnes",       1, 12, 11, 1, 500, 20,  0,  {1, 7},   none,     {1, 7},   {8, 11},  &agnesI},
    {"Agnes II",                 "agnes",       1, 19, 11, 1, 500, 20,  0,  {1, 7},   {1, 7},   {8, 14},  {15, 18}, &agnesII},
    {"Miss Milligan",            "milligan",    2, 18, 11, 0, 275, 430, 0,  {2, 9},   {1, 1},   {2, 9},   {10, 17}, &missMilligan},
    {"Polyandry",                "polyandry",   2, 25, 11, 0, 500, 430, 0,  none,     none,     {9, 24},  {1, 8},   &polyandry},
    {"Pyramid",                  "pyramid",     1, 32, 7,  0, 500, 430, 0,  {2, 2},   {1, 1},   {3, 30},  {31, 31}, &pyramid},
    {"Scrooge",                  "scrooge",     1, 13, 11, 4, 30,  20,  0,  none,     {5, 8},   {9, 12},  {1, 4},   &scrooge},
    {"Seahaven Towers (wide)",   "seahaven",    1, 18, 7,  0, 500, 430, -1, none,     {0, 3},   {4, 13},  {14, 17}, &seahavenTowersWide},
    {"Seahaven Towers (narrow)", "seahaven",    1, 16, 11, 4, 500, 430, -1, none,     {0, 3},   {4, 11},  {12, 15}, &seahavenTowersNarrow},
    {"Seven Devils",             "seven",       2, 18, 6,  0, 500, 430, 0,  {1, 1},   {9, 9},   {2, 8},   {10, 17}, &sevenDevils},
    {"Shamrocks",                "shamrocks",   1, 22, 9,  0, 275, 430, -1, none,     none,     {0, 17},  {18, 21}, &shamrocks},
    {"Curds and Whey",           "curds",       1, 13, 3,  0, 500, 430, -1, none,     none,     {0, 12},  none,     &curdsAndWhey},
    {"Microbe",                  "microbe",     2, 13, 4,  0, 500, 430, 0,  {1, 11},  none,     {1, 11},  {12, 12}, &microbe},
    {"Mrs. Mop",                 "mrsmop",      2, 14, 3,  0, 500, 430, -1, none,     {13, 13}, {0, 12},  {13, 13}, &mrsMop},
    {"Scorpion",                 "scorpion",    1, 8,  11, 0, 500, 430, 0,  {1, 3},   none,     {1, 7},   none,     &scorpion},
    {"Spider",                   "spider",      2, 12, 7,  0, 275, 430, 0,  {2, 11},  {1, 1},   {2, 11},  none,     &spider},
    {"Will-o-Wisp",              "wisp",        1, 9,  11, 0, 275, 430, 0,  {2, 8},   {1, 1},   {2, 8},   none,     &willOWisp},
    {"Flip-Flop",                "flipflop",    2, 16, 11, 8, 500, 430, 0,  {1, 1},   none,     {2, 7},   {8, 15},  &flipFlop},
    {"Sir Tommy",                "sir",         1, 10, 11, 0, 30,  20,  0,  {1, 1},   none,     {2, 5},   {6, 9},   &sirTommy},
    {"Strategy",                 "strategy",    1, 14, 11, 0, 30,  20,  0,  {1, 1},   none,     {2, 9},   {10, 13}, &strategy},
    {"Sultan",                   "sultan",      2, 19, 8,  0, 500, 430, 0,  {1, 1},   none,     {11, 18}, {2, 10},  &sultan},
    {"Terrace",                  "terrace",     2, 20, 6,  0, 30,  20,  0,  {1, 1},   {19, 19}, {2, 10},  {11, 18}, &terrace},
};

// Gives unknownGame an empty layout string and zeroed per-pile values to point at. This is a
// GamePiles object, not to be confused with NoPiles, the empty PileRange.
constexpr GamePiles noPiles{};
// The null name marks this record, so test it before using the name as text. With a pile count of
// 0, loops over the piles do nothing, and the piles pointer can still be followed without a null
// test. The pack count is 1, not 0.
constexpr GameDef unknownGame{nullptr, nullptr, 1, 0, 0, 0, 0, 0, -1, none, none, none, none, &noPiles};

}  // namespace

// The reference is to a static record, so it stays valid for the whole run and the caller owns
// nothing.
const GameDef& gameDef(int index) {
  // Both ends are checked: -1 and 42 give the empty record, while 0 and 41 are the first and last
  // rows.
  if (index < 0 || index >= GameCount) return unknownGame;
  return gameTable[index];
}

// Compares whole display names, with case, and returns the first match: "Reno" gives 11, but
// "reno", that row's help keyword, gives 42. Help keywords could not identify a game, since both
// Forty Thieves rows share one.
int findGame(std::string_view name) {
  // Each row needs a non-null name, because a string_view cannot be compared with a null pointer.
  // Raising GameCount without adding a row would still compile and leave such a null at the end.
  for (int i = 0; i < GameCount; ++i)
    if (name == gameTable[i].gameName) return i;
  // One past the last row. gameDef accepts this value, but gameCallbacks ends at index 41, so
  // check the result before indexing that array with it.
  return GameCount;
}
