#pragma once
#include <gtest/gtest.h>

#include <deque>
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

namespace click_test {

enum Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };
inline constexpr int Ace = 0, Two = 1, Three = 2, Four = 3, Five = 4, Six = 5, Seven = 6, Eight = 7, Nine = 8,
                     Ten = 9, Jack = 10, Queen = 11, King = 12;

struct CardSpec {
  int rank;
  int suit;
  bool faceDown = false;
};

// Everything a click may change: every pile's cards with their faces and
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

// A selected game on a table of its own, with hand-made cards laid on its
// piles, and undo and redo replayed from a chain's kinds, counts and piles
// the way the history does it.
class ClickTable : public ::testing::Test {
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

  void select(int game) { ASSERT_TRUE(table->selectGame(game)) << game; }
  Pile* pile(int index) { return table->pile(index); }

  Card* card(CardSpec want) {
    Card& c = cards.emplace_back(want.rank, want.suit);
    c.faceDown = want.faceDown ? 1 : 0;
    return &c;
  }
  // Lays cards on a pile, bottom first; returns the last one.
  Card* lay(int index, std::initializer_list<CardSpec> wanted) {
    Card* last = nullptr;
    for (const CardSpec& want : wanted) pile(index)->push(last = card(want));
    return last;
  }
  // n cards of one suit counting up from rank `from`, bottom first.
  void layRun(int index, int suit, int from, int n) {
    for (int k = 0; k < n; ++k) pile(index)->push(card({(from + k) % 13, suit}));
  }
  Card* top(int index) { return pile(index)->count > 0 ? pile(index)->cards[pile(index)->count - 1] : nullptr; }
  // What a press on an empty pile with an empty mark hands the click rule.
  Card* emptyOf(int index) {
    emptyCard->pileIndex = index;
    return emptyCard;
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

  static std::vector<MoveKind> kinds(const Move* chain) {
    std::vector<MoveKind> k;
    for (; chain; chain = chain->next) k.push_back(chain->kind);
    return k;
  }

  void undoChain(Move* chain) {
    for (Move* m = chain; m; m = m->next) {
      switch (m->kind) {
        case MoveCards:
          m->target->popArray(m->cards.data(), m->count);
          m->source->pushArray(m->cards.data(), m->count);
          break;
        case MoveUnder:
          m->source->push(m->target->removeBottom());
          break;
        case FlipCard:
          m->cards[0]->faceDown ^= 1;
          break;
        case PileCountUp:
          --m->source->passes;
          break;
        case PileCountReset:
          m->source->passes = 1;
          break;
        case ScoreUp:
          --table->score;
          break;
      }
    }
  }

  void redoChain(Move* chain) {
    std::vector<Move*> steps;
    for (Move* m = chain; m; m = m->next) steps.push_back(m);
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
      Move* m = *it;
      switch (m->kind) {
        case MoveCards:
          m->source->popArray(m->cards.data(), m->count);
          m->target->pushArray(m->cards.data(), m->count);
          break;
        case MoveUnder:
          m->target->insertBottom(m->source->pop());
          break;
        case FlipCard:
          m->cards[0]->faceDown ^= 1;
          break;
        case PileCountUp:
          ++m->source->passes;
          break;
        case PileCountReset:
          m->source->passes = 0;
          break;
        case ScoreUp:
          ++table->score;
          break;
      }
    }
  }

  // The chain must take the table back to `before` and forward again to
  // where the rule left it.
  void expectUndoRedo(Move* chain, const TableState& before) {
    const TableState after = state();
    undoChain(chain);
    EXPECT_EQ(state(), before) << "undo does not restore the table";
    redoChain(chain);
    EXPECT_EQ(state(), after) << "redo does not repeat the click";
  }

  // The same through the table's own history: one undo, then one redo.
  void expectTableUndoRedo(ChainPtr chain, const TableState& before) {
    const TableState after = state();
    ASSERT_TRUE(table->history->push(chain.release()));
    table->undo();
    EXPECT_EQ(state(), before) << "one undo does not restore the table";
    table->redo();
    EXPECT_EQ(state(), after) << "one redo does not repeat the click";
  }

  HeadlessWindow window{640, 521};
  std::unique_ptr<CardTable> table;
  std::deque<Card> cards;
  bool ownEmptyCard = false;
};

}  // namespace click_test
