#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTest>
#include <QTextDocumentFragment>
#include <memory>

#include "app/main_form.h"
#include "app/table_view.h"
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "games/game_def.h"
#include "platform/application.h"
#include "support/main_window.h"

namespace {

QString pageText(const std::string& keyword) {
  QFile file(QStringLiteral(":/help/%1.html").arg(QString::fromStdString(keyword)));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QTextDocumentFragment::fromHtml(QString::fromUtf8(file.readAll())).toPlainText().simplified();
}

// What a help page tells the player to do with the mouse to a card.
enum class Mouse { Click, DoubleClick, ClickFaceDown };

struct Claim {
  int game;
  const char* says;  // the page's words
  int pile;          // the pile whose top card they are about
  Mouse mouse;
  int stockClicks = 0;  // played first, to bring cards where the words are about
};

// The game's own click rule, counted on its way.
ClickMoveFn gameClick = nullptr;
int clicksOnPile = 0, watchedPile = -1;
Move* countedClick(Card* card) {
  if (card && card->pileIndex == watchedPile) ++clicksOnPile;
  return gameClick(card);
}

// Each page's words about a card, against what the real window does with
// that action on that game's pile: the click rule runs for a click or a
// double-click the page names, and a face-down card turns up where the page
// says a click turns it. Where a single press picks the card up, the page
// may only say double-click.
class HelpMouseTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    form->AutoMoveMItm->trigger();  // off: nothing moves by itself in between
  }
  QPoint topCardCentre(int index) const {
    Pile* p = cardTable->pile(index);
    int x = 0, y = 0;
    p->cardTopLeft(p->count - 1, x, y);
    return {x + cardTable->cardWidth / 2, y + cardTable->cardHeight / 2};
  }
};

TEST_F(HelpMouseTest, EveryPageNamesTheMouseActionThatPlaysTheCard) {
  const Claim claims[] = {
      {0, "Drag it there, or double-click it", 6, Mouse::DoubleClick, 5},
      {1, "Double-click a card to send it to its foundation", 5, Mouse::DoubleClick},
      {3, "Double-click a card to send it home", 0, Mouse::DoubleClick},
      {4, "Double-click a card to send it home", 4, Mouse::DoubleClick},
      {7, "Double-click a card in the square to move it to the first cell that takes it", 2, Mouse::DoubleClick},
      {8, "Click a face-down top card to turn it up", 2, Mouse::ClickFaceDown},
      {11, "Click the face-down top card of the reserve to turn it up", 2, Mouse::ClickFaceDown},
      {15, "Click a card to move it into the first gap that takes it", 2, Mouse::Click},
      {16, "Click the top card of a column to play it onto the waste pile", 2, Mouse::Click},
      {17, "Double-click a card to send it to a foundation", 8, Mouse::DoubleClick},
      {18, "Double-click the top card of a pile to discard it", 2, Mouse::DoubleClick},
      {20, "Click a face-down top card to turn it up", 2, Mouse::ClickFaceDown},
      {25, "Click one card to select it, then click the second card of the pair", 24, Mouse::Click},
      {26, "Double-click a card to play it onto a building pile", 9, Mouse::DoubleClick},
      {29, "Click a face-down top card to turn it up", 2, Mouse::ClickFaceDown},
      {31, "Double-click a card to move it to a column that takes it", 0, Mouse::DoubleClick},
      {32, "Click a face-down top card to turn it up", 1, Mouse::ClickFaceDown},
      {34, "Click a face-down top card to turn it up", 1, Mouse::ClickFaceDown},
      {35, "Click a face-down top card to turn it up", 2, Mouse::ClickFaceDown},
      {36, "Click a face-down top card to turn it up", 2, Mouse::ClickFaceDown},
      {37, "Click a face-down top card to turn it up", 2, Mouse::ClickFaceDown},
      {41, "double-click it or drag it onto a foundation", 2, Mouse::DoubleClick},
  };
  QWidget* view = form->tableView();
  for (const Claim& c : claims) {
    form->GameMenuItems[static_cast<size_t>(c.game)]->trigger();
    SCOPED_TRACE(testing::Message() << cardTable->gameName << ": \"" << c.says << "\"");
    EXPECT_TRUE(pageText(cardTable->helpKeyword).contains(QString::fromUtf8(c.says))) << "the page does not say so";
    for (int k = 0; k < c.stockClicks; ++k) QTest::mouseClick(view, Qt::LeftButton, {}, topCardCentre(0));
    Pile* p = cardTable->pile(c.pile);
    if (p->count == 0) p->push(cardTable->pile(cardTable->stockPile)->pop());  // Flip-Flop's tableau starts empty
    ASSERT_GT(p->count, 0);
    Card* top = p->cards[p->count - 1];
    gameClick = cardTable->callbacks.clickMove;
    cardTable->callbacks.clickMove = countedClick;
    watchedPile = c.pile;
    clicksOnPile = 0;
    const QPoint at = topCardCentre(c.pile);

    switch (c.mouse) {
      case Mouse::ClickFaceDown:
        top->faceDown = 1;
        cardTable->redrawAll();
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
        EXPECT_FALSE(top->faceDown) << "the click did not turn the card up";
        break;
      case Mouse::Click:
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
        EXPECT_EQ(clicksOnPile, 1) << "a click does not play the card";
        break;
      case Mouse::DoubleClick:
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
        EXPECT_EQ(clicksOnPile, 0) << "a single click plays the card too: the page could say click";
        QTest::mouseDClick(view, Qt::LeftButton, {}, at);
        QTest::mouseRelease(view, Qt::LeftButton, {}, at);
        EXPECT_EQ(clicksOnPile, 1) << "a double-click does not play the card";
        break;
    }
    cardTable->callbacks.clickMove = gameClick;
  }
}

}  // namespace
