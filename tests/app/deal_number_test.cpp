/*
 * Checks that a numbered deal is the same however it is asked for: on a bare deck, through the
 * menu, or on the command line. The yardstick is a start-up with the clock pinned to that second,
 * recorded as text by pinnedStart and compared with the table and title of a second window.
 * Further tests cover numbers and arguments that must be refused.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <deque>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/main_form.h"
#include "cards/card.h"
#include "cards/deck.h"
#include "dialogs/dialog_fixture.h"
#include "engine/card_table.h"
#include "games/game_def.h"
#include "platform/application.h"
#include "persist/stats_store.h"
#include "support/table_text.h"

namespace {

// Each card becomes one number, so a Queen (rank 11) of suit 2 reads 46. The two copies of a card
// in a double deck read alike, and swapping them makes no difference.
std::string deckText(Deck& deck) {
  std::string s;
  for (Card* c = deck.deckFirst(); c; c = deck.deckNext()) s += std::to_string(c->rank * 4 + c->suit) + ' ';
  return s;
}

TEST(DealNumber, ReordersAnyDeckAsIfBuiltAtThatSecond) {
  for (int packs : {1, 2})
    for (std::uint32_t n : {0u, 1u, 1700000000u, 4294967295u}) {
      Deck fresh(packs, n);
      Deck played(packs, 12345);
      // Two plain shuffles leave the cards far from their built order, so the numbered deal
      // matches only if it does not depend on the order it finds.
      played.shuffle();
      played.shuffle();
      EXPECT_FALSE(played.number());
      played.dealNumbered(n);
      EXPECT_EQ(deckText(played), deckText(fresh)) << packs << " packs, deal " << n;
      EXPECT_EQ(played.number(), n);
      EXPECT_EQ(fresh.number(), n);
    }
}

struct DealCase {
  int game;
  std::uint32_t number;
};

// The deal and what follows it (the next New Game) are those of a start-up at
// that second, for one- and two-pack games and the ends of the range.
const DealCase dealCases[] = {
    {20, 1700000000u},  // Klondike
    {35, 77u},          // Spider, two packs
    {PyramidGame, 0u},
    {GapsGame, 4294967295u},
    {12, 31337u},  // Forty Thieves, two packs
};

// Kept as text because the window it came from is gone before the next one opens.
struct Table {
  std::string deal, afterNewGame, title;
};

// What a start-up at a pinned clock shows, and the New Game after it.
Table pinnedStart(int game, std::uint32_t second) {
  StartRequest start;
  start.game = game;
  start.clockSecond = second;
  TSolvaneForm form(start);
  Table t{tableText(), {}, form.windowTitle().toStdString()};
  form.NewMItmClick();
  t.afterNewGame = tableText();
  return t;
}

class DealNumberWindow : public ::testing::Test {
 protected:
  // The handler set by a test refers to that test's local variables, so it must not outlive the
  // test.
  void TearDown() override { app::setMessageHandler(nullptr); }

  // Runs "&Deal Number..." and types each answer into the prompt in turn.
  void dealByMenu(TSolvaneForm& form, std::deque<QString> answers) {
    ModalAnswerer answerer([&answers](QDialog* d) {
      auto* edit = d->findChild<QLineEdit*>();
      // With no answers left the prompt is cancelled, which ends the asking; an empty list
      // therefore tests Cancel.
      if (answers.empty() || !edit) return d->reject();
      EXPECT_EQ(d->objectName(), "DealNumberDlg");
      edit->selectAll();
      QTest::keyClicks(edit, answers.front());
      // Taken off before Return is pressed, as a refused number may bring up the next prompt
      // before keyClick comes back.
      answers.pop_front();
      QTest::keyClick(edit, Qt::Key_Return);
    });
    form.findItem("DealNumberMItm")->trigger();
    // Answers left over would mean that the prompt came up fewer times than expected.
    EXPECT_TRUE(answers.empty());
  }
};

TEST_F(DealNumberWindow, MenuDealEqualsTheStartUpDealOfThatSecond) {
  for (const DealCase& c : dealCases) {
    const Table pinned = pinnedStart(c.game, c.number);
    TSolvaneForm form;
    // Another deal is played out first, so that the numbered one has to replace a used deck and
    // generator state.
    form.GameMenuItems[static_cast<size_t>(c.game)]->trigger();
    form.NewMItmClick();
    dealByMenu(form, {QString::number(c.number)});
    EXPECT_EQ(tableText(), pinned.deal) << gameDef(c.game).gameName;
    EXPECT_EQ(form.windowTitle().toStdString(), pinned.title);
    // Equal titles alone would also pass if neither showed the number.
    EXPECT_NE(pinned.title.find("Deal " + std::to_string(c.number)), std::string::npos) << pinned.title;
    form.RestartMItmClick();
    EXPECT_EQ(tableText(), pinned.deal) << "Restart Game repeats the numbered deal";
    EXPECT_EQ(form.windowTitle().toStdString(), pinned.title);
    form.NewMItmClick();
    EXPECT_EQ(tableText(), pinned.afterNewGame) << "New Game goes on as after that start-up";
    EXPECT_EQ(form.windowTitle().toStdString(), gameDef(c.game).gameName) << "a shuffled deal has no number";
  }
}

TEST_F(DealNumberWindow, CommandLineDealEqualsTheStartUpDealOfThatSecond) {
  for (const DealCase& c : dealCases) {
    const Table pinned = pinnedStart(c.game, c.number);
    // Lower case on purpose: the name must be found whatever its case.
    const QString name = QString::fromUtf8(gameDef(c.game).gameName).toLower();
    const CommandLine line =
        readCommandLine({"solvane", "--game", name, "--deal", QString::number(c.number)});
    // Stops here on a refused line, since line.start is used to open the window.
    ASSERT_FALSE(line.exitCode) << line.message.toStdString();
    TSolvaneForm form(line.start);
    EXPECT_EQ(cardTable->gameIndex, c.game);
    EXPECT_EQ(tableText(), pinned.deal) << gameDef(c.game).gameName;
    EXPECT_EQ(form.windowTitle().toStdString(), pinned.title);
  }
}

TEST_F(DealNumberWindow, NumbersOutOfRangeAreRefusedAndAskedAgain) {
  TSolvaneForm form;
  // Marks the deal in hand as played on, so that leaving it counts in the statistics: once for the
  // accepted number, not at all for the four refusals.
  cardTable->touched = true;
  const std::uint32_t playedBefore = statsStore->record(cardTable->player, cardTable->gameIndex).played;
  std::vector<std::string> said;
  app::setMessageHandler([&said](const app::MessageRequest& r) {
    said.push_back(r.text);
    return int(app::IdOk);
  });
  // The first is one above the largest 32-bit value, the next three are negative, malformed and
  // empty. The last is accepted and lies above 2147483647, so a signed 32-bit reading would fail.
  dealByMenu(form, {"4294967296", "-1", "12a", "", "4000000000"});
  EXPECT_EQ(said, std::vector<std::string>(4, "Deal numbers go from 0 to 4294967295."));
  EXPECT_EQ(cardTable->dealNumber(), 4000000000u);
  EXPECT_EQ(statsStore->record(cardTable->player, cardTable->gameIndex).played, playedBefore + 1);

  const std::string before = tableText();
  dealByMenu(form, {});  // cancelled: nothing is dealt
  EXPECT_EQ(tableText(), before);
  EXPECT_EQ(said.size(), 4u);
}

TEST(CommandLine, RefusesADealOrGameItCannotStartWith) {
  // Too large, negative, not decimal, value missing, unknown game, name missing: each must give
  // exit code 2 and a message.
  const QStringList bad[] = {
      {"solvane", "--deal", "4294967296"}, {"solvane", "--deal", "-3"},       {"solvane", "--deal", "0x10"},
      {"solvane", "--deal"},               {"solvane", "--game", "Nothing"}, {"solvane", "--game"},
  };
  for (const QStringList& args : bad) {
    const CommandLine line = readCommandLine(args);
    EXPECT_EQ(line.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_FALSE(line.message.isEmpty());
  }
  const CommandLine qtOwn = readCommandLine({"solvane", "-platform", "offscreen", "--deal", "7"});
  EXPECT_FALSE(qtOwn.exitCode) << "Qt's own options are left to Qt";
  EXPECT_EQ(qtOwn.start.deal, 7u);
  EXPECT_FALSE(readCommandLine({"solvane"}).start.namesADeal());

  const auto help = commandLineReply({"solvane", "--help"});
  ASSERT_TRUE(help.has_value());
  EXPECT_TRUE(help->contains("--deal <n>")) << help->toStdString();
  EXPECT_TRUE(help->contains("--game <name>"));
  EXPECT_TRUE(help->contains("Will-o-Wisp"));
}

}  // namespace
