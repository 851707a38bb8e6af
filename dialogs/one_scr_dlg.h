#pragma once
#include "dialogs/form_dialog.h"

class QPushButton;
class StringGrid;

// "Statistics for <game>": every player's record of the current game.
class TOneScrDlg : public FormDialog {
  Q_OBJECT
 public:
  explicit TOneScrDlg(QWidget* parent = nullptr);
  ~TOneScrDlg() override;

  void FormCreate();
  void FormShow() override;

  QPushButton* OKBtn = nullptr;
  StringGrid* OneScrGrid = nullptr;
};

extern TOneScrDlg* OneScrDlg;
