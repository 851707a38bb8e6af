/*
 * Shows a grid of won and played counts with a column per listed player and a row per game. Row 0
 * and column 0 hold the headings: game names are written once at construction, player columns at
 * each FormShow. Clearing changes the store's records in place and then refills the grid through
 * FormShow.
 */
#include "dialogs/all_scr_dlg.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>
#include <QPushButton>

#include "dialogs/stats_text.h"
#include "dialogs/string_grid.h"
#include "engine/card_table.h"
#include "games/game_def.h"
#include "persist/player_name.h"
#include "persist/stats_store.h"

TAllScrDlg* AllScrDlg = nullptr;

namespace {
constexpr int PlayerColumnWidth = 90;
constexpr int GameColumnWidth = 130;
}

TAllScrDlg::TAllScrDlg(QWidget* parent) : FormDialog(parent, "AllScrDlg", 461, 409) {
  setWindowTitle(QStringLiteral("Statistics for All Games"));
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setGeometry(139, 376, 75, 25);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

  ClearBtn = new QPushButton(QStringLiteral("Clear Statistics"), this);
  ClearBtn->setObjectName(QStringLiteral("ClearBtn"));
  ClearBtn->setGeometry(219, 376, 106, 25);
  // Keeps Enter from triggering this button when it has the focus; OK remains the default.
  ClearBtn->setAutoDefault(false);
  connect(ClearBtn, &QPushButton::clicked, this, &TAllScrDlg::ClearBtnClick);

  AllScrGrid = new StringGrid(this, "AllScrGrid", 1 + PlayerSlots, 1 + GameCount, 1);
  AllScrGrid->setGeometry(8, 12, 445, 353);
  AllScrGrid->setDefaultColWidth(PlayerColumnWidth);
  AllScrGrid->setDefaultRowHeight(24);
  // Needs the grid, so it comes last.
  FormCreate();
}

TAllScrDlg::~TAllScrDlg() {
  if (AllScrDlg == this) AllScrDlg = nullptr;
}

void TAllScrDlg::FormCreate() {
  for (int g = 0; g < GameCount; ++g)
    AllScrGrid->setCell(0, g + 1, QString::fromUtf8(gameDef(g).gameName));
  // The longest game names need more than the usual width to show whole.
  AllScrGrid->setColWidth(0, std::max(GameColumnWidth, AllScrGrid->verticalHeader()->sizeHint().width()));
}

void TAllScrDlg::FormShow() {
  AllScrGrid->setCurrentGridCell(1, 1);
  fillPlayerColumns();
}

void TAllScrDlg::fillPlayerColumns() {
  if (!statsStore) return;
  const QFontMetrics metrics(AllScrGrid->font());
  // Columns follow the order of listedPlayers, so a column number is not a player slot.
  int col = 1;
  for (int p : listedPlayers()) {
    AllScrGrid->setCell(col, 0, shownName(statsStore->name(p)));
    int widest = metrics.horizontalAdvance(AllScrGrid->cell(col, 0));
    for (int g = 0; g < GameCount; ++g) {
      const GameStats& s = statsStore->record(p, g);
      const QString text = recordText(s.won, s.played);
      AllScrGrid->setCell(col, g + 1, text);
      widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    // Large counts would not fit the usual width; the column grows to show them whole.
    AllScrGrid->setColWidth(col, std::max(PlayerColumnWidth, widest + 10));
    ++col;
  }
}

void TAllScrDlg::ClearBtnClick() {
  if (!cardTable || !statsStore) return;
  const int player = cardTable->player;
  // The slot indexes the records below, so a value outside 0..PlayerSlots - 1 clears nothing.
  if (player < 0 || player >= PlayerSlots) return;
  for (int g = 0; g < GameCount; ++g) {
    // Must be a reference, or only a copy would be zeroed.
    GameStats& s = statsStore->record(player, g);
    s.won = 0;
    s.played = 0;
  }
  // The deal in progress is still being played.
  countPlayed();
  // Also moves the selection back to the first player and game.
  FormShow();
}
