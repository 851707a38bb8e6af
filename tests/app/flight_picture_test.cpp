#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <vector>

#include "app/main_form.h"
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/animator.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/move.h"
#include "games/game_def.h"
#include "platform/application.h"
#include "support/main_window.h"

namespace {

// Cards flown onto every foundation of every game through the real window's
// timer: afterwards the table picture must be exactly what drawing the same
// piles afresh gives, with nothing left on the green outside the piles.
class FlightPictureTest : public MainWindowTest {
 protected:

  // One card onto each foundation, from the highest other pile that has one;
  // queued as one chain, played by the timer and kept in the history.
  bool flyOneCardToEachFoundation() {
    CardTable& t = *cardTable;
    Move* chain = nullptr;
    Move* last = nullptr;
    for (int f = t.foundationFirst; f >= 0 && f <= t.foundationLast; ++f) {
      Pile* source = nullptr;
      for (int i = t.pileCount - 1; i >= 0 && !source; --i) {
        Pile* p = t.pile(i);
        const bool foundation = i >= t.foundationFirst && i <= t.foundationLast;
        if (!foundation && !(p->display & Hidden) && p->plannedCount > 0) source = p;
      }
      if (!source) break;
      Move* step = newMove(MoveCards, source, t.pile(f), 1);
      step->cards[0] = source->popPlanned();
      t.pile(f)->pushPlanned(step->cards[0]);
      (last ? last->next : chain) = step;  // oldest step first, as the rules build them
      last = step;
    }
    if (!chain) return false;
    EXPECT_TRUE(t.history->push(t.animator->enqueueChain(form->windowCanvas(), chain)));
    for (int i = 0; i < 5000 && t.animating; ++i) form->TimerTimer();
    EXPECT_FALSE(t.animating);
    return true;
  }

  // Where drawing may leave something other than green: the piles, their
  // count labels and the score.
  static std::vector<TRect> drawnAreas() {
    const CardTable& t = *cardTable;
    std::vector<TRect> areas{t.scoreRect};
    for (int i = 0; i < t.pileCount; ++i) {
      Pile* p = t.pile(i);
      if (p->display & Hidden) continue;
      p->updateBounds();
      TRect r;
      p->getBounds(r);
      areas.push_back(r);
      if (p->display & ShowCount) areas.push_back(p->labelRect);
    }
    return areas;
  }
  static int strayPixels(const QImage& picture, TRect& first) {
    const std::vector<TRect> areas = drawnAreas();
    int stray = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if ((picture.pixel(x, y) & 0xFFFFFF) == TableGreen) continue;
        bool inside = false;
        for (const TRect& a : areas) inside = inside || (x >= a.left && x < a.right && y >= a.top && y < a.bottom);
        if (inside) continue;
        if (stray++ == 0) first = {x, y, x + 1, y + 1};
      }
    }
    return stray;
  }
  static int differingPixels(const QImage& a, const QImage& b, TRect& first) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y) && n++ == 0) first = {x, y, x + 1, y + 1};
    return n;
  }
  void expectOnlyPilesDrawn(const char* when) {
    TRect first{};
    EXPECT_EQ(strayPixels(cardTable->backBuffer.image(), first), 0)
        << when << ": first stray pixel at " << first.left << "," << first.top;
  }

};

TEST_F(FlightPictureTest, FlownCardsLeaveThePictureAsAFreshDrawingOfThePiles) {
  for (int game = 0; game < GameCount; ++game) {
    if (game == GapsGame) continue;  // no foundations: its range names the stock of redeals
    form->GameMenuItems[static_cast<size_t>(game)]->trigger();
    SCOPED_TRACE(cardTable->gameName);
    if (!flyOneCardToEachFoundation()) continue;

    const QImage flown = cardTable->backBuffer.image().copy();
    cardTable->redrawAll();
    TRect first{};
    EXPECT_EQ(differingPixels(flown, cardTable->backBuffer.image(), first), 0)
        << "the flights left a different picture, first at " << first.left << "," << first.top;
    expectOnlyPilesDrawn("after the flights");

    form->UndoMItmClick();
    expectOnlyPilesDrawn("after Undo");
  }
}

}  // namespace
