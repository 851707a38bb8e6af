#pragma once
#include "dialogs/form_dialog.h"

class QPushButton;
class StringGrid;

// "Statistics for All Games": the current game record of every player for
// all games, and the command that clears the current player's statistics.
class TAllScrDlg : public FormDialog {
  Q_OBJECT
 public:
  explicit TAllScrDlg(QWidget* parent = nullptr);
  ~TAllScrDlg() override;

  void FormCreate();
  void FormShow() override;
  void ClearBtnClick();

  QPushButton* OKBtn = nullptr;
  QPushButton* ClearBtn = nullptr;
  StringGrid* AllScrGrid = nullptr;

 private:
  void fillPlayerColumns();
};

extern TAllScrDlg* AllScrDlg;
