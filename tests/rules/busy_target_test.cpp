#include <gtest/gtest.h>

#include <random>

#include "games/game_def.h"
#include "support/hand_table.h"

namespace {

// Cards in the air to or from a pile keep drops off it: its visible and
// planned contents differ until they land, and a card dropped now would be
// missing from the plan the automatic moves work from. For every game's drop
// rule, on real deals: a single-card drop the rule takes onto an idle pile is
// refused while that pile is busy, and the refusal changes nothing.
class BusyTargetTest : public hand::HandTable {
 protected:
  // Offers the top card of `from` to the game's rule through the table, as a
  // drag aimed at `to`; a refused drag goes back where it came from.
  Move* offer(int from, int to) {
    Move* drag = lift(from, 1, to);
    Move* chain = table->callCheckDrop(drag);
    if (!chain) {
      pile(from)->pushArray(drag->cards.data(), 1);
      freeChain(drag);
    }
    return chain;
  }

  // Looks through the deal for a drop the rule takes; every candidate is
  // offered with its target busy first. False when the deal has none.
  bool checkedAnAcceptedDrop() {
    for (int from = 0; from < table->pileCount; ++from) {
      const Pile* source = pile(from);
      if (source->count == 0 || source->cards[source->count - 1]->faceDown) continue;
      for (int to = 0; to < table->pileCount; ++to) {
        if (to == from) continue;
        SCOPED_TRACE(testing::Message() << "pile " << from << " onto pile " << to);
        const hand::TableState before = state();
        pile(to)->busy = 1;
        Move* refused = offer(from, to);
        pile(to)->busy = 0;
        EXPECT_EQ(refused, nullptr) << "taken while its target is busy";
        EXPECT_EQ(state(), before);
        if (refused) {
          freeChain(refused);
          return true;
        }
        if (Move* accepted = offer(from, to)) {
          carryOut(accepted);
          freeChain(accepted);
          return true;
        }
      }
    }
    return false;
  }
};

TEST_F(BusyTargetTest, EveryDropRuleRefusesAPileWhoseCardsAreInTheAir) {
  for (int game = 0; game < GameCount; ++game) {
    if (!gameCallbacks[game].checkDrop) continue;
    select(game);
    SCOPED_TRACE(table->gameName);
    bool checked = false;
    std::mt19937 random(static_cast<unsigned>(game));
    for (unsigned seed = 1; seed <= 40 && !checked; ++seed) {
      dealSeeded(seed);
      checked = checkedAnAcceptedDrop();
      // Some deals leave no drop at first (Accordion's cards all wait in the
      // stock): clicks on top cards move the game on.
      for (int click = 0; click < 40 && !checked; ++click) {
        const Pile* p = pile(static_cast<int>(random() % static_cast<unsigned>(table->pileCount)));
        if (p->count == 0) continue;
        freeChain(table->callClickMove(p->cards[p->count - 1]));
        checked = checkedAnAcceptedDrop();
      }
    }
    EXPECT_TRUE(checked) << "no deal offered a drop the rule takes";
  }
}

}  // namespace
