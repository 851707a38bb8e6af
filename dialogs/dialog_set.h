#pragma once
#include <QPointer>
#include <string>

class QWidget;
class TAboutBox;
class TWhoAreYouDlg;
class TCardBackDlg;
class TOneScrDlg;
class TAllScrDlg;
class TLoseDlg;

// The six dialogs, created once after the main window and reused for every
// showing. Creating the set fills the dialog globals and sends loss reports
// to the loss dialog; destroying it undoes both.
class DialogSet {
 public:
  explicit DialogSet(QWidget* owner);
  ~DialogSet();
  DialogSet(const DialogSet&) = delete;
  DialogSet& operator=(const DialogSet&) = delete;

 private:
  QPointer<TAboutBox> about_;
  QPointer<TWhoAreYouDlg> whoAreYou_;
  QPointer<TCardBackDlg> cardBack_;
  QPointer<TOneScrDlg> oneScr_;
  QPointer<TAllScrDlg> allScr_;
  QPointer<TLoseDlg> lose_;
};

// Shows the loss dialog captioned with the game's name.
void showLoseDlg(const std::string& caption);
