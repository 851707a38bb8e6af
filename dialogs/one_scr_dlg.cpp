/*
 * Shows the current game's results in a grid, one row for each listed player, with the current
 * player first. The constructor builds the button and the grid and has FormCreate write the
 * headings. FormShow then reads cardTable and statsStore and fills the rows, so the figures are
 * those of its last call.
 */
#include "dialogs/one_scr_dlg.h"

#include <QPushButton>

#include "dialogs/stats_text.h"
#include "dialogs/string_grid.h"
#include "engine/card_table.h"
#include "persist/player_name.h"
#include "persist/stats_store.h"

TOneScrDlg* OneScrDlg = nullptr;

TOneScrDlg::TOneScrDlg(QWidget* parent) : FormDialog(parent, "OneScrDlg", 399, 308) {
  setWindowTitle(QStringLiteral("Statistics for ..."));
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setGeometry(159, 280, 75, 25);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

  // One header row plus a row for every player slot, so the longest possible listing still fits.
  OneScrGrid = new StringGrid(this, "OneScrGrid", 4, 1 + PlayerSlots, 0);
  OneScrGrid->setGeometry(8, 12, 381, 261);
  OneScrGrid->setDefaultColWidth(90);
  OneScrGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  OneScrGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  FormCreate();
}

TOneScrDlg::~TOneScrDlg() {
  // Another dialog may have taken over the global pointer, so it is cleared only when it points
  // here.
  if (OneScrDlg == this) OneScrDlg = nullptr;
}

void TOneScrDlg::FormCreate() {
  const char* headers[] = {"Name", "Number Won", "Number Played", "Percent Won"};
  for (int c = 0; c < 4; ++c) OneScrGrid->setCell(c, 0, QString::fromUtf8(headers[c]));
}

void TOneScrDlg::FormShow() {
  if (!cardTable || !statsStore) return;
  const int game = cardTable->gameIndex;
  setWindowTitle(QStringLiteral("Statistics for %1").arg(QString::fromStdString(cardTable->gameName)));
  OneScrGrid->setCurrentGridCell(0, 1);
  // With a game index out of range the title and the current cell have been set, but no row is
  // written.
  if (game < 0 || game >= GameCount) return;
  int row = 1;
  for (int p : listedPlayers()) {
    const GameStats& g = statsStore->record(p, game);
    OneScrGrid->setCell(0, row, shownName(statsStore->name(p)));
    OneScrGrid->setCell(1, row, countText(g.won), Qt::AlignRight);
    OneScrGrid->setCell(2, row, countText(g.played), Qt::AlignRight);
    OneScrGrid->setCell(3, row, g.played ? percentText(g.won, g.played) : QStringLiteral("  ----"), Qt::AlignRight);
    ++row;
  }
}
