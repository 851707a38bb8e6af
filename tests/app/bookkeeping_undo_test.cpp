#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/table_view.h"
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "platform/application.h"
#include "support/table_text.h"
#include "support/main_window.h"

namespace {

constexpr int AccordionGame = 0, InterregnumGame = 19;

// Every pile's cards with their faces, and the score.
std::string tableAndScore() { return tableText() + " score " + std::to_string(cardTable->score); }

// The two ways a card is played: dropped where it goes, or double-clicked.
struct Gesture {
  const char* how;
  bool drag;
};
constexpr Gesture gestures[] = {{"dragged", true}, {"double-clicked", false}};

// A game's own piles in the real window, laid by hand from the cards of its
// deal; what is not asked for goes to the stock, face down.
class BookkeepingUndoTest : public MainWindowTest {
 protected:

  void start(int game) {
    form->GameMenuItems[static_cast<size_t>(game)]->trigger();
    for (int i = 0; i < cardTable->pileCount; ++i)
      while (Card* c = cardTable->pile(i)->pop()) pool.push_back(c);
  }
  Card* take(int rank, int suit) {
    for (auto it = pool.begin(); it != pool.end(); ++it) {
      if ((*it)->rank != rank || (*it)->suit != suit) continue;
      Card* c = *it;
      pool.erase(it);
      c->faceDown = 0;
      return c;
    }
    ADD_FAILURE() << "no card " << rank << "/" << suit << " left";
    return nullptr;
  }
  void lay(int pile, int rank, int suit) {
    if (Card* c = take(rank, suit)) cardTable->pile(pile)->push(c);
  }
  void finish() {
    for (Card* c : pool) {
      c->faceDown = 1;
      cardTable->pile(cardTable->stockPile)->push(c);
    }
    pool.clear();
    cardTable->computeOverlaps();
    cardTable->redrawAll();
    form->flushPaint();
  }

  QPoint centreOf(int pile) const {
    Pile* p = cardTable->pile(pile);
    int x = 0, y = 0;
    p->cardTopLeft(p->count > 0 ? p->count - 1 : 0, x, y);
    return {x + cardTable->cardWidth / 2, y + cardTable->cardHeight / 2};
  }
  void dragTopCard(int from, int to) {
    QWidget* view = form->tableView();
    const QPoint a = centreOf(from), b = centreOf(to);
    QTest::mousePress(view, Qt::LeftButton, {}, a);
    QTest::mouseMove(view, (a + b) / 2);
    QTest::mouseMove(view, b);
    QTest::mouseRelease(view, Qt::LeftButton, {}, b);
  }
  void doubleClick(int pile) {
    QWidget* view = form->tableView();
    const QPoint at = centreOf(pile);
    QTest::mousePress(view, Qt::LeftButton, {}, at);
    QTest::mouseRelease(view, Qt::LeftButton, {}, at);
    QTest::mouseDClick(view, Qt::LeftButton, {}, at);
    QTest::mouseRelease(view, Qt::LeftButton, {}, at);
  }
  void clickEmptyTable() { QTest::mouseClick(form->tableView(), Qt::LeftButton, {}, QPoint(630, 470)); }

  // One Undo gives back the table as it was before the action, a click
  // after it changes nothing, and one Redo repeats the whole action.
  void expectOneUndoStep(const std::string& before, const std::string& after) {
    const int entries = cardTable->history->undoCount;
    form->findItem("UndoMItm")->trigger();
    EXPECT_EQ(tableAndScore(), before) << "one undo does not take back the whole action";
    clickEmptyTable();
    EXPECT_EQ(tableAndScore(), before) << "a click after the undo did something";
    form->findItem("RedoMItm")->trigger();
    EXPECT_EQ(tableAndScore(), after);
    EXPECT_EQ(cardTable->history->undoCount, entries);
  }

  std::vector<Card*> pool;
};

// Interregnum: foundation 9 belongs to indicator 1 and holds 11 cards from
// the rank above the indicator's; the twelfth lies on tableau pile 17.
TEST_F(BookkeepingUndoTest, InterregnumTwelfthCardAndItsIndicatorAreOneUndoStep) {
  for (const Gesture& c : gestures) {
    SCOPED_TRACE(c.how);
    start(InterregnumGame);
    lay(1, 4, 0);                                                       // indicator: Five of clubs
    for (int k = 0; k < 11; ++k) lay(9, (5 + k) % 13, k % 4);           // Six .. Three
    lay(17, 3, 2);                                                      // the Four of hearts
    finish();
    const std::string before = tableAndScore();

    if (c.drag) dragTopCard(17, 9);
    else doubleClick(17);
    const Pile* foundation = cardTable->pile(9);
    ASSERT_EQ(foundation->count, 13);
    EXPECT_EQ(foundation->cards[12]->rank, 4);
    EXPECT_TRUE(foundation->cards[12]->faceDown);
    EXPECT_EQ(cardTable->pile(1)->count, 0);
    EXPECT_EQ(cardTable->score, 2);
    expectOneUndoStep(before, tableAndScore());
  }
}

// Accordion: the card at row position 5 covers its match three places left;
// the gap it leaves brings the row one place right and the newest card of
// the left pile back into the first position.
TEST_F(BookkeepingUndoTest, AccordionMatchAndTheRowClosingUpAreOneUndoStep) {
  for (const Gesture& c : gestures) {
    SCOPED_TRACE(c.how);
    start(AccordionGame);
    lay(1, 12, 3);  // the left pile
    lay(2, 9, 0);
    lay(3, 1, 1);
    lay(4, 6, 2);
    lay(5, 9, 3);   // a Ten, like the Ten of position 2
    finish();
    const std::string before = tableAndScore();

    if (c.drag) dragTopCard(5, 2);
    else doubleClick(5);
    EXPECT_EQ(cardTable->pile(7)->count, 1) << "the covered Ten was not discarded";
    EXPECT_EQ(cardTable->pile(1)->count, 0) << "the row did not close up";
    ASSERT_EQ(cardTable->pile(5)->count, 1);
    EXPECT_EQ(cardTable->pile(5)->cards[0]->rank, 6);
    expectOneUndoStep(before, tableAndScore());
  }
}

}  // namespace
