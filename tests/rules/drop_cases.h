#pragma once
#include <vector>

#include "support/hand_table.h"

namespace drop_cases {

using namespace hand;

// One drop on a hand-laid table: `lifted` cards off `source` onto `target`
// (0 lifted: a turn-over request for the source's top card). An empty
// `chain` means the drop is refused.
struct DropCase {
  const char* what;
  std::vector<PileCards> piles;
  int source, lifted, target;
  std::vector<MoveKind> chain;
  std::vector<PileCards> after = {};  // piles as they stand once the chain is carried out
  int stockPasses = 0;
  int busyPile = -1;
  int stockPassesAfter = -1;  // checked when not -1
};

using DropFn = Move* (*)(Move*);

// A selected game on a headless table; each case is laid out by hand, lifted
// the way the drag lifts cards, carried out the way the drop carries an
// accepted chain out, and then undone and redone through the history.
class DropCaseTable : public HandTable {
 protected:
  void select(int game) { selectEmpty(game); }
  std::vector<CardSpec> contents(int index) {
    std::vector<CardSpec> out;
    for (int k = 0; k < pile(index)->count; ++k) {
      const Card* c = pile(index)->cards[k];
      out.push_back({c->rank, c->suit, c->faceDown != 0});
    }
    return out;
  }

  // n cards lifted for a drag, or for none a turn-over request for the top card.
  Move* lift(int source, int n, int target) {
    return n == 0 ? turnOverRequest(source, top(source)) : HandTable::lift(source, n, target);
  }

  // What the table does with an accepted chain.
  static void carryOut(Move* chain, Card* turned) {
    HandTable::carryOut(chain);
    if (turned) turned->faceDown = 0;
  }

  void run(int game, DropFn rule, const std::vector<DropCase>& cases) {
    for (const DropCase& c : cases) {
      SCOPED_TRACE(c.what);
      select(game);
      for (const PileCards& p : c.piles) lay(p.pile, p.cards);
      if (table->stockPile >= 0) pile(table->stockPile)->passes = c.stockPasses;
      if (c.busyPile >= 0) pile(c.busyPile)->busy = 1;
      const TableState before = state();
      Move* move = lift(c.source, c.lifted, c.target);
      Card* turned = c.lifted == 0 ? move->cards[0] : nullptr;
      Move* chain = rule(move);
      if (c.chain.empty()) {
        EXPECT_EQ(chain, nullptr) << "accepted";
        if (chain) {
          freeChain(chain);
          continue;
        }
        if (c.lifted > 0) move->source->pushArray(move->cards.data(), move->count);
        freeChain(move);
        EXPECT_EQ(state(), before) << "a refusal changed the table";
        continue;
      }
      ASSERT_NE(chain, nullptr) << "refused";
      EXPECT_EQ(kinds(chain), c.chain);
      carryOut(chain, turned);
      for (const PileCards& p : c.after) EXPECT_EQ(contents(p.pile), p.cards) << "pile " << p.pile;
      if (c.stockPassesAfter != -1) {
        EXPECT_EQ(pile(table->stockPile)->passes, c.stockPassesAfter);
      }
      const TableState after = state();
      ASSERT_TRUE(table->history->push(chain));
      table->undo();
      EXPECT_EQ(state(), before) << "one undo does not take the whole drop back";
      table->redo();
      EXPECT_EQ(state(), after) << "one redo does not repeat the whole drop";
    }
  }
};

}  // namespace drop_cases
