#pragma once
#include <string>

#include "dialogs/form_dialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

// "Who are you?": chooses or enters the current player.
class TWhoAreYouDlg : public FormDialog {
  Q_OBJECT
 public:
  explicit TWhoAreYouDlg(QWidget* parent = nullptr);
  ~TWhoAreYouDlg() override;

  void FormCreate();
  void AskChkBoxClick();
  void OKBtnClick();

  static constexpr int MaxNameLength = 32;

  QFrame* Bevel1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* NameCombo = nullptr;
  QCheckBox* AskChkBox = nullptr;
  QPushButton* OKBtn = nullptr;

 private:
  void addName(const std::string& name);
  // The bytes of the player the name field stands for.
  std::string chosenName() const;
};

extern TWhoAreYouDlg* WhoAreYouDlg;
