#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/move.h"
#include "platform/headless_window.h"
#include "platform/window.h"

namespace drop_cases {

enum Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };
inline constexpr int Ace = 0, Two = 1, Three = 2, Four = 3, Five = 4, Six = 5, Seven = 6, Eight = 7, Nine = 8, Ten = 9,
                     Jack = 10, Queen = 11, King = 12;

struct CardSpec {
  int rank;
  int suit;
  bool faceDown = false;
  bool operator==(const CardSpec&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const CardSpec& c) {
  return os << c.rank << "/" << c.suit << (c.faceDown ? "v" : "");
}

struct PileCards {
  int pile;
  std::vector<CardSpec> cards;  // bottom first
};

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
class DropCaseTable : public ::testing::Test {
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

  // The game with every pile empty and idle and a clean history.
  void select(int game) {
    ASSERT_TRUE(table->selectGame(game)) << game;
    for (int i = 0; i < table->pileCount; ++i) pile(i)->resetForDeal();
    table->history->clear();
    table->score = 0;
  }
  Pile* pile(int index) { return table->pile(index); }

  void lay(int index, const std::vector<CardSpec>& wanted) {
    for (const CardSpec& want : wanted) {
      Card& c = cards.emplace_back(want.rank, want.suit);
      c.faceDown = want.faceDown ? 1 : 0;
      pile(index)->push(&c);
    }
  }
  std::vector<CardSpec> contents(int index) {
    std::vector<CardSpec> out;
    for (int k = 0; k < pile(index)->count; ++k) {
      const Card* c = pile(index)->cards[k];
      out.push_back({c->rank, c->suit, c->faceDown != 0});
    }
    return out;
  }

  struct TableState {
    std::vector<std::vector<Card*>> cards;
    std::vector<std::vector<int>> faces;
    std::vector<int> passes;
    int score = 0;
    bool operator==(const TableState&) const = default;
  };
  TableState state() {
    TableState s;
    for (int i = 0; i < table->pileCount; ++i) {
      const Pile* p = pile(i);
      s.cards.emplace_back(p->cards, p->cards + p->count);
      std::vector<int> faces;
      for (int k = 0; k < p->count; ++k) faces.push_back(p->cards[k]->faceDown);
      s.faces.push_back(faces);
      s.passes.push_back(p->passes);
    }
    s.score = table->score;
    return s;
  }

  static std::vector<MoveKind> kinds(const Move* chain) {
    std::vector<MoveKind> k;
    for (; chain; chain = chain->next) k.push_back(chain->kind);
    return k;
  }

  Move* lift(int source, int n, int target) {
    if (n == 0) {
      Move* request = newMove(FlipCard, pile(source), nullptr, 1);
      request->cards[0] = pile(source)->cards[pile(source)->count - 1];
      return request;
    }
    Move* move = newMove(MoveCards, pile(source), pile(target), n);
    EXPECT_EQ(pile(source)->popArray(move->cards.data(), n), n);
    return move;
  }

  // What the table does with an accepted chain.
  static void carryOut(Move* chain, Card* turned) {
    for (Move* step = chain; step; step = step->next)
      if ((step->kind == MoveCards || step->kind == MoveUnder) && step->target)
        step->target->pushArray(step->cards.data(), step->count);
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

  HeadlessWindow window{640, 521};
  std::unique_ptr<CardTable> table;
  std::deque<Card> cards;
  bool ownEmptyCard = false;
};

}  // namespace drop_cases
