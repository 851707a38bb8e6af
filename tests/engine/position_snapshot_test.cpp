/*
 * Checks that a table's position survives being written as text and read back, and that unusable
 * text is refused without touching the table. Positions come from seeded deals and seeded random
 * play, so each run repeats the same ones. The round trip compares written texts instead of single
 * fields, while game-specific state is checked value by value. cardTable has to point at the table
 * in use, so a test with two tables switches it before reading or playing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "engine/history.h"
#include "engine/position_snapshot.h"
#include "games/game_def.h"
#include "games/pyramid_selection.h"
#include "platform/application.h"
#include "support/hand_table.h"
#include "support/played_table.h"
#include "support/table_play.h"

namespace {

class PositionSnapshot : public PlayedTable {
 protected:
  // The game dealt from a seed and played at random for a while.
  void playMidGame(int game, unsigned seed, int actions) {
    // The seed drives both the deal and the choice of actions, and with 0 actions the fresh deal
    // stays as it is.
    select(game);
    table->relayout(640, 521);
    dealSeeded(seed);
    std::mt19937 random(seed);
    for (int i = 0; i < actions; ++i) table_play::randomAction(*table, random);
  }
  // A second table, current on this thread in place of the first.
  std::unique_ptr<CardTable> otherTable() {
    auto other = std::make_unique<CardTable>(1, 64);
    // The same size as in playMidGame, so both tables are laid out for equal dimensions.
    other->relayout(640, 521);
    return other;
  }
};

// Written, read into another table and written again, every game gives the
// same text; and both tables then play on identically.
TEST_F(PositionSnapshot, EveryGameMidPlayRoundTripsAndPlaysOnAlike) {
  for (int game = 0; game < GameCount; ++game) {
    SCOPED_TRACE(gameDef(game).gameName);
    playMidGame(game, 500 + static_cast<unsigned>(game), 150);
    const std::string written = writeSnapshot(*table);
    ASSERT_GT(table->history->undoCount, 0) << "the random play never moved";

    auto other = otherTable();
    // From here the second table is the current one; it is switched back before other is destroyed
    // at the end of the round.
    cardTable = other.get();
    std::string error;
    ASSERT_TRUE(readSnapshot(*other, written, error)) << error << "\n" << written;
    EXPECT_EQ(writeSnapshot(*other), written);
    EXPECT_EQ(other->history->undoCount, 0);

    // Two generators with the same seed give both tables the same sequence of choices, so a
    // difference after 30 actions must come from what the reading restored.
    std::mt19937 playOther(77), playFirst(77);
    for (int i = 0; i < 30; ++i) table_play::randomAction(*other, playOther);
    const std::string otherAfter = writeSnapshot(*other);

    cardTable = table.get();
    // The first table reads the text too instead of playing on from where it stands. Reading also
    // sets the game's random generator back to the written state, which play on the second table
    // may have moved on.
    ASSERT_TRUE(readSnapshot(*table, written, error)) << error;
    for (int i = 0; i < 30; ++i) table_play::randomAction(*table, playFirst);
    EXPECT_EQ(writeSnapshot(*table), otherAfter);
  }
}

// The game-specific state a deal does not show in its cards comes back.
TEST_F(PositionSnapshot, KeepsPhasesPicksCountersAndTheGenerator) {
  playMidGame(PyramidGame, 3, 0);
  selectPyramidPile(27);
  table->score = 7;
  table->touched = true;
  seedRandom(123456u);
  pile(0)->passes = 2;
  const std::string written = writeSnapshot(*table);

  // Selection, score and generator are moved off their written values, so the checks on them below
  // pass only if reading brings them back.
  resetPyramidSelection();
  table->score = 0;
  seedRandom(1);
  std::string error;
  ASSERT_TRUE(readSnapshot(*table, written, error)) << error;
  EXPECT_EQ(pyramidSelection, 27);
  EXPECT_EQ(pile(27)->selected, 1);
  EXPECT_EQ(table->score, 7);
  EXPECT_TRUE(table->touched);
  EXPECT_EQ(pile(0)->passes, 2);
  EXPECT_EQ(randomState(), 123456u);
}

// A damaged or foreign position is refused with a reason, and the table
// keeps its position and its history.
TEST_F(PositionSnapshot, RefusesBadPositionsAndLeavesTheTableAlone) {
  playMidGame(0, 11, 20);
  const std::string good = writeSnapshot(*table);
  // Changes the first occurrence only, and fails the test if the text to replace is missing, since
  // the case would otherwise run on an undamaged position.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
  };
  // The newline in the search ties the match to the start of a line. Erasing starts after it and
  // takes the line's own newline along, so the lines around it stay whole.
  auto withoutLine = [&](const std::string& start) {
    std::string s = good;
    const size_t at = s.find("\n" + start);
    if (at != std::string::npos) s.erase(at + 1, s.find('\n', at + 1) - at);
    return s;
  };
  // The whole record of pile 0 without its newline, so a case can append cards to that record or
  // put another in its place.
  const std::string pile0 = good.substr(good.find("pile 0"), good.find('\n', good.find("pile 0")) - good.find("pile 0"));
  // reason is only a fragment that the error must contain, so the wording around it is free to
  // change.
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"empty", "", "empty"},
      {"another program's text", "[Options]\nAutoMove=1\n", "not a Solvane position"},
      {"a later form", replaced("solvane-position 1", "solvane-position 2"), "not known"},
      {"unknown game", replaced("game " + table->gameName, "game Canasta"), "unknown game"},
      {"cut short", good.substr(0, good.size() / 2), ""},
      {"no end", withoutLine("end\n"), "cut short"},
      {"a pile missing", withoutLine("pile 3 "), "out of order"},
      {"a card twice", replaced(pile0, pile0 + " AS AS"), "more often"},
      {"a bad card", replaced(pile0, pile0 + " 1X"), "bad card"},
      {"a bad number", replaced("score ", "score x"), "bad value"},
      {"a huge number", replaced("score ", "score 99999999999999999999"), "bad value"},
      {"an unknown record", replaced("end\n", "colour blue\nend\n"), "unknown record"},
      {"a short deck", replaced("deck1 ", "deck1 AS "), "deck"},
      {"a pick beyond the piles", replaced("pick 0", "pick 63"), "picked pile"},
      {"a negative capacity", replaced(pile0, "pile 0 0 -1"), "capacity"},
  };
  // All cases run on the same table with no new deal between them, so position and undo count are
  // compared after each one; a refusal that altered something shows up under its own case.
  const int undoBefore = table->history->undoCount;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(readSnapshot(*table, c.text, error)) << c.text;
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(writeSnapshot(*table), good);
    EXPECT_EQ(table->history->undoCount, undoBefore);
  }
}

}  // namespace
