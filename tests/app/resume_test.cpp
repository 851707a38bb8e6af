/*
 * Checks what survives an exit: the table, its history, the statistics and the resume option.
 * ResumeTest does it in one process: start builds the form, play makes moves with the mouse, quit
 * destroys the form, and another start must bring the game back from the files in the settings
 * directory. ProgramTest runs the built program as a child process on a folder it shares with the
 * test and ends it with signals. cardTable and statsStore are globals that the tests use while a
 * form is up, so values needed later are copied out before quit.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/table_view.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "games/game_def.h"
#include "persist/saved_game_file.h"
#include "persist/settings_file.h"
#include "persist/stats_store.h"
#include "platform/application.h"
#include "support/table_play.h"
#include "support/table_text.h"

namespace {

constexpr int Klondike = 20;

// A file that can't be opened reads as an empty string, so a missing file and an empty one look
// the same here; a test that must tell them apart asks QFile::exists.
std::string readText(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

void writeText(const std::string& path, const std::string& text) {
  QDir().mkpath(QString::fromStdString(settingsDirectory()));
  QFile f(QString::fromStdString(path));
  // A failed ASSERT returns from this helper alone; the calling test runs on, marked as failed.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(text.data(), static_cast<qint64>(text.size()));
}

// Files beside the settings file whose names start with the saved game's.
QStringList setAside() {
  return QDir(QString::fromStdString(settingsDirectory())).entryList({"solvane-game.txt.*"}, QDir::Files);
}

class ResumeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Answers each message with OK at once, so no dialog can block a test, and keeps the text for
    // the checks.
    app::setMessageHandler([this](const app::MessageRequest& r) {
      messages.push_back(r.text);
      return static_cast<int>(app::IdOk);
    });
  }
  void TearDown() override {
    // The form goes first, so a message it raises while closing still finds the handler.
    form.reset();
    app::setMessageHandler(nullptr);
  }

  void start(const StartRequest& request = {}) {
    // The new form is built before the assignment destroys an old one, so call quit() first when a
    // form is up; otherwise two would exist at once and the old one would close after the new one
    // had read the files.
    form = std::make_unique<TSolvaneForm>(request);
    cardTable->askName = false;
    // Only a named player's statistics are written.
    if (statsStore->name(0).empty()) statsStore->name(0) = "Ann";
    form->setBounds(0, 0, 640, 521);
    form->show();
    QCoreApplication::processEvents();
  }
  void startGame(int game, std::uint32_t deal) {
    StartRequest r;
    r.game = game;
    r.deal = deal;
    start(r);
  }
  void quit() { form.reset(); }

  // Lands every flight and lets the saved game be written.
  void settle() {
    // Ticks the timer by hand instead of waiting in real time; the limit of 5000 ends the loop if
    // a flight never lands.
    for (int i = 0; i < 5000 && cardTable->animating; ++i) form->TimerTimer();
    QCoreApplication::processEvents();
    // A second round handles what the first one queued.
    QCoreApplication::processEvents();
  }

  QWidget* view() const { return form->tableView(); }
  static QPoint at(table_play::Point p) { return {p.x, p.y}; }

  // Drags the top card of one pile onto another with the mouse.
  void drag(int from, int to) {
    const Pile& source = *cardTable->pile(from);
    const QPoint a = at(table_play::pointOn(source, source.count - 1, *cardTable));
    const QPoint b = at(table_play::dropPoint(*cardTable->pile(to), *cardTable));
    QTest::mousePress(view(), Qt::LeftButton, {}, a);
    // Goes by way of the halfway point, so the view sees movement with the button down before the
    // card reaches its target.
    QTest::mouseMove(view(), (a + b) / 2);
    QTest::mouseMove(view(), b);
    QTest::mouseRelease(view(), Qt::LeftButton, {}, b);
    settle();
  }

  // Random drags and clicks with the mouse until `moves` chains were made.
  void play(int moves, unsigned seed) {
    // A fixed seed gives the same sequence of tries in each run. Many tries are illegal and change
    // nothing, so the loop counts entries in the undo history rather than tries, and gives up
    // after 3000.
    std::mt19937 random(seed);
    for (int i = 0; i < 3000 && cardTable->history->undoCount < moves; ++i) {
      const int from = static_cast<int>(random() % static_cast<unsigned>(cardTable->pileCount));
      const Pile& source = *cardTable->pile(from);
      // About one try in three is a click, which may also land on an empty pile; the others are
      // drags, whose target may be the source pile itself.
      if (random() % 3 == 0) {
        const QPoint a = at(table_play::pointOn(source, source.count - 1, *cardTable));
        QTest::mouseClick(view(), Qt::LeftButton, {}, a);
        settle();
      } else if (source.count > 0) {
        drag(from, static_cast<int>(random() % static_cast<unsigned>(cardTable->pileCount)));
      }
    }
    ASSERT_GE(cardTable->history->undoCount, moves);
  }
  void menu(const char* item, int times = 1) {
    // The item is triggered `times` times in a row with no settling in between; flights are landed
    // once at the end.
    for (int i = 0; i < times; ++i) form->findItem(item)->trigger();
    settle();
  }
  GameStats record(int game) const { return statsStore->record(cardTable->player, game); }

  std::unique_ptr<TSolvaneForm> form;
  std::vector<std::string> messages;
};

// Quit and start again: the same table, title and counts, and the history
// undoes back to the deal and redoes to where play had gone.
TEST_F(ResumeTest, AGameComesBackWithUndoAndRedoAcrossTheRestart) {
  for (int game : {Klondike, 35 /* Spider */, PyramidGame, 16 /* Golf */, 12 /* Forty Thieves */}) {
    SCOPED_TRACE(gameDef(game).gameName);
    startGame(game, 1000 + static_cast<std::uint32_t>(game));
    const std::string deal = tableText();
    // Taken after the deal, so this number already includes the game about to be played.
    const std::uint32_t played = record(game).played;
    play(6, static_cast<unsigned>(game));
    const std::string end = tableText();
    // Leaves entries on both stacks. With 6 moves made, undo is 4 and redo 2: after the restart
    // two redos give `end`, and undo + 2 = 6 undos give `deal`.
    menu("UndoMItm", 2);
    const std::string table = tableText();
    const int undo = cardTable->history->undoCount;
    const QString title = form->windowTitle();
    quit();
    ASSERT_FALSE(readText(savedGamePath()).empty());

    start();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(cardTable->gameIndex, game);
    EXPECT_TRUE(form->GameMenuItems[static_cast<size_t>(game)]->isChecked());
    EXPECT_EQ(tableText(), table);
    EXPECT_EQ(form->windowTitle(), title);
    EXPECT_EQ(record(game).played, played) << "a resumed game is not played a second time";
    menu("RedoMItm", 2);
    EXPECT_EQ(tableText(), end);
    menu("UndoMItm", undo + 2);
    EXPECT_EQ(tableText(), deal);
    EXPECT_TRUE(messages.empty());
    menu("RestartMItm");
    EXPECT_EQ(tableText(), deal) << "Restart deals the resumed game's deal again";
    quit();
  }
}

// Klondike with every card home but the King of spades, as a saved game.
std::string nearlyWon(const std::string& saved, const CardTable& t) {
  std::istringstream lines(saved);
  std::string out, line;
  const char* ranks = "A23456789TJQK";
  const char* suits = "CDHS";
  while (std::getline(lines, line)) {
    // The history is emptied: both counts become 0 and the chain and step lines that belonged to
    // them are dropped, so counts and contents still agree.
    if (line.starts_with("undo ")) line = "undo 0";
    if (line.starts_with("redo ")) line = "redo 0";
    if (line.starts_with("chain ") || line.starts_with("step ")) continue;
    if (line.starts_with("pile ")) {
      std::istringstream words(line);
      std::string word;
      int index = 0, passes = 0, capacity = 0;
      // Keeps the three numbers that head a pile line and drops the cards after them, so a pile
      // that gets none below comes back empty.
      words >> word >> index >> passes >> capacity;
      line = "pile " + std::to_string(index) + ' ' + std::to_string(passes) + ' ' + std::to_string(capacity);
      // Foundations are filled in the order of `suits`: the first gets AC to KC, the fourth stops
      // at QS. That is 13 + 13 + 13 + 12 cards, and KS on the first tableau pile makes 52.
      const int suit = index - t.foundationFirst;
      if (suit >= 0 && suit < 4)
        for (int r = 0; r < (suit == 3 ? 12 : 13); ++r) line += std::string(" ") + ranks[r] + suits[suit];
      if (index == t.tableauFirst) line += " KS";
    }
    out += line + '\n';
  }
  return out;
}

TEST_F(ResumeTest, PlayedAndWonCountOnceAcrossAResume) {
  startGame(Klondike, 7);
  const GameStats before = record(Klondike);
  play(1, 3);
  quit();
  const std::string saved = readText(savedGamePath());
  start();
  EXPECT_EQ(record(Klondike).played, before.played) << "resumed, not dealt";
  // The pile numbers come from the live table, so this has to run while a form is up.
  const std::string lastTwo = nearlyWon(saved, *cardTable);
  quit();
  // Written once the form is gone, so nothing it saves on closing can replace the edited text.
  writeText(savedGamePath(), lastTwo);

  start();
  ASSERT_EQ(cardTable->pile(cardTable->tableauFirst)->count, 1) << "the nearly won game did not come back";
  EXPECT_EQ(record(Klondike).played, before.played);
  drag(cardTable->tableauFirst, cardTable->foundationLast);
  EXPECT_EQ(messages, std::vector<std::string>{"You win."});
  EXPECT_EQ(record(Klondike).won, before.won + 1);
  EXPECT_EQ(record(Klondike).played, before.played);
  // Already on disk, before any exit: a kill now loses nothing.
  const std::string line = "\nKlondike=" + std::to_string(before.won + 1) + ' ' + std::to_string(before.played);
  EXPECT_NE(readText(settingsFilePath()).find(line), std::string::npos) << readText(settingsFilePath());
  EXPECT_TRUE(readText(savedGamePath()).empty()) << "a finished game is not brought back";
  quit();

  start();
  EXPECT_FALSE(cardTable->touched) << "a fresh deal after the finished game";
  EXPECT_EQ(record(Klondike).won, before.won + 1);
  quit();
  // The played count on disk is still the old one although another deal was made in between:
  // leaving an untouched deal adds nothing. The ending " 0" and newline pin the whole line.
  EXPECT_NE(readText(settingsFilePath()).find(line + " 0\n"), std::string::npos);
}

TEST_F(ResumeTest, UnreadableSavesAreSetAsideReportedOnceAndAFreshDealIsMade) {
  startGame(Klondike, 9);
  play(3, 9);
  quit();
  const std::string good = readText(savedGamePath());
  ASSERT_FALSE(good.empty());
  // Changes the first place where `from` occurs. It must occur: with no match, replace() would
  // throw std::out_of_range.
  auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  const struct {
    const char* what;
    std::string text;
    const char* said;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 3), "cut short"},
      {"damaged", replaced("pile 3 ", "pile 3 x"), "bad value"},
      {"damaged history", replaced("\nredo ", "\nredo x"), "redo stack"},
      {"newer", replaced("solvane-saved-game 1", "solvane-saved-game 7"), "newer version"},
      {"unknown game", replaced("game Klondike", "game Canasta"), "unknown game"},
      {"empty", "", "not a Solvane saved game"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the case before set aside, so the count of one below belongs to this case.
    for (const QString& old : setAside()) QFile::remove(QDir(QString::fromStdString(settingsDirectory())).filePath(old));
    writeText(savedGamePath(), c.text);
    messages.clear();
    start();
    // Gives a report queued behind start() time to arrive, and a second one time to show up.
    QTest::qWait(10);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("could not be brought back"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(c.said), std::string::npos) << messages[0];
    EXPECT_EQ(cardTable->gameIndex, Klondike);
    EXPECT_FALSE(cardTable->touched);
    EXPECT_EQ(cardTable->history->undoCount, 0);
    const QStringList aside = setAside();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_NE(messages[0].find(aside[0].toStdString()), std::string::npos);
    EXPECT_EQ(readText(settingsDirectory() + "/" + aside[0].toStdString()), c.text) << "kept byte for byte";
    // Asks for the file itself, since readText can't tell a missing file from the empty case.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(savedGamePath())));
    quit();

    messages.clear();
    start();
    QTest::qWait(10);
    EXPECT_TRUE(messages.empty()) << "reported once";
    quit();
  }
}

TEST_F(ResumeTest, TheOptionAndANamedDealStartAFreshGame) {
  startGame(Klondike, 11);
  EXPECT_TRUE(form->ResumeMItm->isChecked());
  play(2, 11);
  const std::string played = tableText();
  quit();

  StartRequest deal;
  // The same deal number as the saved game, so `touched` is what tells a fresh deal from the
  // resumed one with its two moves.
  deal.deal = 11;
  start(deal);
  EXPECT_FALSE(cardTable->touched) << "--deal starts that deal, not the saved game";
  quit();

  start();
  EXPECT_EQ(tableText(), played) << "the saved game waits for a start that names no deal";
  form->ResumeMItmClick();
  EXPECT_FALSE(form->ResumeMItm->isChecked());
  quit();
  EXPECT_NE(readText(settingsFilePath()).find("\nResume= 0\n"), std::string::npos);

  start();
  EXPECT_FALSE(form->ResumeMItm->isChecked());
  EXPECT_FALSE(cardTable->touched);
  EXPECT_NE(tableText(), played);
}

// The program itself, started on a settings folder that holds a game in
// progress, then stopped by a signal while it plays that game.
class ProgramTest : public ResumeTest {
 protected:
  void SetUp() override {
    ResumeTest::SetUp();
    // The program is given root as XDG_CONFIG_HOME and uses the folder "solvane" in it; naming the
    // same folder here lets test and program read and write the same files.
    setSettingsDirectory(root.path().toStdString() + "/solvane");
  }
  void startProgram(QProcess& p, const QStringList& args = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", root.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SOLVANE_PROGRAM), args);
    ASSERT_TRUE(p.waitForStarted());
  }
  // The program holds its folder once its stop signals are handled; then it
  // brings the game back and runs.
  void waitUntilRunning() {
    const QString lock = QString::fromStdString(settingsDirectory() + "/solvane.lock");
    // The lock shows up before the game is back, hence the fixed wait after it. A lock left by a
    // killed program would satisfy this at once; SIGKILL is the last case of the test below, so no
    // later wait meets one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(lock); }, 20000));
    QTest::qWait(1500);
  }
  QTemporaryDir root;
};

TEST_F(ProgramTest, StopSignalsMidPlayKeepStatisticsAndTheGame) {
  startGame(Klondike, 5);
  play(4, 5);
  quit();
  const std::string saved = readText(savedGamePath());
  // No game won and one played: the folder is new, and the game dealt above is the first in it.
  const std::string counts = "\nKlondike=0 1 0\n";
  ASSERT_NE(readText(settingsFilePath()).find(counts), std::string::npos);

  const struct {
    int number;
    bool likeQuit;
  } cases[] = {{SIGTERM, true}, {SIGHUP, true}, {SIGINT, true}, {SIGKILL, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    // A line the program drops whenever it writes the settings file.
    writeText(settingsFilePath(), readText(settingsFilePath()) + "[Written by the test]\n");
    QProcess program;
    startProgram(program);
    waitUntilRunning();
    ::kill(static_cast<pid_t>(program.processId()), c.number);
    ASSERT_TRUE(program.waitForFinished(20000));
    const std::string settings = readText(settingsFilePath());
    if (c.likeQuit) {
      // A signal left to its default action would end the process as CrashExit, as SIGKILL does
      // below, so a normal exit with code 0 shows that the program handled it.
      EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
      EXPECT_EQ(settings.find("[Written by the test]"), std::string::npos) << "the settings were not written";
    } else {
      EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    }
    EXPECT_NE(settings.find(counts), std::string::npos) << "played once, whatever ended the program";
    EXPECT_EQ(readText(savedGamePath()), saved) << "the game in progress is kept";
  }
  start();
  EXPECT_TRUE(cardTable->touched) << "and comes back";
  EXPECT_EQ(record(Klondike).played, 1u);
}

TEST_F(ProgramTest, ASecondStartLeavesTheRunningProgramAlone) {
  QProcess first, second;
  startProgram(first);
  waitUntilRunning();
  // Both processes use the same folder, so this one finds it held, says so on standard error and
  // ends with status 0 without taking up Spider.
  startProgram(second, {"--game", "Spider"});
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(second.readAllStandardError().contains("already running"));
  EXPECT_EQ(first.state(), QProcess::Running);
  ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
  // The settings are read after the first program has ended, because it writes them on its way
  // out.
  ASSERT_TRUE(first.waitForFinished(20000));
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_NE(readText(settingsFilePath()).find("Initial= Pyramid"), std::string::npos)
      << "the second start's game never reached the settings";
}

}  // namespace
