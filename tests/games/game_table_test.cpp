/*
 * Checks the game definitions against a second list, kept by hand, in which a row's position is
 * the game's index. Each index is passed to gameDef and the result compared field by field, after
 * the pile ranges have been parsed from short text. Other tests need no list: they check that pile
 * counts, layouts and ranges agree with each other, that names are unique and that named constants
 * reach the right rows. The last two run findGame, which leads from a name back to the index and
 * answers GameCount when nothing matches.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "games/game_def.h"

namespace {

// The catalogue as the players see it, written down apart from the table.
// Ranges read "first-last", a lone pile index, or "-" for none.
struct ExpectedGame {
  const char* name;
  const char* keyword;
  // The pile count starts at one but the ranges below start at 0, so a game with 13 piles has 12
  // as its highest index. cardSize is an index into the card sizes, not a width.
  int packs, piles, cardSize, initialScore, scoreX, scoreY;
  // Written as range text like the rest, though the table holds a single index for it.
  const char* stock;
  const char* waste;
  const char* reserve;
  const char* tableau;
  const char* foundations;
};

// Row order must follow the table, since row i is paired with gameDef(i) and findGame must return
// i. A row too many does not compile; a row too few leaves null strings at the end, which
// parseRange cannot take. Ranges may overlap because a pile can have several roles: Golf uses pile
// 1 as waste and foundation, Auld Lang Syne uses 5-8 as waste and tableau.
const ExpectedGame expectedGames[GameCount] = {
    {"Accordion",                "accordion",   1, 8,  12, 0, 30,  430, "0", "-",     "1",     "2-6",   "7"},
    {"Auld Lang Syne",           "auldlang",    1, 9,  12, 4, 30,  430, "0", "5-8",   "-",     "5-8",   "1-4"},
    {"Tam O'Shanter",            "auldlang",    1, 9,  12, 0, 30,  430, "0", "5-8",   "-",     "5-8",   "1-4"},
    {"Baker's Dozen",            "bakers",      1, 17, 3,  0, 500, 430, "-", "-",     "-",     "0-12",  "13-16"},
    {"Beleaguered Castle",       "castle",      1, 12, 11, 4, 500, 430, "-", "-",     "-",     "4-11",  "0-3"},
    {"Bouquet",                  "bouquet",     1, 26, 11, 0, 30,  20,  "-", "6-21",  "6-21",  "0-5",   "22-25"},
    {"Calculation",              "calculation", 1, 10, 11, 4, 500, 430, "0", "1",     "-",     "2-5",   "6-9"},
    {"Cat's Cradle",             "cats",        1, 18, 8,  0, 500, 430, "0", "1",     "-",     "2-17",  "-"},
    {"Club",                     "club",        2, 21, 9,  0, 550, 430, "0", "1",     "10-12", "2-9",   "13-20"},
    {"Corners",                  "corners",     1, 11, 11, 1, 500, 430, "0", "1",     "-",     "2-6",   "7-10"},
    {"Demon",                    "demon",       1, 11, 11, 1, 500, 430, "0", "1",     "2",     "3-6",   "7-10"},
    {"Reno",                     "reno",        1, 11, 11, 0, 500, 430, "0", "1",     "2",     "3-6",   "7-10"},
    {"Forty Thieves",            "forty",       2, 20, 7,  0, 500, 430, "0", "1",     "-",     "2-11",  "12-19"},
    {"Forty Thieves (w/ grace)", "forty",       2, 20, 7,  0, 500, 430, "0", "1",     "-",     "2-11",  "12-19"},
    {"Indian Solvane",           "indian",      2, 20, 7,  0, 500, 430, "0", "1",     "-",     "2-11",  "12-19"},
    {"Gaps",                     "gaps",        1, 53, 11, 0, 500, 430, "0", "-",     "-",     "1-52",  "0"},
    {"Golf",                     "golf",        1, 9,  11, 0, 500, 430, "0", "1",     "-",     "2-8",   "1"},
    {"Heads and Tails",          "heads",       2, 32, 6,  0, 500, 430, "-", "-",     "0-7",   "8-23",  "24-31"},
    {"Idiot",                    "idiot",       1, 6,  12, 0, 30,  430, "0", "-",     "-",     "2-5",   "1"},
    {"Interregnum",              "interregnum", 2, 25, 9,  0, 500, 430, "0", "17-24", "1-8",   "17-24", "9-16"},
    {"Klondike",                 "klondike",    1, 13, 11, 0, 500, 20,  "0", "1",     "-",     "2-8",   "9-12"},
    {"Agnes I",                  "agnes",       1, 12, 11, 1, 500, 20,  "0", "1-7",   "-",     "1-7",   "8-11"},
    {"Agnes II",                 "agnes",       1, 19, 11, 1, 500, 20,  "0", "1-7",   "1-7",   "8-14",  "15-18"},
    {"Miss Milligan",            "milligan",    2, 18, 11, 0, 275, 430, "0", "2-9",   "1",     "2-9",   "10-17"},
    {"Polyandry",                "polyandry",   2, 25, 11, 0, 500, 430, "0", "-",     "-",     "9-24",  "1-8"},
    {"Pyramid",                  "pyramid",     1, 32, 7,  0, 500, 430, "0", "2",     "1",     "3-30",  "31"},
    {"Scrooge",                  "scrooge",     1, 13, 11, 4, 30,  20,  "0", "-",     "5-8",   "9-12",  "1-4"},
    {"Seahaven Towers (wide)",   "seahaven",    1, 18, 7,  0, 500, 430, "-", "-",     "0-3",   "4-13",  "14-17"},
    {"Seahaven Towers (narrow)", "seahaven",    1, 16, 11, 4, 500, 430, "-", "-",     "0-3",   "4-11",  "12-15"},
    {"Seven Devils",             "seven",       2, 18, 6,  0, 500, 430, "0", "1",     "9",     "2-8",   "10-17"},
    {"Shamrocks",                "shamrocks",   1, 22, 9,  0, 275, 430, "-", "-",     "-",     "0-17",  "18-21"},
    {"Curds and Whey",           "curds",       1, 13, 3,  0, 500, 430, "-", "-",     "-",     "0-12",  "-"},
    {"Microbe",                  "microbe",     2, 13, 4,  0, 500, 430, "0", "1-11",  "-",     "1-11",  "12"},
    {"Mrs. Mop",                 "mrsmop",      2, 14, 3,  0, 500, 430, "-", "-",     "13",    "0-12",  "13"},
    {"Scorpion",                 "scorpion",    1, 8,  11, 0, 500, 430, "0", "1-3",   "-",     "1-7",   "-"},
    {"Spider",                   "spider",      2, 12, 7,  0, 275, 430, "0", "2-11",  "1",     "2-11",  "-"},
    {"Will-o-Wisp",              "wisp",        1, 9,  11, 0, 275, 430, "0", "2-8",   "1",     "2-8",   "-"},
    {"Flip-Flop",                "flipflop",    2, 16, 11, 8, 500, 430, "0", "1",     "-",     "2-7",   "8-15"},
    {"Sir Tommy",                "sir",         1, 10, 11, 0, 30,  20,  "0", "1",     "-",     "2-5",   "6-9"},
    {"Strategy",                 "strategy",    1, 14, 11, 0, 30,  20,  "0", "1",     "-",     "2-9",   "10-13"},
    {"Sultan",                   "sultan",      2, 19, 8,  0, 500, 430, "0", "1",     "-",     "11-18", "2-10"},
    {"Terrace",                  "terrace",     2, 20, 6,  0, 30,  20,  "0", "1",     "19",    "2-10",  "11-18"},
};

// Splits at the first dash: "10-12" has it at position 2 and gives 10 and 12. Text that is neither
// a number, a range nor "-" makes std::stoi throw, which fails the running test.
PileRange parseRange(std::string_view text) {
  // This must come before the search, which would find the dash at position 0 and hand std::stoi
  // an empty string.
  if (text == "-") return NoPiles;
  const auto dash = text.find('-');
  // With no dash, substr takes the whole text, so "7" gives 7 here and the next line repeats it as
  // the last index.
  const auto first = std::stoi(std::string(text.substr(0, dash)));
  const auto last = dash == std::string_view::npos ? first : std::stoi(std::string(text.substr(dash + 1)));
  // The casts are explicit because braces refuse to narrow an int variable silently.
  return {static_cast<std::int16_t>(first), static_cast<std::int16_t>(last)};
}

// Both ends are compared without stopping, so one run reports every wrong end; the label tells
// apart the four ranges of a game.
void expectRange(const PileRange& actual, const char* expected, const char* what) {
  const PileRange want = parseRange(expected);
  EXPECT_EQ(actual.first, want.first) << what;
  EXPECT_EQ(actual.last, want.last) << what;
}

// Spaces and other characters in a layout add nothing. Klondike's "P3  WWWWWWW PPPP" counts 1 + 1
// + 7 + 4 = 13.
int countPileLetters(std::string_view layout) {
  int n = 0;
  for (char c : layout) n += isPileLetter(c) ? 1 : 0;
  return n;
}

TEST(GameTable, EveryGameMatchesTheCatalogue) {
  for (int i = 0; i < GameCount; ++i) {
    const ExpectedGame& want = expectedGames[i];
    const GameDef& def = gameDef(i);
    SCOPED_TRACE(testing::Message() << "game " << i << " " << want.name);
    // A null name is what gameDef gives for an index outside the table, so nothing after it would
    // be worth comparing. ASSERT ends the whole test, not just this round of the loop.
    ASSERT_NE(def.gameName, nullptr);
    EXPECT_STREQ(def.gameName, want.name);
    EXPECT_STREQ(def.helpKeyword, want.keyword);
    EXPECT_EQ(def.deckCount, want.packs);
    EXPECT_EQ(def.pileCount, want.piles);
    EXPECT_EQ(def.cardSizeIndex, want.cardSize);
    EXPECT_EQ(def.initialScore, want.initialScore);
    EXPECT_EQ(def.scoreX, want.scoreX);
    EXPECT_EQ(def.scoreY, want.scoreY);
    // Parsing "0" gives 0 to 0, and the first end is what stockPile must hold. For "-" that is the
    // first end of NoPiles.
    const PileRange stock = parseRange(want.stock);
    EXPECT_EQ(def.stockPile, stock.first);
    // This checks the catalogue row itself: a stock written as "0-1" would otherwise pass on its
    // first index alone.
    EXPECT_EQ(stock.first, stock.last) << "a stock is one pile";
    expectRange(def.waste, want.waste, "waste");
    expectRange(def.reserve, want.reserve, "reserve");
    expectRange(def.tableau, want.tableau, "tableau");
    expectRange(def.foundations, want.foundations, "foundations");
  }
}

TEST(GameTable, PileCountIsTheNumberOfLayoutLetters) {
  for (int i = 0; i < GameCount; ++i) {
    const GameDef& def = gameDef(i);
    SCOPED_TRACE(def.gameName);
    // The next check reads through this pointer, so a null has to stop the test here.
    ASSERT_NE(def.piles, nullptr);
    EXPECT_EQ(countPileLetters(def.piles->layout), def.pileCount) << def.piles->layout;
    // Gaps needs the most room in the catalogue, with 53 piles.
    EXPECT_LE(def.pileCount, MaxPiles);
  }
}

// Works from the table alone, so it also catches a bad range that was copied into the catalogue.
TEST(GameTable, RangesNameOnlyExistingPiles) {
  for (int i = 0; i < GameCount; ++i) {
    const GameDef& def = gameDef(i);
    SCOPED_TRACE(def.gameName);
    // A stock index of -1 is allowed and means the game has no stock pile.
    EXPECT_GE(def.stockPile, -1);
    EXPECT_LT(def.stockPile, def.pileCount);
    for (const PileRange& range : {def.waste, def.reserve, def.tableau, def.foundations}) {
      // Empty ranges skip the bounds checks below, which -1 would fail. Half-empty ones such as -1
      // to 4 are rejected here.
      if (range.first == -1) {
        EXPECT_EQ(range.last, -1) << "an empty range is empty at both ends";
        continue;
      }
      EXPECT_GE(range.first, 0);
      EXPECT_LE(range.first, range.last);
      // The last index is inclusive, so it has to stay below the count: Klondike's foundations
      // 9-12 just fit its 13 piles.
      EXPECT_LT(range.last, def.pileCount);
    }
  }
}

// Names are the key for findGame, so two equal ones would leave a game that cannot be found. Help
// keywords may repeat: both Forty Thieves games share "forty". Starting j after i compares each
// pair once and never a game with itself.
TEST(GameTable, NamesAreUnique) {
  for (int i = 0; i < GameCount; ++i)
    for (int j = i + 1; j < GameCount; ++j)
      EXPECT_STRNE(gameDef(i).gameName, gameDef(j).gameName) << i << " and " << j;
}

// These constants are plain positions in the table, such as 15 for Gaps and 25 for Pyramid, so
// inserting or moving a game means updating them.
TEST(GameTable, NamedGameIndexesPointAtTheirGames) {
  EXPECT_STREQ(gameDef(AuldLangSyneGame).gameName, "Auld Lang Syne");
  EXPECT_STREQ(gameDef(GapsGame).gameName, "Gaps");
  EXPECT_STREQ(gameDef(AgnesIIGame).gameName, "Agnes II");
  EXPECT_STREQ(gameDef(PyramidGame).gameName, "Pyramid");
}

// Tries the index just below the table, the one just past it and one far away. The result is still
// a usable record: its pile count of 0 ends loops at once, and piles is not null, so the layout
// can be read without a check.
TEST(GameTable, IndexOutsideTheTableGivesANamelessGameWithoutPiles) {
  for (int index : {-1, GameCount, 1000}) {
    const GameDef& def = gameDef(index);
    EXPECT_EQ(def.gameName, nullptr) << index;
    EXPECT_EQ(def.helpKeyword, nullptr) << index;
    EXPECT_EQ(def.pileCount, 0) << index;
    ASSERT_NE(def.piles, nullptr);
    EXPECT_STREQ(def.piles->layout, "");
  }
}

TEST(FindGame, FindsEveryGameByItsExactName) {
  for (int i = 0; i < GameCount; ++i) EXPECT_EQ(findGame(expectedGames[i].name), i);
}

// Matching is by whole text, with case, spaces and length all counting. The Golf case passes its
// length of 6 explicitly; without it the view would end at the zero byte, become plain "Golf" and
// match.
TEST(FindGame, AnythingButAnExactNameFindsNothing) {
  struct Case {
    std::string_view name;
    int index;
  } cases[] = {
      {"Indian Solvane", 14},
      {"indian", GameCount},  // a help keyword is not a name
      {"klondike", GameCount},
      {"Klondike ", GameCount},
      {" Klondike", GameCount},
      {"Klon", GameCount},
      {"", GameCount},
      {std::string_view("Golf\0x", 6), GameCount},
  };
  for (const Case& c : cases) EXPECT_EQ(findGame(c.name), c.index) << '"' << c.name << '"';
}

}  // namespace
