#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/move.h"
#include "platform/headless_window.h"
#include "platform/window.h"

namespace drops_b_test {

enum Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };
inline constexpr int Ace = 0, Two = 1, Three = 2, Four = 3, Five = 4, Six = 5, Seven = 6, Eight = 7, Nine = 8,
                     Ten = 9, Jack = 10, Queen = 11, King = 12;

using DropFn = Move* (*)(Move*);

struct CardSpec {
  int rank;
  int suit;
  bool faceDown = false;
};

struct PileCards {
  int pile;
  std::vector<CardSpec> cards;  // bottom first
};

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

// Everything a drop may change: every pile's cards with their faces and
// counters, and the score.
struct TableState {
  struct PileState {
    std::vector<Card*> cards;
    std::vector<int> faceDown;
    int passes = 0;
    bool operator==(const PileState&) const = default;
  };
  std::vector<PileState> piles;
  int score = 0;
  bool operator==(const TableState&) const = default;
};

// A selected game on a table of its own with hand-made cards on its piles;
// drags are made, carried out and undone the way the table does it.
class DropTable : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!emptyCard) {
      emptyCard = new Card(EmptyCardRank, EmptyCardRank);
      ownEmptyCard = true;
    }
    setMainWindow(&window);
    table = std::make_unique<CardTable>(1, 64);
    cardTable = table.get();
  }
  void TearDown() override {
    cardTable = nullptr;
    table.reset();
    setMainWindow(nullptr);
    if (ownEmptyCard) {
      delete emptyCard;
      emptyCard = nullptr;
    }
  }

  // The game with every pile empty, idle and its counter at 0.
  void select(int game) {
    ASSERT_TRUE(table->selectGame(game)) << game;
    table->history->clear();
    for (int i = 0; i < table->pileCount; ++i) {
      Pile* p = table->pile(i);
      while (p->count > 0) p->pop();
      p->busy = 0;
      p->passes = 0;
    }
    table->score = 0;
  }
  Pile* pile(int index) { return table->pile(index); }

  Card* card(CardSpec want) {
    Card& c = cards.emplace_back(want.rank, want.suit);
    c.faceDown = want.faceDown ? 1 : 0;
    return &c;
  }
  // Lays cards on a pile, bottom first; gives the last one.
  Card* lay(int index, const std::vector<CardSpec>& bottomFirst) {
    Card* last = nullptr;
    for (const CardSpec& want : bottomFirst) pile(index)->push(last = card(want));
    return last;
  }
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
  // Lifts the top n cards off a pile into a drag aimed at target, as the table does.
  Move* lift(int source, int n, int target) {
    Move* move = newMove(MoveCards, pile(source), pile(target), n);
    EXPECT_EQ(pile(source)->popArray(move->cards.data(), n), n);
    return move;
  }
  // The cards laid on the source (the grabbed one first) and lifted again.
  Move* drag(int source, const std::vector<CardSpec>& grabbedFirst, int target) {
    lay(source, grabbedFirst);
    return lift(source, static_cast<int>(grabbedFirst.size()), target);
  }
  Move* turnOverRequest(int index, Card* c) {
    Move* move = newMove(FlipCard, pile(index), nullptr, 1);
    move->cards[0] = c;
    return move;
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
    for (Move* step = chain; step; step = step->next)
      if ((step->kind == MoveCards || step->kind == MoveUnder) && step->target)
        step->target->pushArray(step->cards.data(), step->count);
    ASSERT_TRUE(table->history->push(chain));
  }
  // A granted turn-over: the table turns the card and records the chain.
  void carryOutTurnOver(Move* chain, Card* turned) {
    turned->faceDown = 0;
    ASSERT_TRUE(table->history->push(chain));
  }

  // One undo must give back `before`, one redo the table as it is now.
  void expectOneUndo(const TableState& before) {
    const TableState after = state();
    table->undo();
    EXPECT_EQ(state(), before) << "one undo does not restore the table";
    table->redo();
    EXPECT_EQ(state(), after) << "one redo does not repeat the drop";
  }

  TableState state() const {
    TableState s;
    for (int i = 0; i < table->pileCount; ++i) {
      const Pile* p = table->pile(i);
      TableState::PileState ps;
      for (int k = 0; k < p->count; ++k) {
        ps.cards.push_back(p->cards[k]);
        ps.faceDown.push_back(p->cards[k]->faceDown);
      }
      ps.passes = p->passes;
      s.piles.push_back(ps);
    }
    s.score = table->score;
    return s;
  }
  std::vector<Card*> contents(int index) const {
    const Pile* p = table->pile(index);
    return {p->cards, p->cards + p->count};
  }
  static std::vector<MoveKind> kinds(const Move* chain) {
    std::vector<MoveKind> k;
    for (; chain; chain = chain->next) k.push_back(chain->kind);
    return k;
  }
  // The piles the chain's MoveCards records lay cards on, head first.
  static std::vector<int> targets(const Move* chain) {
    std::vector<int> t;
    for (; chain; chain = chain->next)
      if (chain->kind == MoveCards && chain->target) t.push_back(chain->target->index);
    return t;
  }

  HeadlessWindow window{640, 521};
  std::unique_ptr<CardTable> table;
  std::deque<Card> cards;
  bool ownEmptyCard = false;
};

}  // namespace drops_b_test
