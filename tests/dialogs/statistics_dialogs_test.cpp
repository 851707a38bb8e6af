/*
 * Compares the text of both statistics grids with records prepared in the store. The current
 * player is listed first, then the other named slots in order up to the first empty one. One
 * dialog has a row for each player, the other a column for each player and a row for each game.
 * Showing a dialog fills its grid, so a changed player or name appears at the next showing, while
 * the clear button updates the open grid at once.
 */
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTest>

#include "dialog_fixture.h"
#include "dialogs/all_scr_dlg.h"
#include "dialogs/one_scr_dlg.h"
#include "dialogs/string_grid.h"
#include "games/game_def.h"

namespace {

constexpr int Klondike = 20;
constexpr int Accordion = 0;

class StatisticsDialogsTest : public DialogsTest {
 protected:
  // Slots 0..5 named, slot 6 empty, slot 7 named but never listed; the
  // current player (Bob, slot 1) has never played Klondike.
  void SetUp() override {
    DialogsTest::SetUp();
    selectGame(Klondike);
    // namePlayers wipes all names and counters, so it has to run before slot 7 is named and the
    // records are filled.
    namePlayers({"Ann", "Bob", "Cy", "Dee", "Eve", "Fay"});
    statsStore->name(7) = "Hal";
    cardTable->player = 1;
    record(0, Klondike) = {1, 3, 0};
    record(2, Klondike) = {2, 3, 0};
    record(3, Klondike) = {3, 3, 0};
    record(4, Klondike) = {5000000, 10000000, 0};
    // This count exceeds 2147483647, the largest signed 32-bit value, so it would come out
    // negative if handled as signed anywhere on the way to the grid.
    record(5, Klondike) = {0, 4000000000u, 0};
    record(7, Klondike) = {1, 1, 0};
    record(0, Accordion) = {3, 3, 0};
    createDialogs();
  }
};

struct PlayerRow {
  const char* name;
  const char* won;
  const char* played;
  const char* percent;
};

TEST_F(StatisticsDialogsTest, ThisGameListsTheCurrentPlayerFirstThenTheNamedSlots) {
  OneScrDlg->show();
  const StringGrid* grid = OneScrDlg->OneScrGrid;
  EXPECT_EQ(OneScrDlg->windowTitle(), "Statistics for Klondike");
  const QStringList header{"Name", "Number Won", "Number Played", "Percent Won"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(grid->cell(c, 0), header[c]);
  EXPECT_EQ(grid->rowCount(), 33);
  EXPECT_EQ(grid->currentGridRow(), 1);

  // Counts are padded on the left to six characters and longer ones simply run over, as 10000000
  // does with eight. A player without games gets dashes, which avoids dividing by zero.
  const PlayerRow rows[] = {
      {"Bob", "     0", "     0", "  ----"},
      {"Ann", "     1", "     3", " 33.3%"},
      {"Cy", "     2", "     3", " 66.6%"},  // truncated, not rounded
      {"Dee", "     3", "     3", "100.0%"},
      {"Eve", "5000000", "10000000", " 50.0%"},
      {"Fay", "     0", "4000000000", "  0.0%"},
      {"", "", "", ""},  // slot 6 is empty: Hal in slot 7 is not listed
  };
  for (int r = 0; r < 7; ++r) {
    SCOPED_TRACE(r + 1);
    EXPECT_EQ(grid->cell(0, r + 1), rows[r].name);
    EXPECT_EQ(grid->cell(1, r + 1), rows[r].won);
    EXPECT_EQ(grid->cell(2, r + 1), rows[r].played);
    EXPECT_EQ(grid->cell(3, r + 1), rows[r].percent);
  }
  OneScrDlg->hide();
}

TEST_F(StatisticsDialogsTest, AllGamesShowsEveryGameForEachListedPlayer) {
  AllScrDlg->show();
  const StringGrid* grid = AllScrDlg->AllScrGrid;
  EXPECT_EQ(AllScrDlg->windowTitle(), "Statistics for All Games");
  EXPECT_EQ(grid->rowCount(), 43);
  EXPECT_EQ(grid->colCount(), 33);
  EXPECT_GE(grid->colWidth(0), 130);
  // Row 0 holds the player names, so game g sits in row g + 1.
  for (int g = 0; g < GameCount; ++g) EXPECT_EQ(grid->cell(0, g + 1), QString::fromUtf8(gameDef(g).gameName));
  // Every game name fits the first column whole, with the margins its
  // header cell is drawn with ("Forty Thieves (w/ grace)", the Seahaven
  // Towers pair).
  const QHeaderView* names = grid->verticalHeader();
  for (int g = 0; g < GameCount; ++g) {
    QStyleOptionHeader option;
    option.initFrom(names);
    option.text = grid->cell(0, g + 1);
    option.fontMetrics = QFontMetrics(names->font());
    // The style is asked for the size of a header section with this text, so the required width
    // includes the margins of whatever style the test runs under.
    const int needed = names->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), names).width();
    EXPECT_GE(grid->colWidth(0), needed) << gameDef(g).gameName;
  }
  EXPECT_EQ(grid->currentGridCol(), 1);
  EXPECT_EQ(grid->currentGridRow(), 1);

  EXPECT_EQ(grid->cell(1, 0), "Bob");
  EXPECT_EQ(grid->cell(1, Klondike + 1), "   0/0 = ---");
  EXPECT_EQ(grid->cell(2, 0), "Ann");
  EXPECT_EQ(grid->cell(2, Klondike + 1), "   1/3 =  33.3%");
  EXPECT_EQ(grid->cell(2, Accordion + 1), "   3/3 = 100.0%");
  // Bob comes first although he is in slot 1, which puts Ann in column 2 and Eve, from slot 4, in
  // column 5.
  EXPECT_EQ(grid->cell(5, Klondike + 1), "   5000000/10000000 =  50.0%");
  EXPECT_EQ(grid->cell(7, 0), "");  // slot 6 ends the list
  // Every record fits its column whole, the long ones too.
  const QFontMetrics metrics(grid->font());
  for (int c = 1; c <= 6; ++c) {
    EXPECT_GE(grid->colWidth(c), 90);
    // The loop starts at row 0 so that the player's name has to fit as well as the records.
    for (int r = 0; r <= GameCount; ++r) EXPECT_GT(grid->colWidth(c), metrics.horizontalAdvance(grid->cell(c, r)));
  }
  AllScrDlg->hide();
}

TEST_F(StatisticsDialogsTest, ClearStatisticsLeavesTheDealInProgressCountedAndKeepsTheThirdCounter) {
  // Every game gets nonzero counters, so one that the button missed would stand out, and the third
  // counter has a value that can be seen to survive.
  for (int g = 0; g < GameCount; ++g) record(1, g) = {2, 5, 7};
  AllScrDlg->show();
  QTest::mouseClick(AllScrDlg->ClearBtn, Qt::LeftButton);

  EXPECT_TRUE(AllScrDlg->isVisible());
  for (int g = 0; g < GameCount; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(record(1, g).won, 0u);
    // The deal on the table has already been counted as played, so Klondike goes back to 1 and not
    // 0. Its percentage is then a real 0.0%, while the other games show dashes.
    EXPECT_EQ(record(1, g).played, g == Klondike ? 1u : 0u);
    EXPECT_EQ(record(1, g).extra, 7u);
    EXPECT_EQ(AllScrDlg->AllScrGrid->cell(1, g + 1), g == Klondike ? "   0/1 =   0.0%" : "   0/0 = ---");
  }
  EXPECT_EQ(statsStore->name(1), "Bob");
  EXPECT_EQ(record(0, Klondike).played, 3u);  // other players keep theirs
  AllScrDlg->hide();
}

TEST_F(StatisticsDialogsTest, ListingFollowsAPlayerSwitchAndKeepsEarlierRows) {
  // This first showing fills the grid with Bob on top, so the second has old rows to replace.
  OneScrDlg->show();
  OneScrDlg->hide();
  cardTable->player = 0;
  OneScrDlg->show();
  const StringGrid* grid = OneScrDlg->OneScrGrid;
  EXPECT_EQ(grid->cell(0, 1), "Ann");
  // With the player in slot 0 the list is in plain slot order, and Bob, no longer current, returns
  // to his place after Ann.
  EXPECT_EQ(grid->cell(0, 2), "Bob");
  EXPECT_EQ(grid->cell(0, 3), "Cy");
  OneScrDlg->hide();
}

TEST_F(StatisticsDialogsTest, BothDialogsShowEightBitNamesAsLatin1) {
  // The literal is split because a hex escape takes in every hex digit that follows, and the next
  // letter, e, is one.
  statsStore->name(2) = "Ren\xe9" "e";
  OneScrDlg->show();
  EXPECT_EQ(OneScrDlg->OneScrGrid->cell(0, 3), QStringLiteral("Ren\u00e9e"));
  OneScrDlg->hide();
  AllScrDlg->show();
  EXPECT_EQ(AllScrDlg->AllScrGrid->cell(3, 0), QStringLiteral("Ren\u00e9e"));
  AllScrDlg->hide();
}

}  // namespace
