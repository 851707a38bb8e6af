#include "dialogs/dialog_set.h"

#include "dialogs/about_box.h"
#include "dialogs/all_scr_dlg.h"
#include "dialogs/card_back_dlg.h"
#include "dialogs/lose_dlg.h"
#include "dialogs/one_scr_dlg.h"
#include "dialogs/who_are_you_dlg.h"
#include "rules/end_of_game.h"

DialogSet::DialogSet(QWidget* owner) {
  // The name and all-games dialogs read the statistics and the game table as
  // they are created, so the main window must exist first.
  AboutBox = about_ = new TAboutBox(owner);
  WhoAreYouDlg = whoAreYou_ = new TWhoAreYouDlg(owner);
  CardBackDlg = cardBack_ = new TCardBackDlg(owner);
  OneScrDlg = oneScr_ = new TOneScrDlg(owner);
  AllScrDlg = allScr_ = new TAllScrDlg(owner);
  LoseDlg = lose_ = new TLoseDlg(owner);
  showLossDialog = &showLoseDlg;
}

DialogSet::~DialogSet() {
  if (showLossDialog == &showLoseDlg) showLossDialog = &showLossMessageBox;
  // A dialog already gone with its owner window is skipped.
  delete lose_.data();
  delete allScr_.data();
  delete oneScr_.data();
  delete cardBack_.data();
  delete whoAreYou_.data();
  delete about_.data();
}

void showLoseDlg(const std::string& caption) {
  if (!LoseDlg) {
    showLossMessageBox(caption);
    return;
  }
  LoseDlg->setWindowTitle(QString::fromStdString(caption));
  LoseDlg->exec();
}
