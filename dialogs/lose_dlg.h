#pragma once
#include "dialogs/form_dialog.h"

class QLabel;
class QPushButton;

// Tells the player the deal is lost; captioned with the game's name.
class TLoseDlg : public FormDialog {
  Q_OBJECT
 public:
  explicit TLoseDlg(QWidget* parent = nullptr);
  ~TLoseDlg() override;

  QLabel* Label1 = nullptr;
  QPushButton* OKBtn = nullptr;
};

extern TLoseDlg* LoseDlg;
