/*
 * Checks how the name dialog turns typed text into a player slot. An exact match selects the
 * existing player, a new name takes the first empty slot, and an empty name or a full table
 * changes nothing. The deal in progress counts as played, so a switch moves one played game from
 * the old player's record to the new one's. Tests prepare the store before creating the dialogs,
 * or write a settings file that the main form reads when built and writes back when destroyed.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialog_fixture.h"
#include "dialogs/who_are_you_dlg.h"
#include "support/settings_files.h"

namespace {

class WhoAreYouDlgTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // Taken after the form exists, because the form decides which game is on the table; record
    // checks need that game's index.
    game = cardTable->gameIndex;
  }
  // Types a name into the shown dialog and presses OK.
  void enter(const QString& name) {
    WhoAreYouDlg->show();
    // The text is set in one go and not typed, so completion from the list plays no part; tests
    // about typing send key clicks instead.
    WhoAreYouDlg->NameCombo->setEditText(name);
    QTest::mouseClick(WhoAreYouDlg->OKBtn, Qt::LeftButton);
  }
  QStringList listed() const {
    QStringList names;
    for (int i = 0; i < WhoAreYouDlg->NameCombo->count(); ++i) names << WhoAreYouDlg->NameCombo->itemText(i);
    return names;
  }
  int game = 0;
};

// The players come from a settings file on disk, as at a real start.
class WhoAreYouFromFileTest : public WhoAreYouDlgTest {
 protected:
  void startWith(const std::string& text) {
    // The old form goes first because it writes the settings file when destroyed, which would
    // overwrite the text prepared here.
    form.reset();
    putFile(text);
    form = std::make_unique<TSolvaneForm>();
    cardTable->askName = false;
    // The file can name another starting game, so the index taken in SetUp may no longer hold.
    game = cardTable->gameIndex;
    createDialogs();
  }
  // Leaves the program, as at exit, and gives back the file it wrote.
  std::string exitAndRead() {
    // The dialogs were created with the form, so they go before it. Destroying the form then
    // writes the file.
    dialogs.reset();
    form.reset();
    return fileText();
  }
  // The golf argument holds three counters in file order, won, played and extra: "1 5 0" is one
  // win in five games.
  static std::string block(const std::string& name, const std::string& golf) {
    return "[Stats for " + name + "]\nGolf=" + golf + "\n[End Stats]\n";
  }
};

TEST_F(WhoAreYouDlgTest, FirstStartProposesDefaultAndStoresIt) {
  namePlayers({});
  cardTable->player = 0;
  record(0, game).played = 1;
  createDialogs();
  EXPECT_EQ(WhoAreYouDlg->windowTitle(), "Who are you?");
  EXPECT_EQ(WhoAreYouDlg->NameCombo->currentText(), "Default");
  // The proposed name appears only in the edit field; nobody is listed until OK stores it.
  EXPECT_TRUE(listed().isEmpty());
  QTest::mouseClick(WhoAreYouDlg->OKBtn, Qt::LeftButton);
  EXPECT_EQ(statsStore->name(0), "Default");
  EXPECT_EQ(cardTable->player, 0);
  // Default lands in slot 0, which is already current, so the played game is neither moved nor
  // counted twice.
  EXPECT_EQ(record(0, game).played, 1u);
  EXPECT_EQ(WhoAreYouDlg->result(), QDialog::Accepted);
}

TEST_F(WhoAreYouDlgTest, NewNamesJoinAndKnownNamesSwitchCarryingTheDealInProgress) {
  namePlayers({"Ann", "", "Cy"});  // slot 1 empty: Cy is not offered
  cardTable->player = 0;
  record(0, game).played = 4;
  createDialogs();
  EXPECT_EQ(WhoAreYouDlg->NameCombo->currentText(), "Ann");
  EXPECT_EQ(listed(), (QStringList{"Ann", "Cy"}));

  enter("Bob");  // takes the first empty slot
  EXPECT_EQ(statsStore->name(1), "Bob");
  EXPECT_EQ(cardTable->player, 1);
  // Ann had 4 games including the current deal. It moves with the switch, leaving her 3 and giving
  // Bob 1; switching back makes it 4 and 0 again.
  EXPECT_EQ(record(0, game).played, 3u);
  EXPECT_EQ(record(1, game).played, 1u);
  // Bob is appended to the list although he took slot 1, so a position in the list is not a slot
  // number: Cy is at 1 here but in slot 2.
  EXPECT_EQ(listed(), (QStringList{"Ann", "Cy", "Bob"}));

  enter("Ann");  // exact match: back to slot 0, no second entry
  EXPECT_EQ(cardTable->player, 0);
  EXPECT_EQ(record(0, game).played, 4u);
  EXPECT_EQ(record(1, game).played, 0u);
  EXPECT_EQ(listed().count("Ann"), 1);

  enter("ann");  // letter case makes another player
  // Slots 0 to 2 are taken by Ann, Bob and Cy by now, so the next free one is 3.
  EXPECT_EQ(statsStore->name(3), "ann");
  EXPECT_EQ(cardTable->player, 3);
}

TEST_F(WhoAreYouDlgTest, NamesAreCutToThirtyTwoCharacters) {
  namePlayers({"Ann"});
  cardTable->player = 0;
  createDialogs();
  WhoAreYouDlg->show();
  WhoAreYouDlg->NameCombo->lineEdit()->clear();
  // Real key presses go through the field's length limit: 40 are sent and 32 are stored.
  QTest::keyClicks(WhoAreYouDlg->NameCombo->lineEdit(), QString(40, QChar('x')));
  QTest::mouseClick(WhoAreYouDlg->OKBtn, Qt::LeftButton);
  EXPECT_EQ(statsStore->name(1), std::string(32, 'x'));
}

TEST_F(WhoAreYouDlgTest, TypedNamesAreTakenExactlyNotCompletedFromTheList) {
  struct Case {
    const char* typed;
    bool byReturn;
  };
  // Each text differs from a listed name only in letter case or is the start of one, so completion
  // would turn it into Bob or Bobby. Return and OK are both tried because either can trigger the
  // acceptance.
  const Case cases[] = {{"bob", false}, {"bob", true}, {"Bo", false}, {"Bo", true}, {"BOBBY", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.byReturn ? " and Return" : " and OK"));
    // Each case needs a new dialog and a wiped store; otherwise slot 2 would be taken and the list
    // would hold the previous text.
    dialogs.reset();
    namePlayers({"Bob", "Bobby"});
    cardTable->player = 0;
    createDialogs();
    WhoAreYouDlg->show();
    WhoAreYouDlg->activateWindow();  // completion works only in the field with the focus
    ASSERT_TRUE(QTest::qWaitForWindowActive(WhoAreYouDlg));
    QLineEdit* field = WhoAreYouDlg->NameCombo->lineEdit();
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, c.typed);
    if (c.byReturn) QTest::keyClick(field, Qt::Key_Return);
    else QTest::mouseClick(WhoAreYouDlg->OKBtn, Qt::LeftButton);
    EXPECT_EQ(statsStore->name(2), c.typed);
    EXPECT_EQ(cardTable->player, 2);
  }
}

TEST_F(WhoAreYouDlgTest, ReturnInTheNameFieldAcceptsOnce) {
  namePlayers({"Ann"});
  cardTable->player = 0;
  record(0, game).played = 2;
  createDialogs();
  WhoAreYouDlg->show();
  WhoAreYouDlg->NameCombo->lineEdit()->selectAll();
  QTest::keyClicks(WhoAreYouDlg->NameCombo->lineEdit(), "Bob");
  // Return can reach both the field and the default button. One played game moved, from 2 and 0 to
  // 1 and 1, and a single Bob in the list show that the name was taken once.
  QTest::keyClick(WhoAreYouDlg->NameCombo->lineEdit(), Qt::Key_Return);
  EXPECT_FALSE(WhoAreYouDlg->isVisible());
  EXPECT_EQ(cardTable->player, 1);
  EXPECT_EQ(record(0, game).played, 1u);
  EXPECT_EQ(record(1, game).played, 1u);
  EXPECT_EQ(listed(), (QStringList{"Ann", "Bob"}));
}

TEST_F(WhoAreYouDlgTest, FullSlotsOrAnEmptyNameKeepThePlayer) {
  namePlayers({});
  // No slot stays empty, so a new name has nowhere to go.
  for (int i = 0; i < PlayerSlots; ++i) statsStore->name(i) = "P" + std::to_string(i);
  cardTable->player = 5;
  record(5, game).played = 1;
  createDialogs();
  // The first name fails for lack of a slot and the second because it is empty. Both must leave
  // player, record and list alone.
  for (const char* name : {"Newcomer", ""}) {
    SCOPED_TRACE(name);
    enter(name);
    EXPECT_EQ(cardTable->player, 5);
    EXPECT_EQ(record(5, game).played, 1u);
    EXPECT_EQ(listed().size(), PlayerSlots);
  }
}

TEST_F(WhoAreYouDlgTest, AskAtStartupFollowsTheBoxAtOnceEvenWhenClosedWithoutOk) {
  cardTable->askName = true;
  createDialogs();
  EXPECT_TRUE(WhoAreYouDlg->AskChkBox->isChecked());
  EXPECT_EQ(WhoAreYouDlg->AskChkBox->text(), "Ask at startup.");
  const int player = cardTable->player;
  ModalAnswerer answerer([](QDialog* d) {
    // The click alone must change the setting, since the dialog is then rejected and nothing is
    // applied through OK.
    QTest::mouseClick(WhoAreYouDlg->AskChkBox, Qt::LeftButton);
    d->reject();  // the window's close box
  });
  form->SetNameMItmClick();
  ASSERT_EQ(answerer.met.size(), 1u);
  EXPECT_FALSE(cardTable->askName);
  EXPECT_EQ(cardTable->player, player);
}

TEST_F(WhoAreYouDlgTest, FirstShowAsksForTheNameOnceWhenAskingIsOn) {
  cardTable->askName = true;
  createDialogs();
  ModalAnswerer answerer;
  form->show();
  // Waiting runs the event loop, which gives the question time to appear and the answerer's 5 ms
  // timer time to close it. The second showing then has to pass without another question.
  QTest::qWait(100);
  form->hide();
  form->show();
  QTest::qWait(100);
  ASSERT_EQ(answerer.met.size(), 1u);
  EXPECT_EQ(answerer.met[0], WhoAreYouDlg);
}

TEST_F(WhoAreYouDlgTest, FirstShowDoesNotAskWhenAskingIsOff) {
  cardTable->askName = false;
  createDialogs();
  ModalAnswerer answerer;
  form->show();
  // Nothing is expected to happen, so the test has to wait as long as the asking case does before
  // it can conclude that no dialog came.
  QTest::qWait(100);
  EXPECT_TRUE(answerer.met.empty());
}

TEST_F(WhoAreYouFromFileTest, NamesKeepTheirBytesAndShowEightBitOnesAsLatin1) {
  struct Case {
    std::string bytes;
    QString shown;
  };
  // A name is read as UTF-8 only if all its bytes form valid UTF-8. FC cannot start a sequence, C3
  // AB is a valid pair for one letter, and C3 FC is broken because C3 needs a following byte from
  // 80 to BF, so that whole name falls back to Latin-1.
  const Case cases[] = {
      {"J\xfcrgen", QStringLiteral("J\u00fcrgen")},      // an 8-bit code page
      {"Zo\xc3\xab", QStringLiteral("Zo\u00eb")},        // UTF-8 stays UTF-8
      {"\xc3\xfc\xa0", QStringLiteral("\u00c3\u00fc\u00a0")},  // broken UTF-8
  };
  std::string text = "[Options]\nInitial= Golf\nCurrPlyr= 0\n";
  for (const Case& c : cases) text += block(c.bytes, "1 5 0");
  startWith(text);
  // The file's Initial entry must have taken effect, because the counters below belong to Golf
  // alone.
  ASSERT_EQ(game, 16);
  EXPECT_EQ(WhoAreYouDlg->NameCombo->currentText(), cases[0].shown);
  EXPECT_EQ(listed(), (QStringList{cases[0].shown, cases[1].shown, cases[2].shown}));

  // The round starts with the player already current, visits the others out of order and ends at
  // slot 0, so the deal returns to where it began.
  for (int p : {0, 2, 1, 0}) {
    SCOPED_TRACE(p);
    enter(cases[p].shown);
    EXPECT_EQ(cardTable->player, p);
    EXPECT_TRUE(statsStore->name(3).empty());  // no second player for the same bytes
    // The file gives each player 5 games and the deal in progress adds one, but only for the
    // current player.
    EXPECT_EQ(record(p, game).played, 6u);     // the deal in progress came along
  }
  EXPECT_EQ(listed().size(), 3);

  // Slot 0 holds 6 played games at this point, yet the file must say 5 again, as the unfinished
  // deal is not written as played.
  const std::string written = exitAndRead();
  std::string headers;
  // Collects each header line with its line break, in file order, so one comparison covers the
  // bytes, the order and the absence of extra players.
  for (size_t at = written.find("[Stats for "); at != std::string::npos; at = written.find("[Stats for ", at + 1))
    headers += written.substr(at, written.find('\n', at) - at + 1);
  EXPECT_EQ(headers, "[Stats for J\xfcrgen]\n[Stats for Zo\xc3\xab]\n[Stats for \xc3\xfc\xa0]\n");
  int golfLines = 0;  // every player's counters as they were: the deal went back untouched
  // The line breaks in the search text make it match whole lines only.
  for (size_t at = written.find("\nGolf=1 5 0\n"); at != std::string::npos; at = written.find("\nGolf=1 5 0\n", at + 1))
    ++golfLines;
  EXPECT_EQ(golfLines, 3);
}

TEST_F(WhoAreYouFromFileTest, ALongNameFromTheFileKeepsItsPlayerAndNewNamesStayShort) {
  const std::string longName = "Alexandra Wilhelmina of Rothenburg ob T.";  // 40 characters
  ASSERT_EQ(longName.size(), 40u);
  startWith("Initial= Golf\nCurrPlyr= 0\n" + block(longName, "1 5 0"));
  EXPECT_EQ(WhoAreYouDlg->NameCombo->currentText().toStdString(), longName);
  WhoAreYouDlg->show();
  // The field holds all 40 characters, beyond the limit of 32 for typed names. If OK cut them, the
  // result would match nobody and create a second player in slot 1.
  QTest::mouseClick(WhoAreYouDlg->OKBtn, Qt::LeftButton);  // not edited
  EXPECT_EQ(cardTable->player, 0);
  EXPECT_TRUE(statsStore->name(1).empty());
  EXPECT_EQ(record(0, game).played, 6u);

  WhoAreYouDlg->show();
  QLineEdit* field = WhoAreYouDlg->NameCombo->lineEdit();
  field->clear();
  QTest::keyClicks(field, QString(40, QChar('y')));
  QTest::mouseClick(WhoAreYouDlg->OKBtn, Qt::LeftButton);
  EXPECT_EQ(statsStore->name(1), std::string(32, 'y'));
  EXPECT_EQ(cardTable->player, 1);

  WhoAreYouDlg->show();
  // Choosing from the list must bring back the full 40-character name. A shortened one would be
  // taken as new and land in slot 2.
  WhoAreYouDlg->NameCombo->setCurrentIndex(0);  // picked from the list
  QTest::mouseClick(WhoAreYouDlg->OKBtn, Qt::LeftButton);
  EXPECT_EQ(cardTable->player, 0);
  EXPECT_TRUE(statsStore->name(2).empty());

  const std::string written = exitAndRead();
  // The name must also survive the way back to disk: its full header is there, and none exists for
  // its first 32 characters.
  EXPECT_NE(written.find("[Stats for " + longName + "]\n"), std::string::npos);
  EXPECT_EQ(written.find("[Stats for " + longName.substr(0, 32) + "]\n"), std::string::npos);
}

}  // namespace
