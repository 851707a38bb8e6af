#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <memory>
#include <random>
#include <set>

#include "app/main_form.h"
#include "app/table_view.h"
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "games/game_def.h"
#include "platform/application.h"
#include "support/main_window.h"

namespace {

// Random play through real mouse events and commands on every game: nothing
// may crash, and no card may be lost, doubled or misplaced on the way.
class MonkeyTest : public MainWindowTest {
 protected:

  QWidget* view() const { return form->tableView(); }

  void settle() {
    for (int i = 0; i < 5000 && cardTable->animating; ++i) form->TimerTimer();
    ASSERT_FALSE(cardTable->animating) << "flights never ended";
  }

  // Every real card on the table once, where its pile says it is.
  std::multiset<const Card*> cardsOnTable() {
    std::multiset<const Card*> seen;
    for (int i = 0; i < cardTable->pileCount; ++i) {
      const Pile* p = cardTable->pile(i);
      EXPECT_EQ(p->busy, 0) << "pile " << i;
      for (int k = 0; k < p->count; ++k) {
        const Card* c = p->cards[k];
        if (c->suit == GapCardRank) continue;
        EXPECT_EQ(c->pileIndex, i);
        EXPECT_EQ(c->indexInPile, k);
        seen.insert(c);
      }
    }
    return seen;
  }

  // Mostly a point on a card (the top one more often), sometimes anywhere.
  QPoint somewhere(std::mt19937& random) {
    if (random() % 8 == 0)
      return {static_cast<int>(random() % static_cast<unsigned>(view()->width())),
              static_cast<int>(random() % static_cast<unsigned>(view()->height()))};
    Pile* p = cardTable->pile(static_cast<int>(random() % static_cast<unsigned>(cardTable->pileCount)));
    int px = p->x, py = p->y;
    if (p->count > 0) {
      const int k = random() % 2 ? p->count - 1 : static_cast<int>(random() % static_cast<unsigned>(p->count));
      p->cardPosition(p->cards[k], px, py);
      if (k < p->count - 1) return {px + 3 + (p->isHorizontal() ? 0 : cardTable->cardWidth / 2),
                                    py + 3 + (p->isHorizontal() ? cardTable->cardHeight / 2 : 0)};
    }
    return {px + cardTable->cardWidth / 2, py + cardTable->cardHeight / 2};
  }

  void act(std::mt19937& random) {
    auto point = [&] { return somewhere(random); };
    const QPoint a = point();
    switch (random() % 10) {
      case 0: case 1: case 2:  // a click
        QTest::mouseClick(view(), Qt::LeftButton, {}, a);
        break;
      case 3: case 4: case 5: {  // a drag
        const QPoint b = point();
        QTest::mousePress(view(), Qt::LeftButton, {}, a);
        QTest::mouseMove(view(), (a + b) / 2);
        QTest::mouseMove(view(), b);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, b);
        break;
      }
      case 6:  // a double-click, as the window system delivers it
        QTest::mousePress(view(), Qt::LeftButton, {}, a);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, a);
        QTest::mouseDClick(view(), Qt::LeftButton, {}, a);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, a);
        break;
      case 7:  // undo with the right button, now and then
        if (random() % 3) break;
        QTest::mouseClick(view(), Qt::RightButton, {}, a);
        break;
      case 8:
        form->RedoMItmClick();
        break;
      default:
        if (random() % 4 == 0) {  // the window resized, cards may be flying
          form->setBounds(0, 0, 320 + static_cast<int>(random() % 900), 260 + static_cast<int>(random() % 700));
          QCoreApplication::processEvents();
        } else {  // a look at a covered card
          QTest::mouseClick(view(), Qt::RightButton, Qt::ShiftModifier, a);
        }
        break;
    }
  }

};

TEST_F(MonkeyTest, RandomPlayKeepsEveryCardInItsPlace) {
  int moves = 0;
  for (int game = 0; game < GameCount; ++game) {
    SCOPED_TRACE(testing::Message() << "game " << game);
    form->GameMenuItems[static_cast<size_t>(game)]->trigger();
    ASSERT_EQ(cardTable->gameIndex, game);
    const std::multiset<const Card*> dealt = cardsOnTable();
    std::set<const Card*> distinct(dealt.begin(), dealt.end());
    ASSERT_EQ(distinct.size(), dealt.size());
    std::mt19937 random(static_cast<unsigned>(1000 + game));
    for (int step = 0; step < 400; ++step) {
      act(random);
      if (cardTable->animating && random() % 4 == 0) {  // resized while a card is in the air
        form->TimerTimer();
        form->setBounds(0, 0, 400 + static_cast<int>(random() % 800), 300 + static_cast<int>(random() % 600));
        QCoreApplication::processEvents();
      }
      settle();
      ASSERT_EQ(cardTable->drag, nullptr);
      ASSERT_EQ(cardsOnTable(), dealt) << "after step " << step;
    }
    moves += cardTable->history->undoCount;
    while (cardTable->history->undoCount > 0 && !cardTable->endAnnounced) {
      form->UndoMItmClick();
      settle();
    }
    if (!cardTable->endAnnounced) {
      EXPECT_EQ(cardsOnTable(), dealt);
    }
  }
  EXPECT_GT(moves, 400);  // the random play did play
}

}  // namespace
