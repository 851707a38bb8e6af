#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <memory>

#include "app/main_form.h"
#include "app/table_view.h"
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "platform/application.h"
#include "support/main_window.h"

namespace {

constexpr int AccordionGame = 0, Stock = 0, Trail = 1;

// Accordion's cards that left the row trail to the left of its first place;
// clicked through the whole stock in the real window, the trail must stay on
// the table, show every card where a press finds it, and leave the picture
// as a fresh drawing of the piles.
class AccordionTrailTest : public MainWindowTest {
 protected:
  void clickStock() {
    const Pile* stock = cardTable->pile(Stock);
    QTest::mouseClick(form->tableView(), Qt::LeftButton, {},
                      QPoint(stock->x + cardTable->cardWidth / 2, stock->y + cardTable->cardHeight / 2));
  }
};

TEST_F(AccordionTrailTest, TheTrailStaysOnTheTableAndIsSqueezedOnlyWhenItMustBe) {
  for (const QSize size : {QSize(640, 521), QSize(900, 700), QSize(400, 341)}) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    form->setBounds(0, 0, size.width(), size.height());
    form->GameMenuItems[AccordionGame]->trigger();
    form->NewMItmClick();
    Pile* trail = cardTable->pile(Trail);
    const int w = cardTable->cardWidth, h = cardTable->cardHeight;
    while (cardTable->pile(Stock)->count > 0) {
      clickStock();
      const int n = trail->count;
      SCOPED_TRACE(testing::Message() << n << " cards on the trail");
      const bool fits = trail->x - (n - 1) * trail->spread >= 0;
      int previous = -1;
      for (int i = 0; i < n; ++i) {
        int x = 0, y = 0;
        trail->cardTopLeft(i, x, y);
        EXPECT_GE(x, 0) << "card " << i << " off the left edge";
        if (fits) {
          EXPECT_EQ(x, trail->x - (n - i - 1) * trail->spread) << "card " << i << " moved although all fit";
        }
        EXPECT_GE(x, previous) << "card " << i << " lies left of the card below it";
        // A press on the strip of a card that shows finds that card.
        int strip = 0, unused = 0;
        if (i + 1 < n) trail->cardTopLeft(i + 1, strip, unused);
        else strip = x + w;
        if (strip - x >= 2) {
          EXPECT_EQ(cardTable->cardAt(x + (strip - x) / 2, y + h / 2), trail->cards[i]) << "card " << i;
        }
        previous = x;
      }
      if (n > 0) {
        int x = 0, y = 0;
        trail->cardTopLeft(n - 1, x, y);
        EXPECT_EQ(x, trail->x) << "the newest card left the trail's place";
      }
      const QImage shown = cardTable->backBuffer.image().copy();
      cardTable->redrawAll();
      EXPECT_EQ(shown, cardTable->backBuffer.image()) << "the picture differs from a fresh drawing";
    }
    EXPECT_GT(trail->count, 10);
  }
}

}  // namespace
