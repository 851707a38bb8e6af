#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "support/hand_table.h"

namespace drops_b_test {

using namespace hand;

using DropFn = Move* (*)(Move*);

// One drag offered to a rule: the table as laid out, the run lifted off the
// source (the grabbed card first, then the cards above it), and what must
// come of it.
struct DropCase {
  const char* what;
  std::vector<PileCards> layout;
  int source;
  std::vector<CardSpec> lifted;
  int target;
  bool legal;
  int score = 0;  // the score after an accepted drop
};

// A selected game on a table of its own with hand-made cards on its piles;
// drags are made, carried out and undone the way the table does it.
class DropTable : public HandTable {
 protected:
  void select(int game) { selectEmpty(game); }
  // One card on each pile of first..last that holds none, so that it is no free space.
  void fillEmpty(int first, int last, std::initializer_list<int> except = {}) {
    for (int i = first; i <= last; ++i) {
      bool skip = pile(i)->count > 0;
      for (int e : except) skip = skip || e == i;
      if (!skip) lay(i, {{Queen, Clubs}});
    }
  }
  // A King-to-Ace run, King at the bottom: all of `suit`, or with the odd
  // ranks of `oddSuit` instead.
  static std::vector<CardSpec> kingToAce(int suit, int oddSuit = -1) {
    std::vector<CardSpec> run;
    for (int r = King; r >= Ace; --r) run.push_back({r, oddSuit >= 0 && r % 2 == 1 ? oddSuit : suit});
    return run;
  }

  // Offers a drag; a refusal must have changed nothing, and the cards go
  // back onto their pile as the table puts them back.
  ChainPtr offer(DropFn rule, Move* move) {
    const TableState before = state();
    Move* chain = rule(move);
    if (!chain) {
      EXPECT_EQ(state(), before) << "a refused drop changed the table";
      if (move->target) move->source->pushArray(move->cards.data(), move->count);
      freeChain(move);
    }
    return ChainPtr(chain);
  }

  // Each case on a freshly emptied table of the game, made ready by `prepare`.
  void runCases(int game, DropFn rule, const std::vector<DropCase>& cases,
                const std::function<void()>& prepare = {}) {
    for (const DropCase& c : cases) {
      select(game);
      if (prepare) prepare();
      for (const PileCards& p : c.layout) lay(p.pile, p.cards);
      ChainPtr chain = offer(rule, drag(c.source, c.lifted, c.target));
      EXPECT_EQ(chain != nullptr, c.legal) << c.what;
      if (chain) {
        EXPECT_EQ(table->score, c.score) << c.what;
      }
    }
  }

  // Carries an accepted drop out as the table does, from the head, and
  // records it as one undo step.
  void carryOut(Move* chain) {
    HandTable::carryOut(chain);
    ASSERT_TRUE(table->history->push(chain));
  }
  // A granted turn-over: the table turns the card and records the chain.
  void carryOutTurnOver(Move* chain, Card* turned) {
    turned->faceDown = 0;
    ASSERT_TRUE(table->history->push(chain));
  }

  std::vector<Card*> contents(int index) const {
    const Pile* p = table->pile(index);
    return {p->cards, p->cards + p->count};
  }
  // The piles the chain's MoveCards records lay cards on, head first.
  static std::vector<int> targets(const Move* chain) {
    std::vector<int> t;
    for (; chain; chain = chain->next)
      if (chain->kind == MoveCards && chain->target) t.push_back(chain->target->index);
    return t;
  }
};

}  // namespace drops_b_test
