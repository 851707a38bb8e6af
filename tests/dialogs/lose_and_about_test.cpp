#include <QLabel>
#include <QPushButton>
#include <QTest>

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
    caption = d->windowTitle();
    QTest::mouseClick(LoseDlg->OKBtn, Qt::LeftButton);
  });
  int boxes = 0;
  app::setMessageHandler([&](const app::MessageRequest&) { ++boxes;
    return app::IdOk; });
  announceGeneric(form->windowCanvas(), DealLost);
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
    EXPECT_NE(AboutBox->RJokeImg->isVisible(), AboutBox->BJokeImg->isVisible());
    d->accept();
  });
  for (bool red : {true, false, true}) {
    form->AboutMItmClick();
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
    ModalAnswerer answerer;
    (form.get()->*c.command)();
    ASSERT_EQ(answerer.met.size(), 1u) << c.dialog->objectName().toStdString();
    EXPECT_EQ(answerer.met[0], c.dialog);
    EXPECT_FALSE(c.dialog->isVisible());
  }
}

}  // namespace
