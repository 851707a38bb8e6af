/*
 * Puts settings files on disk, loads them and checks the values that land in the global cardTable
 * and statsStore, then saves and checks the text. SettingsFileTest makes the two globals itself
 * and calls readSettings and writeSettings directly. SettingsMomentsTest goes through
 * TSolvaneForm, which loads when it is constructed and saves when it is destroyed. Both globals
 * must exist before a direct read or write, and they are made anew between two loads so that
 * values from the first cannot pass for results of the second.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "engine/card_table.h"
#include "games/game_def.h"
#include "persist/settings_file.h"
#include "persist/stats_store.h"
#include "platform/application.h"
#include "support/permission_bits.h"
#include "support/settings_files.h"

namespace {

// A card table and statistics store of their own, as the main window makes
// them, with no window around. The settings directory is the test's own.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  void TearDown() override { drop(); }
  // Dropping first lets a test call this again halfway through without leaking the earlier pair.
  void fresh() {
    drop();
    cardTable = new CardTable(1, 64);
    statsStore = new StatsStore;
  }
  // The pointers are nulled so that a second drop, as in TearDown, deletes nothing twice.
  void drop() {
    delete cardTable;
    delete statsStore;
    cardTable = nullptr;
    statsStore = nullptr;
  }
  // An empty name marks a free slot.
  static int slotsNamed() {
    int n = 0;
    for (int i = 0; i < PlayerSlots; ++i) n += !statsStore->name(i).empty();
    return n;
  }
};

TEST_F(SettingsFileTest, WritesTheFormatAndReadsEverythingBack) {
  CardTable& t = *cardTable;
  t.selectGame(13);
  t.backDesign = 61;
  t.autoMoveOn = false;
  t.askName = false;
  t.player = 2;
  t.highlightDrops = false;
  t.winnableOnly = true;
  t.windowLeft = 12;
  t.windowTop = 34;
  t.tableWidth = 800;
  t.tableHeight = 600;
  const char* names[] = {"Ann", "Bob Smith", "Cy"};
  for (int p = 0; p < 3; ++p) statsStore->name(p) = names[p];
  // The counters are won, played and extra, so this is 3 won of 10 played. The three records also
  // cover the first game, 0, and the one written last, 41.
  statsStore->record(0, 13) = {3, 10, 0};
  statsStore->record(1, 0) = {1, 2, 7};  // the third counter is carried through
  statsStore->record(2, 41) = {4294967295u, 4294967295u, 4294967295u};
  ASSERT_TRUE(writeSettings());
  const std::string written = fileText();
  // Everything before the first statistics block is compared as a whole, which pins the order of
  // the keys and the blank after each equals sign. Resume was not set above, so its 1 is the
  // table's own default.
  EXPECT_EQ(written.substr(0, written.find("[Stats for")),
            "[Please do NOT hand-edit this file]\n[Options]\nVersion= 2.1\nInitial= Forty Thieves (w/ grace)\n"
            "CardBack= 61\nAutoMove= 0\nAsk4Name= 0\nCurrPlyr= 2\nResume= 1\nHighlightDrops= 0\nWinnableOnly= 1\n"
            "[Window]\nxpos= 12\nypos= 34\nwidth= 800\nheight= 600\n");
  // Ann has no Accordion games, yet the line is there: zero counters are written too.
  EXPECT_NE(written.find("[Stats for Ann]\nAccordion=0 0 0\n"), std::string::npos);
  EXPECT_NE(written.find("\nForty Thieves (w/ grace)=3 10 0\n"), std::string::npos);
  EXPECT_NE(written.find("\nTerrace=4294967295 4294967295 4294967295\n[End Stats]\n"), std::string::npos);

  // New globals make sure that the values checked below can only come from the file.
  fresh();
  ASSERT_TRUE(readSettings());
  const CardTable& r = *cardTable;
  EXPECT_EQ(r.gameIndex, 13);
  EXPECT_EQ(r.backDesign, 61);
  EXPECT_FALSE(r.autoMoveOn);
  EXPECT_FALSE(r.highlightDrops);
  EXPECT_FALSE(r.askName);
  EXPECT_EQ(r.player, 2);
  EXPECT_TRUE(r.winnableOnly);
  EXPECT_EQ(r.windowLeft, 12);
  EXPECT_EQ(r.windowTop, 34);
  EXPECT_EQ(r.tableWidth, 800);
  EXPECT_EQ(r.tableHeight, 600);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(statsStore->name(p), names[p]);
  EXPECT_EQ(slotsNamed(), 3);
  EXPECT_EQ(statsStore->record(1, 0).extra, 7u);
  EXPECT_EQ(statsStore->record(2, 41).played, 4294967295u);
  ASSERT_TRUE(writeSettings());
  EXPECT_EQ(fileText(), written);  // byte for byte
}

TEST_F(SettingsFileTest, NoFileReadsNothingAndFirstRunWritesThePlainFile) {
  cardTable->askName = false;
  statsStore->record(0, 3).played = 5;
  int left = 7, top = 7, width = 7, height = 7;
  EXPECT_FALSE(readWindowGeometry(left, top, width, height));
  // Four times 7 is 28: without a file the caller's values stay as they were.
  EXPECT_EQ(left + top + width + height, 28);
  EXPECT_FALSE(readSettings());
  EXPECT_EQ(cardTable->gameIndex, -1);

  // These two and the counter set above must be undone by the first-run write, which puts back
  // card 55, AutoMove 1 and a played count of 0. The askName choice made earlier survives as
  // Ask4Name= 0.
  cardTable->autoMoveOn = false;
  cardTable->backDesign = 60;
  ASSERT_TRUE(writeFirstRunSettings());
  EXPECT_EQ(cardTable->gameIndex, PyramidGame);
  EXPECT_EQ(statsStore->record(0, 3).played, 0u);
  const std::string text = fileText();
  for (const char* line : {"Initial= Pyramid\n", "CardBack= 55\n", "AutoMove= 1\n", "Ask4Name= 0\n", "HighlightDrops= 1\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // No slot has a name, so there is no player to write a block for.
  EXPECT_EQ(text.find("[Stats for"), std::string::npos);
}

TEST_F(SettingsFileTest, WritingCreatesTheDirectoryAndTheDefaultIsTheUsersConfiguration) {
  const std::string mine = settingsDirectory();
  // Neither a nor b exists yet, so the write has to make both levels.
  setSettingsDirectory(mine + "/a/b");
  EXPECT_TRUE(writeSettings());
  EXPECT_TRUE(QFile::exists(QString::fromStdString(mine + "/a/b/solvane.ini")));
  // An empty directory selects the default location. Only the path is asked for while it is in
  // force, so nothing is written to the user's own configuration.
  setSettingsDirectory({});
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  EXPECT_EQ(QString::fromStdString(settingsFilePath()), config + "/solvane/solvane.ini");
  // The directory is global, so it must be put back before other code uses it.
  setSettingsDirectory(mine);
}

// One settings text and the values that must be in the table after reading it.
struct OptionCase {
  const char* what;
  const char* text;
  int game, backDesign;
  bool autoMove, askName;
  int player, left, top, width, height;
};

// Before each case: no game, back 57, AutoMove off, no name asked, player 3,
// window 1, 2, 3 x 4; a key the file leaves out keeps its value.
TEST_F(SettingsFileTest, OptionValuesFallBackAsTheFormatSays) {
  // A missing Initial line gives Gaps, but an unknown or empty name gives Pyramid. CardBack
  // outside 55 to 67 or unreadable becomes 55, and AutoMove is on for anything present but 0. A
  // player out of range becomes 0, while an unreadable one keeps 3. A bad width or height becomes
  // 640 or 480 and a bad xpos 0; the limit is 16384, so 16384 stays and 16385 falls back. Keys are
  // matched with their case and only at the start of a line.
  const OptionCase cases[] = {
      {"empty file", "", GapsGame, 57, false, false, 3, 1, 2, 3, 4},
      {"unknown game", "Initial= Nonesuch\n", PyramidGame, 57, false, false, 3, 1, 2, 3, 4},
      {"no game name", "Initial=\n", PyramidGame, 57, false, false, 3, 1, 2, 3, 4},
      {"in range", "Initial= Klondike\nCardBack= 67\nAutoMove= 1\nAsk4Name= 7\nCurrPlyr= 31\nxpos= 5\nypos= 6\n"
                   "width= 700\nheight= 500\n",
       20, 67, true, true, 31, 5, 6, 700, 500},
      {"out of range", "CardBack= 70\nAutoMove= 2\nCurrPlyr= -3\nwidth= -1\nxpos= -20\n", GapsGame, 55, true, false, 0, 0, 2,
       640, 4},
      {"unreadable", "CardBack= x\nAutoMove=\nAsk4Name= yes\nCurrPlyr= none\nheight= ?\n", GapsGame, 55, true, false, 3, 1,
       2, 3, 480},
      {"huge numbers", "CardBack= 99999999999999999999999\nCurrPlyr= 4294967296\nAsk4Name= -99999999999999999999\n"
                       "xpos= 2147483648\nwidth= 100000\nheight= 16385\n",
       GapsGame, 55, false, true, 0, 0, 2, 640, 480},
      {"largest window", "xpos= 16384\nwidth= 16384\n", GapsGame, 57, false, false, 3, 16384, 2, 16384, 4},
      {"other line breaks", "Initial= Golf\r\nCardBack= 60\r\nAutoMove= 0\r\n", 16, 60, false, false, 3, 1, 2, 3, 4},
      {"last line unbroken", "Initial= Spider", 35, 57, false, false, 3, 1, 2, 3, 4},
      {"keys only at line start", " CardBack= 60\nxCurrPlyr= 1\n[Initial= Golf]\ncardback= 60\n", GapsGame, 57, false, false,
       3, 1, 2, 3, 4},
  };
  for (const OptionCase& c : cases) {
    // A new table per case also resets the game, which the lines below do not set.
    fresh();
    CardTable& t = *cardTable;
    t.backDesign = 57;
    t.autoMoveOn = false;
    t.askName = false;
    t.player = 3;
    t.windowLeft = 1;
    t.windowTop = 2;
    t.tableWidth = 3;
    t.tableHeight = 4;
    putFile(c.text);
    ASSERT_TRUE(readSettings()) << c.what;
    EXPECT_EQ(t.gameIndex, c.game) << c.what;
    EXPECT_EQ(t.backDesign, c.backDesign) << c.what;
    EXPECT_EQ(t.autoMoveOn, c.autoMove) << c.what;
    EXPECT_EQ(t.askName, c.askName) << c.what;
    EXPECT_EQ(t.player, c.player) << c.what;
    EXPECT_EQ(t.windowLeft, c.left) << c.what;
    EXPECT_EQ(t.windowTop, c.top) << c.what;
    EXPECT_EQ(t.tableWidth, c.width) << c.what;
    EXPECT_EQ(t.tableHeight, c.height) << c.what;
    // The geometry reader starts from the same 1, 2, 3, 4 as the table and must reach the same
    // result, so the two readers cannot drift apart.
    int left = 1, top = 2, width = 3, height = 4;
    ASSERT_TRUE(readWindowGeometry(left, top, width, height)) << c.what;
    EXPECT_EQ(std::vector<int>({left, top, width, height}), std::vector<int>({c.left, c.top, c.width, c.height}))
        << c.what;
  }
}

// Builds one player's statistics block; endLine false leaves out the closing line to imitate a
// damaged file.
std::string block(const std::string& name, const std::string& lines, bool endLine = true) {
  return "[Stats for " + name + "]\n" + lines + (endLine ? "[End Stats]\n" : "");
}

TEST_F(SettingsFileTest, ThirtyThirdPlayerReplacesTheLastSlot) {
  std::string text;
  // P0 to P31 fill the 32 slots and P32 comes too late. Only P31 has Golf counters, so any Golf
  // count left in slot 31 would show that the slot was not cleared before reuse.
  for (int i = 0; i < 33; ++i) text += block("P" + std::to_string(i), i == 31 ? "Golf=1 2 3\n" : "Spider=4 5\n");
  putFile(text);
  ASSERT_TRUE(readSettings());
  for (int i = 0; i < 31; ++i) EXPECT_EQ(statsStore->name(i), "P" + std::to_string(i));
  EXPECT_EQ(statsStore->name(31), "P32");
  EXPECT_EQ(statsStore->record(31, 16).played, 0u);  // P31's counters went with it
  EXPECT_EQ(statsStore->record(31, 35).played, 5u);
  EXPECT_EQ(statsStore->record(31, 35).extra, 0u);  // a missing number is 0
}

TEST_F(SettingsFileTest, DamagedStatisticsBlocksKeepWhatIsSound) {
  // Ann's lines mix unknown games, text without an equals sign and bad numbers with good ones. Bob
  // and Cy have no end line: Cy's header has to close Bob's block, and the end of the file closes
  // Cy's.
  const std::string text = block("Ann", "Nonesuch=9 9 9\nno equals sign\nGolf=1 2 3\nKlondike=-1 5\n"
                                        "Spider=4294967296 1 1\nPyramid=+2 3 4\nIdiot=7 8\nIdiot=1\n") +
                           block("", "Golf=9 9 9\n") + block("Bob", "Golf=5 6 7\n", false) +
                           block("Cy", "Golf=8 9 10\n", false);
  putFile(text);
  ASSERT_TRUE(readSettings());
  EXPECT_EQ(slotsNamed(), 3);
  // Game 16 is Golf, 20 Klondike, 35 Spider, 25 Pyramid and 18 Idiot. Klondike keeps its 5 played
  // although -1 was refused, Spider's 4294967296 gives 0, and the second Idiot line resets played
  // from 8 to 0.
  const std::vector<std::uint32_t> ann = {statsStore->record(0, 16).won,    statsStore->record(0, 16).extra,
                                          statsStore->record(0, 20).played, statsStore->record(0, 35).won,
                                          statsStore->record(0, 25).won,    statsStore->record(0, 18).played};
  EXPECT_EQ(ann, (std::vector<std::uint32_t>{1, 3, 5, 0, 2, 0}));
  EXPECT_EQ(statsStore->record(0, 18).won, 1u);  // a repeated line counts as written last
  EXPECT_EQ(statsStore->name(1), "Bob");  // the block without a name took no slot
  EXPECT_EQ(statsStore->record(1, 16).extra, 7u);
  EXPECT_EQ(statsStore->name(2), "Cy");  // Bob's missing end line does not lose Cy
  EXPECT_EQ(statsStore->record(2, 16).extra, 10u);
}

TEST_F(SettingsFileTest, EachCounterIsReadOnItsOwn) {
  constexpr std::uint32_t most = 4294967295u;
  struct Case {
    const char* counters;
    std::vector<std::uint32_t> read;  // won, played, extra
  };
  // A number that is negative, too large or not a number throughout becomes 0 and leaves its
  // neighbours alone. So 12abc counts as 0, not 12, and -1 does not wrap round to 4294967295. A
  // plus sign, tabs and repeated blanks are accepted, and missing numbers are 0.
  const Case cases[] = {
      {"4294967296 5 6", {0, 5, 6}},  // too large for a counter
      {"1 99999999999999999999 3", {1, 0, 3}},
      {"-1 5 6", {0, 5, 6}},
      {"x 5 6", {0, 5, 6}},
      {"12abc 5 6", {0, 5, 6}},
      {"+2 3 +4", {2, 3, 4}},
      {"1\t2   3", {1, 2, 3}},
      {"7 8", {7, 8, 0}},
      {"", {0, 0, 0}},
      {"4294967295 4294967295 4294967295", {most, most, most}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counters);
    fresh();
    putFile(block("Ann", std::string("Golf=") + c.counters + "\n"));
    ASSERT_TRUE(readSettings());
    // Ann is the first player read, so her counters are in slot 0.
    const GameStats& g = statsStore->record(0, 16);
    EXPECT_EQ(std::vector<std::uint32_t>({g.won, g.played, g.extra}), c.read);
  }
}

TEST_F(SettingsFileTest, OverlongLinesAreReadInPiecesAndAlwaysTheSameWay) {
  const std::string longName(200, 'n');
  // The name line and the long run of x both break into pieces. The leftover pieces must neither
  // end Ann's block before its Golf line nor hide the CardBack line that follows.
  putFile(block(longName, "Golf=1 2 3\n") + std::string(100000, 'x') + "\nCardBack= 60\n");
  ASSERT_TRUE(readSettings());
  const std::string name = statsStore->name(0);
  // The prefix has 11 characters, so a piece holds 11 + 108 = 119.
  EXPECT_EQ(name, std::string(108, 'n'));  // what fits in one piece after "[Stats for "
  EXPECT_EQ(statsStore->record(0, 16).extra, 3u);
  EXPECT_EQ(cardTable->backDesign, 60);
  ASSERT_TRUE(writeSettings());
  const std::string written = fileText();
  fresh();
  ASSERT_TRUE(readSettings());
  // The shortened name now fits in one piece with its closing bracket, so it comes back unchanged
  // and the next save writes the same text.
  EXPECT_EQ(statsStore->name(0), name);
  EXPECT_EQ(slotsNamed(), 1);
  ASSERT_TRUE(writeSettings());
  EXPECT_EQ(fileText(), written);
}

TEST_F(SettingsFileTest, GarbageLeavesEverythingInRangeAndWritesBackStably) {
  // The fixed seed gives the same sequence on every run, so a failing round can be repeated.
  std::mt19937 random(2024);
  const char* pieces[] = {"[Stats for ", "Golf=", "CurrPlyr= ", "CardBack= ", "width= ", "\n", "\r", "]", "=",
                          "999999999999", "-", " ", "Initial= "};
  for (int round = 0; round < 20; ++round) {
    std::string text;
    for (int i = 0; i < 4000; ++i) {
      // About a third of the steps add a random byte, a seventh of the rest a NUL, and the others
      // a fragment of real syntax, so that the garbage often gets past the first checks of the
      // reader.
      if (random() % 3 == 0) text += static_cast<char>(random() % 256);
      else if (random() % 7 == 0) text += '\0';
      else text += pieces[random() % std::size(pieces)];
    }
    fresh();
    putFile(text);
    ASSERT_TRUE(readSettings());
    const CardTable& t = *cardTable;
    EXPECT_TRUE(t.gameIndex >= 0 && t.gameIndex < GameCount);
    EXPECT_TRUE(t.backDesign >= 55 && t.backDesign <= 67);
    EXPECT_TRUE(t.player >= 0 && t.player < PlayerSlots);
    EXPECT_TRUE(t.tableWidth >= 0 && t.tableWidth <= MaxWindowExtent);
    // The same limit as for an overlong name: 108 characters fit after the block's prefix.
    for (int p = 0; p < PlayerSlots; ++p) EXPECT_LE(statsStore->name(p).size(), 108u);
    ASSERT_TRUE(writeSettings());
    // The first save turns garbage into a regular file. Reading that file and saving again must
    // then change nothing.
    const std::string written = fileText();
    fresh();
    ASSERT_TRUE(readSettings());
    ASSERT_TRUE(writeSettings());
    EXPECT_EQ(fileText(), written) << "round " << round;
  }
}

// The main window's start and exit.
class SettingsMomentsTest : public ::testing::Test {
 protected:
  // The handler is in place before any form exists, so message boxes at start are recorded and
  // answered with OK.
  void SetUp() override {
    app::setMessageHandler([this](const app::MessageRequest& r) {
      messages.push_back(r);
      return static_cast<int>(app::IdOk);
    });
  }
  // The form goes first, because its destruction saves the settings and may still report an error
  // to the handler, which uses this fixture.
  void TearDown() override {
    form.reset();
    app::setMessageHandler(nullptr);
  }
  // Making the form is the program's start, and resetting it is the exit.
  std::unique_ptr<TSolvaneForm> form;
  std::vector<app::MessageRequest> messages;
};

TEST_F(SettingsMomentsTest, FirstRunWritesTheFileAndAnExitKeepsThePlayersCounts) {
  form = std::make_unique<TSolvaneForm>();
  EXPECT_EQ(cardTable->gameIndex, PyramidGame);
  EXPECT_TRUE(form->AutoMoveMItm->isChecked());
  EXPECT_EQ(cardTable->backDesign, 55);
  // Starting deals a game, and the deal counts as played at once.
  EXPECT_EQ(statsStore->record(0, PyramidGame).played, 1u);
  EXPECT_NE(fileText().find("Initial= Pyramid\n"), std::string::npos);

  statsStore->name(0) = "Ann";
  // With touched set, the exit keeps the count of the current deal, hence the 0 1 0 in the file
  // below.
  cardTable->touched = true;
  // Turns AutoMove from on to off, which the second start must find in the file.
  form->AutoMoveMItmClick();
  form.reset();
  EXPECT_TRUE(messages.empty());
  EXPECT_NE(fileText().find("[Stats for Ann]\n"), std::string::npos);
  EXPECT_NE(fileText().find("\nPyramid=0 1 0\n"), std::string::npos);

  form = std::make_unique<TSolvaneForm>();
  EXPECT_EQ(statsStore->name(0), "Ann");
  EXPECT_FALSE(form->AutoMoveMItm->isChecked());
  // One from the file and one for the new deal.
  EXPECT_EQ(statsStore->record(0, PyramidGame).played, 2u);
}

TEST_F(SettingsMomentsTest, CountersAtTheirLargestStayThereInsteadOfWrapping) {
  const std::string full = "[Stats for Ann]\nGolf=4294967295 4294967295 7\n[End Stats]\n";
  putFile("Initial= Golf\nCurrPlyr= 0\n" + full);
  // The start counts a deal and countWon a win, both on counters at 4294967295, where one more
  // would wrap to 0. The saved line must be the same after either kind of exit.
  for (bool touched : {false, true}) {
    SCOPED_TRACE(touched ? "touched" : "untouched");
    form = std::make_unique<TSolvaneForm>();
    ASSERT_EQ(cardTable->gameIndex, 16);
    EXPECT_EQ(statsStore->record(0, 16).played, 4294967295u);
    cardTable->touched = touched;
    countWon();
    EXPECT_EQ(statsStore->record(0, 16).won, 4294967295u);
    form.reset();
    EXPECT_NE(fileText().find("\nGolf=4294967295 4294967295 7\n"), std::string::npos);
  }
}

TEST_F(SettingsMomentsTest, WindowOpensWhereTheFileSaysOrAtTheDefault) {
  putFile("[Options]\nInitial= Klondike\n");
  form = std::make_unique<TSolvaneForm>();
  // The file has no window keys, so the default place and size apply.
  EXPECT_EQ(std::vector<int>({form->Left(), form->Top(), form->Width(), form->Height()}),
            std::vector<int>({0, 0, 640, 480}));
  EXPECT_EQ(cardTable->gameIndex, 20);
  EXPECT_TRUE(form->GameMenuItems[20]->isChecked());
  form.reset();

  putFile("Initial= Golf\nxpos= 30\nypos= 40\nwidth= 700\nheight= 500\n");
  form = std::make_unique<TSolvaneForm>();
  EXPECT_EQ(std::vector<int>({form->Left(), form->Top(), form->Width(), form->Height()}),
            std::vector<int>({30, 40, 700, 500}));
  EXPECT_EQ(cardTable->tableWidth, 700);
  form.reset();
  // The window was not moved, so the exit writes back the numbers it read.
  EXPECT_NE(fileText().find("[Window]\nxpos= 30\nypos= 40\nwidth= 700\nheight= 500\n"), std::string::npos);
}

TEST_F(SettingsMomentsTest, AFileInTheWorkingDirectoryIsReadAndLeftAndTheSettingsFolderTakesOver) {
  // The settings folder is still empty here, so the start falls back to the file in the working
  // directory.
  const std::string earlier = QDir::current().absoluteFilePath(QStringLiteral("solvane.ini")).toStdString();
  const std::string old = "[Options]\nInitial= Klondike\nAutoMove= 0\nxpos= 30\n[Stats for Ann]\nKlondike=2 7 0\n"
                          "[End Stats]\n";
  putFileBytes(earlier, old);
  form = std::make_unique<TSolvaneForm>();
  EXPECT_EQ(cardTable->gameIndex, 20);
  EXPECT_FALSE(form->AutoMoveMItm->isChecked());
  EXPECT_EQ(form->Left(), 30);
  EXPECT_EQ(statsStore->name(0), "Ann");
  // The file says 7 played, and the deal at this start makes 8.
  EXPECT_EQ(statsStore->record(0, 20).played, 8u);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(settingsFilePath())));  // no first-run file
  cardTable->touched = true;
  form.reset();
  EXPECT_TRUE(messages.empty());
  // The exit saves to the settings folder and leaves the earlier file as it was, byte for byte.
  EXPECT_EQ(fileBytes(earlier), old);
  EXPECT_NE(fileText().find("Initial= Klondike\n"), std::string::npos);
  EXPECT_NE(fileText().find("[Stats for Ann]\n"), std::string::npos);
  EXPECT_NE(fileText().find("\nKlondike=2 8 0\n"), std::string::npos);

  // From then on the settings folder's file is the one read.
  putFileBytes(earlier, "Initial= Golf\n");
  // The earlier file now names Golf, so Klondike and a count of 8 + 1 = 9 can only come from the
  // settings folder.
  form = std::make_unique<TSolvaneForm>();
  EXPECT_EQ(cardTable->gameIndex, 20);
  EXPECT_EQ(statsStore->record(0, 20).played, 9u);
}

TEST_F(SettingsMomentsTest, AFileThatCannotBeReadIsKeptAndTheSettingsGoBesideIt) {
  const std::string original = "[Options]\nInitial= Golf\n[Stats for Ann]\nGolf=3 9 0\n[End Stats]\n";
  // This temporary only asks whether permission bits can be made to count at all; another one is
  // held around the runs below.
  if (!PermissionBitsApply().active()) GTEST_SKIP() << "file permissions cannot be made to apply";
  putFile(original);
  const QString home = QString::fromStdString(settingsFilePath());
  const std::string standIn = settingsDirectory() + "/solvane-new.ini";
  // The file is there but cannot be read, which must not be taken for a missing file and
  // overwritten.
  QFile::setPermissions(home, QFileDevice::WriteOwner);
  {
    PermissionBitsApply bits;
    for (int run = 1; run <= 2; ++run) {
      SCOPED_TRACE(run);
      form = std::make_unique<TSolvaneForm>();
      ASSERT_EQ(messages.size(), 1u);  // said once, at start
      EXPECT_NE(messages[0].text.find("Couldn't read the INI file"), std::string::npos);
      EXPECT_NE(messages[0].text.find(standIn), std::string::npos);
      EXPECT_EQ(messages[0].caption, "Solvane Error");
      // Emptied so that the exit below is seen to add no message and the next run again starts
      // from none.
      messages.clear();
      if (run == 1) {
        EXPECT_EQ(cardTable->gameIndex, PyramidGame);  // a first run, beside the kept file
        form->AutoMoveMItmClick();
      } else {
        EXPECT_FALSE(form->AutoMoveMItm->isChecked());  // the first run's choice came back
      }
      form.reset();
      EXPECT_TRUE(messages.empty());
    }
  }
  // Reading is allowed again so that the kept file can be compared with the original.
  QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(fileText(), original);
  EXPECT_NE(fileBytes(standIn).find("AutoMove= 0\n"), std::string::npos);
}

TEST_F(SettingsMomentsTest, AReadOnlyFolderStillSavesIntoItsWritableFile) {
  if (!PermissionBitsApply().active()) GTEST_SKIP() << "file permissions cannot be made to apply";
  putFile("Initial= Golf\n");
  const QString folder = QString::fromStdString(settingsDirectory());
  const QFileDevice::Permissions open = QFile::permissions(folder);
  // Without write permission on the folder no new file can be made in it, so a save has to go into
  // the existing file itself. The execute bit stays so that the files inside can be reached.
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  {
    PermissionBitsApply bits;
    form = std::make_unique<TSolvaneForm>();
    form->AutoMoveMItmClick();
    form.reset();
  }
  // The old permissions come back before the checks, so the folder can be written and cleaned up
  // again.
  QFile::setPermissions(folder, open);
  EXPECT_TRUE(messages.empty());
  EXPECT_NE(fileText().find("Initial= Golf\nCardBack= 55\nAutoMove= 0\n"), std::string::npos);
}

TEST_F(SettingsMomentsTest, StartRemovesOnlyTheTemporariesThatKilledSavesLeftBehind) {
  const std::string folder = settingsDirectory() + "/";
  // The flag old puts the file's time an hour back, and removed is what the start should do with
  // it.
  struct Leftover {
    const char* name;
    bool old, removed;
  };
  // To be removed, a file must be old and its name must be one of the program's file names plus a
  // dot and six characters. So bak with three and ABCDEFG with seven stay, as does a file with
  // another base name.
  const Leftover leftovers[] = {
      {"solvane.ini.Ab3dEf", true, true},      {"solvane-new.ini.QwErTy", true, true},
      {"solvane.ini.ZzYyXx", false, false},    // a save still going on in another run
      {"solvane.ini.bak", true, false},        {"solvane.ini.ABCDEFG", true, false},
      {"notes.ini.Ab3dEf", true, false},
      {"solvane-game.txt.k9Lm2P", true, true},
      {"solvane-game.txt.unreadable-20261218-201500", true, false},  // a damaged game set aside
  };
  for (const Leftover& l : leftovers) {
    QFile f(QString::fromStdString(folder + l.name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Options]\n");
    f.flush();  // else closing writes the text, and the time, afterwards
    if (l.old) f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
  }
  // The clean-up happens while the form is constructed.
  form = std::make_unique<TSolvaneForm>();
  for (const Leftover& l : leftovers)
    EXPECT_EQ(QFile::exists(QString::fromStdString(folder + l.name)), !l.removed) << l.name;
}

TEST_F(SettingsMomentsTest, UnwritableLocationIsReportedAtExitAndTheProgramStillEnds) {
  const std::string mine = settingsDirectory();
  QFile blocker(QString::fromStdString(mine + "/file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  setSettingsDirectory(mine + "/file/solvane");  // a directory cannot be made under a file
  form = std::make_unique<TSolvaneForm>();
  EXPECT_EQ(cardTable->gameIndex, PyramidGame);  // a first run, and no message at start
  EXPECT_TRUE(messages.empty());
  form.reset();
  // The failed save is reported once, and the checks below show that the globals are still cleared
  // afterwards.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Couldn't write to the INI file.");
  EXPECT_EQ(messages[0].caption, "Solvane Error");
  EXPECT_EQ(messages[0].flags, static_cast<unsigned>(app::MbIconExclamation));
  EXPECT_EQ(cardTable, nullptr);
  EXPECT_EQ(statsStore, nullptr);
  setSettingsDirectory(mine);
}

}  // namespace
