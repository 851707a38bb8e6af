/*
 * Runs the card design dialog through its menu command and compares pixels to see whether a choice
 * reached the table. The answerer plays the user while the command blocks in the modal dialog,
 * moving the bar and then accepting or rejecting. The stock's area in the back buffer shows the
 * design in use, and a grab of the dialog shows its preview.
 */
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include "cards/card_renderer.h"
#include "cards/pile.h"
#include "dialog_fixture.h"
#include "dialogs/card_back_dlg.h"

namespace {

constexpr int Klondike = 20;

class CardBackDlgTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    selectGame(Klondike);
    createDialogs();
  }
  // The table picture where the stock's face-down cards lie.
  QImage stockPicture() const {
    // Reading the back buffer gives the table's picture even though the main window is never shown
    // in these tests.
    const Pile* stock = cardTable->pile(cardTable->stockPile);
    return cardTable->backBuffer.image().copy(stock->x, stock->y, cardTable->cardWidth, cardTable->cardHeight);
  }
  QImage preview() const { return CardBackDlg->grab().toImage().copy(CardBackDlg->previewRect()); }
};

TEST_F(CardBackDlgTest, OpensOnTheDesignInUseAndOkAppliesTheChoice) {
  EXPECT_EQ(CardBackDlg->windowTitle(), "Card Design");
  EXPECT_EQ(CardBackDlg->CardBar->minimum(), 55);
  EXPECT_EQ(CardBackDlg->CardBar->maximum(), 67);
  cardTable->backDesign = 60;
  CardBackDlg->CardBar->setValue(57);  // left there by an earlier showing closed without OK
  const QImage before = stockPicture();

  int shown = 0;
  ModalAnswerer answerer([&](QDialog*) {
    // The value is read before it is moved, so 60 proves that opening the dialog replaced the
    // leftover 57 with the table's design.
    shown = CardBackDlg->CardBar->value();
    CardBackDlg->CardBar->setValue(64);
    QTest::mouseClick(CardBackDlg->OKBtn, Qt::LeftButton);
  });
  form->DesignMItmClick();
  ASSERT_EQ(answerer.met.size(), 1u);
  EXPECT_EQ(shown, 60);
  EXPECT_EQ(cardTable->backDesign, 64);
  EXPECT_NE(stockPicture(), before);  // the table shows the new backs at once
}

TEST_F(CardBackDlgTest, ClosingWithoutOkKeepsTheDesign) {
  cardTable->backDesign = 58;
  const QImage before = stockPicture();
  ModalAnswerer answerer([](QDialog* d) {
    // Moving the bar alone must change neither the stored design nor the stock's picture; only OK
    // applies it.
    CardBackDlg->CardBar->setValue(66);
    d->reject();
  });
  form->DesignMItmClick();
  ASSERT_EQ(answerer.met.size(), 1u);
  EXPECT_EQ(cardTable->backDesign, 58);
  EXPECT_EQ(stockPicture(), before);
}

TEST_F(CardBackDlgTest, ThePreviewShowsEachOfTheThirteenDesigns) {
  CardBackDlg->show();
  QSet<QByteArray> seen;
  for (int design = 55; design <= 67; ++design) {
    CardBackDlg->CardBar->setValue(design);
    const QImage shot = preview();
    // Equal pictures collapse into one set entry, so a size of 13 means that all designs from 55
    // to 67 look different.
    seen.insert(QByteArray(reinterpret_cast<const char*>(shot.constBits()), shot.sizeInBytes()));
  }
  EXPECT_EQ(seen.size(), 13);
  // Going back to 55 must reproduce a picture already seen. Otherwise the 13 entries could differ
  // through something other than the design.
  CardBackDlg->CardBar->setValue(55);
  const QImage again = preview();
  EXPECT_TRUE(seen.contains(QByteArray(reinterpret_cast<const char*>(again.constBits()), again.sizeInBytes())));
  CardBackDlg->hide();
}

}  // namespace
