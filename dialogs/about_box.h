#pragma once
#include "dialogs/form_dialog.h"

class QFrame;
class QLabel;
class QPushButton;

// "About Solvane": the program's name and version, and a joker that changes
// colour each time the box is opened.
class TAboutBox : public FormDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
  ~TAboutBox() override;

  void FormShow() override;

  QFrame* Panel1 = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* BJokeImg = nullptr;
  QLabel* RJokeImg = nullptr;
  QPushButton* OKButton = nullptr;
};

extern TAboutBox* AboutBox;
