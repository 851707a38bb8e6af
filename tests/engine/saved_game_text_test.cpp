#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "engine/history.h"
#include "engine/history_text.h"
#include "engine/position_snapshot.h"
#include "engine/saved_game_text.h"
#include "games/game_def.h"
#include "platform/application.h"
#include "support/hand_table.h"
#include "support/table_play.h"

namespace {

// The piles and, unless left out, the score: what undo and redo must give back.
std::string position(const CardTable& table, bool withScore = true) {
  std::istringstream lines(writeSnapshot(table));
  std::string out, line;
  while (std::getline(lines, line))
    if (line.starts_with("pile ") || (withScore && line.starts_with("score "))) out += line + '\n';
  return out;
}

// Undoes (or redoes) until the history has nothing left that way.
void undoAll(CardTable& t) {
  while (t.history->undoCount > 0) t.undo();
}
void redoAll(CardTable& t) {
  while (t.history->redoTop) t.redo();
}

class SavedGameText : public hand::HandTable {
 protected:
  void SetUp() override {
    HandTable::SetUp();
    app::setMessageHandler([](const app::MessageRequest&) { return static_cast<int>(app::IdOk); });
  }
  void TearDown() override {
    cardTable = table.get();
    other.reset();
    app::setMessageHandler(nullptr);
    HandTable::TearDown();
  }
  // Random play with an undo now and then, ending with a few undone chains
  // so that both stacks have something to carry.
  void playWithUndos(unsigned seed, int actions) {
    std::mt19937 random(seed);
    for (int i = 0; i < actions; ++i) {
      if (random() % 10 == 0 && table->history->undoCount > 1) table->undo();
      else table_play::randomAction(*table, random);
    }
    for (int i = 0, n = std::min(3, table->history->undoCount / 2); i < n; ++i) table->undo();
  }
  void playKlondike(unsigned seed, int actions) {
    select(20);
    table->relayout(640, 521);
    dealSeeded(seed);
    std::mt19937 random(seed);
    for (int i = 0; i < actions; ++i) table_play::randomAction(*table, random);
  }
  // A second table, current on this thread in place of the first.
  CardTable& otherTable() {
    other = std::make_unique<CardTable>(1, 64);
    other->relayout(640, 521);
    cardTable = other.get();
    return *other;
  }
  std::unique_ptr<CardTable> other;
};

// Every game, played at random, saved and read into a fresh table: the text
// reads back to itself, and undo walks back to the deal (or, in Gaps, to the
// last redeal) and redo to the end exactly as on the table that was saved.
TEST_F(SavedGameText, EveryGameComesBackWithItsWholeHistory) {
  for (int game = 0; game < GameCount; ++game) {
    SCOPED_TRACE(gameDef(game).gameName);
    cardTable = table.get();
    select(game);
    table->relayout(640, 521);
    dealSeeded(900 + static_cast<unsigned>(game));
    // Some games reckon their score from the table after each move, not by
    // steps that undo takes back, so the deal is compared by its cards.
    const std::string deal = position(*table, false);
    playWithUndos(40 + static_cast<unsigned>(game), 150);
    ASSERT_GT(table->history->undoCount, 0) << "the random play never moved";
    const std::string saved = writeSavedGame(*table);

    CardTable& back = otherTable();
    std::string error;
    ASSERT_EQ(readSavedGame(back, saved, error), SavedGameFault::None) << error;
    EXPECT_EQ(writeSavedGame(back), saved);
    EXPECT_EQ(back.history->undoCount, table->history->undoCount);

    redoAll(back);
    const std::string end = position(back);
    undoAll(back);
    const std::string start = position(back);
    if (game != GapsGame) {
      EXPECT_EQ(position(back, false), deal) << "undo after the reload does not reach the deal";
    }
    redoAll(back);
    EXPECT_EQ(position(back), end) << "redo after the reload does not reach the end";

    cardTable = table.get();
    redoAll(*table);
    EXPECT_EQ(position(*table), end) << "the reloaded history ends elsewhere than the saved one";
    undoAll(*table);
    EXPECT_EQ(position(*table), start);
  }
}

// The deal numbers of both decks travel with the game.
TEST_F(SavedGameText, KeepsTheDealNumbers) {
  table->numberDecks(4294967295u);
  select(20);
  table->relayout(640, 521);
  table->newDeal();
  table->twoDecks->shuffle();
  const std::string saved = writeSavedGame(*table);
  CardTable& back = otherTable();
  std::string error;
  ASSERT_EQ(readSavedGame(back, saved, error), SavedGameFault::None) << error;
  EXPECT_EQ(back.oneDeck->number(), 4294967295u);
  EXPECT_FALSE(back.twoDecks->number());
  EXPECT_EQ(back.dealNumber(), 4294967295u);
}

// A damaged, cut or foreign saved game is refused with a reason and the
// newer form is told apart; the history is never half read.
TEST_F(SavedGameText, RefusesWhatItCannotTrust) {
  playKlondike(5, 40);
  const std::string good = writeSavedGame(*table);
  auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string s = good;
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
  };
  const size_t step = good.find("\nstep ") + 1;
  const std::string firstStep = good.substr(step, good.find('\n', step) - step);
  struct Case {
    const char* what;
    std::string text;
    SavedGameFault fault;
    const char* reason;
  } cases[] = {
      {"empty", "", SavedGameFault::Damaged, "not a Solvane saved game"},
      {"garbage", "\x7f\x45LF\x02\x01", SavedGameFault::Damaged, "not a Solvane saved game"},
      {"newer", replaced("solvane-saved-game 1", "solvane-saved-game 2"), SavedGameFault::Newer, "newer version"},
      {"bad version", replaced("solvane-saved-game 1", "solvane-saved-game x"), SavedGameFault::Damaged, "version"},
      {"bad deal", replaced("deal2 ", "deal2 x"), SavedGameFault::Damaged, "deal numbers"},
      {"unknown game", replaced("game Klondike", "game Canasta"), SavedGameFault::Damaged, "unknown game"},
      {"truncated in the position", good.substr(0, good.find("pile 5")), SavedGameFault::Damaged, "cut short"},
      {"truncated in the history", good.substr(0, good.size() - 10), SavedGameFault::Damaged, ""},
      {"no history end", replaced("redo 0\nend\n", "redo 0\n"), SavedGameFault::Damaged, "cut short"},
      {"a step off the table", replaced(firstStep, "step 0 63 0 1 -"), SavedGameFault::Damaged, "bad numbers"},
      {"a step's card off the table", replaced(firstStep, "step 2 0 -1 1 0.99"), SavedGameFault::Damaged,
       "not on the table"},
      {"a step short of cards", replaced(firstStep, "step 0 0 1 3 -"), SavedGameFault::Damaged, "fewer cards"},
      {"an unknown step kind", replaced(firstStep, "step 5 0 1 0"), SavedGameFault::Damaged, "bad numbers"},
      {"a chain count too large", replaced("undo ", "undo 9"), SavedGameFault::Damaged, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CardTable& back = otherTable();
    std::string error;
    EXPECT_EQ(readSavedGame(back, c.text, error), c.fault);
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

// A history that does not fit leaves the one the table has.
TEST_F(SavedGameText, ABadHistoryLeavesTheHistoryAlone) {
  playKlondike(8, 30);
  const std::string history = writeHistory(*table);
  std::string error;
  EXPECT_FALSE(readHistory(*table, history.substr(0, history.size() / 2), error));
  EXPECT_EQ(writeHistory(*table), history);
  EXPECT_TRUE(readHistory(*table, history, error)) << error;
  EXPECT_EQ(writeHistory(*table), history);
}

}  // namespace
