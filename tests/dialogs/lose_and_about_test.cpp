/*
 * Checks that menu commands and a lost deal open the right modal dialog, whether the dialogs exist
 * beforehand or are made on demand. A loss is reported through the global function pointer
 * showLossDialog, which points to a message box when no dialogs exist. Tests therefore count
 * message boxes as well as dialogs, and whoever changes the pointer or the creation hook has to
 * put it back.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "dialog_fixture.h"
#include "dialogs/about_box.h"
#include "dialogs/all_scr_dlg.h"
#include "dialogs/card_back_dlg.h"
#include "dialogs/lose_dlg.h"
#include "dialogs/one_scr_dlg.h"
#include "dialogs/who_are_you_dlg.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "rules/end_of_game.h"

namespace {

constexpr int Golf = 16;

using LoseAndAboutTest = DialogsTest;

TEST_F(LoseAndAboutTest, ALossIsToldInTheLossDialogCaptionedWithTheGame) {
  selectGame(Golf);
  createDialogs();
  EXPECT_EQ(LoseDlg->Label1->text(), "You lose.");
  EXPECT_EQ(LoseDlg->OKBtn->text(), "Darn");
  EXPECT_TRUE(LoseDlg->OKBtn->isDefault());
  QString caption;
  ModalAnswerer answerer([&](QDialog* d) {
    // The caption is read while the dialog is up, since it is set for the game being reported and
    // not when the dialogs are created.
    caption = d->windowTitle();
    QTest::mouseClick(LoseDlg->OKBtn, Qt::LeftButton);
  });
  int boxes = 0;
  // The handler stands in for real message boxes, which would block the test, and counts them;
  // zero later proves that the loss went to the dialog instead.
  app::setMessageHandler([&](const app::MessageRequest&) { ++boxes;
    return app::IdOk; });
  announceGeneric(form->windowCanvas(), DealLost);
  // The handler refers to the local counter, so it must be removed before that goes out of scope.
  app::setMessageHandler(nullptr);
  ASSERT_EQ(answerer.met.size(), 1u);
  EXPECT_EQ(answerer.met[0], LoseDlg);
  EXPECT_EQ(caption, "Golf");
  EXPECT_EQ(LoseDlg->result(), QDialog::Accepted);
  EXPECT_EQ(boxes, 0);

  dialogs.reset();  // without the dialogs the report falls back to a message box
  EXPECT_EQ(showLossDialog, &showLossMessageBox);
}

TEST_F(LoseAndAboutTest, TheAboutBoxAlternatesItsJokersStartingWithTheRedOne) {
  createDialogs();
  EXPECT_EQ(AboutBox->windowTitle(), "About Solvane");
  EXPECT_EQ(AboutBox->ProductName->text(), "Solvane - Version 2.1");
  EXPECT_EQ(AboutBox->Label1->text(), "Playing other card games is futile;");
  EXPECT_EQ(AboutBox->Label2->text(), "they will be assimilated.");
  ASSERT_FALSE(AboutBox->ProgramIcon->pixmap().isNull());
  ModalAnswerer answerer([](QDialog* d) {
    // Exactly one joker may show while the box is open; two equal visibilities would mean both or
    // neither.
    EXPECT_NE(AboutBox->RJokeImg->isVisible(), AboutBox->BJokeImg->isVisible());
    d->accept();
  });
  // Three openings are needed: the third shows that the red joker comes back, not merely that the
  // first opening differs from later ones.
  for (bool red : {true, false, true}) {
    form->AboutMItmClick();
    // By now the box is closed, and a child of a closed window is never visible. isHidden still
    // tells which image was explicitly hidden.
    EXPECT_EQ(!AboutBox->RJokeImg->isHidden(), red);
    EXPECT_EQ(!AboutBox->BJokeImg->isHidden(), !red);
  }
  EXPECT_EQ(answerer.met.size(), 3u);
}

TEST_F(LoseAndAboutTest, MenuCommandsOpenTheirDialogsModally) {
  createDialogs();
  struct Case {
    void (TSolvaneForm::*command)();
    QDialog* dialog;
  };
  const Case cases[] = {
      {&TSolvaneForm::ThisStatsMItmClick, OneScrDlg}, {&TSolvaneForm::AllStatsMItmClick, AllScrDlg},
      {&TSolvaneForm::DesignMItmClick, CardBackDlg},  {&TSolvaneForm::SetNameMItmClick, WhoAreYouDlg},
      {&TSolvaneForm::AboutMItmClick, AboutBox},
  };
  for (const Case& c : cases) {
    // A fresh answerer for each case starts with an empty record, so the size check covers this
    // command alone. Its default answer rejects the dialog.
    ModalAnswerer answerer;
    (form.get()->*c.command)();
    ASSERT_EQ(answerer.met.size(), 1u) << c.dialog->objectName().toStdString();
    EXPECT_EQ(answerer.met[0], c.dialog);
    EXPECT_FALSE(c.dialog->isVisible());
  }
}

// The program makes the dialogs only when one is first wanted: every command
// and a lost deal must find its dialog made, and all six come with the first.
TEST_F(LoseAndAboutTest, DialogsAreMadeWhenTheFirstIsWanted) {
  selectGame(Golf);
  using Open = std::function<void()>;
  struct Case {
    const char* what;
    Open open;
    std::function<QDialog*()> dialog;  // the global, read once it may be made
  };
  const Case cases[] = {
      {"This Game", [this] { form->ThisStatsMItmClick(); }, [] { return static_cast<QDialog*>(OneScrDlg); }},
      {"All Games", [this] { form->AllStatsMItmClick(); }, [] { return static_cast<QDialog*>(AllScrDlg); }},
      {"Card Design", [this] { form->DesignMItmClick(); }, [] { return static_cast<QDialog*>(CardBackDlg); }},
      {"Player's Name", [this] { form->SetNameMItmClick(); }, [] { return static_cast<QDialog*>(WhoAreYouDlg); }},
      {"About", [this] { form->AboutMItmClick(); }, [] { return static_cast<QDialog*>(AboutBox); }},
      {"a lost deal", [this] { announceGeneric(form->windowCanvas(), DealLost); },
       [] { return static_cast<QDialog*>(LoseDlg); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.reset();
    // The hook may be called again once the dialogs exist, and must then keep them: a second set
    // would destroy the one whose dialog is in use.
    form->makeDialogs = [this] {
      if (!dialogs) createDialogs();
    };
    // This comes after the reset, because destroying a dialog set leaves the pointer at the
    // message box.
    showLossDialog = &TSolvaneForm::showLossMakingDialogs;
    // The global must be null before the command runs, or the case would not show that the command
    // made the dialog.
    ASSERT_EQ(c.dialog(), nullptr);
    int boxes = 0;
    app::setMessageHandler([&](const app::MessageRequest&) {
      ++boxes;
      return int(app::IdOk);
    });
    ModalAnswerer answerer;
    c.open();
    app::setMessageHandler(nullptr);
    ASSERT_EQ(answerer.met.size(), 1u);
    EXPECT_EQ(answerer.met[0], c.dialog());
    EXPECT_EQ(boxes, 0);
    EXPECT_TRUE(AboutBox && WhoAreYouDlg && CardBackDlg && OneScrDlg && AllScrDlg && LoseDlg);
  }
  // The hook and the loss pointer go back to their idle state here. The pointer is global and
  // outlives this test, so a later one would otherwise report its loss through this test's route.
  form->makeDialogs = nullptr;
  dialogs.reset();
  showLossDialog = &showLossMessageBox;
}

}  // namespace
