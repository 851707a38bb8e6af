#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <ostream>
#include <vector>

#include "cards/card.h"
#include "cards/deck.h"
#include "cards/pile.h"
#include "cards/random.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/move.h"
#include "platform/headless_window.h"
#include "platform/window.h"

// A real game on a table of its own, with cards laid by hand: what the rule
// tests share.
namespace hand {

enum Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };
inline constexpr int Ace = 0, Two = 1, Three = 2, Four = 3, Five = 4, Six = 5, Seven = 6, Eight = 7, Nine = 8,
                     Ten = 9, Jack = 10, Queen = 11, King = 12;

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

// Everything a rule may change: every pile's cards with their faces and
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

class HandTable : public ::testing::Test {
 protected:
  void SetUp() override {
    setMainWindow(&window);
    if (!emptyCard) {
      emptyCard = new Card(EmptyCardRank, EmptyCardRank);
      ownEmptyCard = true;
    }
    if (!gapCard) {
      gapCard = new Card(GapCardRank, GapCardRank);
      ownGapCard = true;
    }
    table = std::make_unique<CardTable>(1, 64);
    cardTable = table.get();
  }
  void TearDown() override {
    cardTable = nullptr;
    table.reset();
    if (ownGapCard) {
      delete gapCard;
      gapCard = nullptr;
    }
    if (ownEmptyCard) {
      delete emptyCard;
      emptyCard = nullptr;
    }
    setMainWindow(nullptr);
  }

  void select(int game) { ASSERT_TRUE(table->selectGame(game)) << game; }
  // The game with every pile empty and idle, its counters at 0, a clean
  // history and no score, also when it is already the current game.
  void selectEmpty(int game) {
    select(game);
    for (int i = 0; i < table->pileCount; ++i) pile(i)->resetForDeal();
    table->history->clear();
    table->endAnnounced = false;
    table->score = 0;
  }
  // Nothing drawn: hand-laid end games are searched, never looked at.
  void muteDrawing() {
    for (Bitmap* b : {&table->backBuffer, &table->rowStrip, &table->columnStrip, &table->columnScratch, &table->rowScratch})
      b->canvas().muted = true;
  }
  Pile* pile(int index) const { return table->pile(index); }
  Card* top(int index) const { return pile(index)->count > 0 ? pile(index)->cards[pile(index)->count - 1] : nullptr; }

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
  // n cards of one suit from rank `from`, going up (step 1) or down (step -1), wrapping.
  void layRun(int index, int suit, int from, int n, int step = 1) {
    for (int k = 0; k < n; ++k) pile(index)->push(card({((from + step * k) % 13 + 13) % 13, suit}));
  }
  // What a press on an empty pile with an empty mark hands a rule.
  Card* emptyOf(int index) {
    emptyCard->pileIndex = index;
    return emptyCard;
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
  // What the table does with an accepted drop: the cards of its records
  // onto their targets, from the head.
  static void carryOut(Move* chain) {
    for (Move* step = chain; step; step = step->next)
      if ((step->kind == MoveCards || step->kind == MoveUnder) && step->target)
        step->target->pushArray(step->cards.data(), step->count);
  }

  // The deck back in pack order (the table's decks start from a clock-seeded
  // order), shuffled from the seed and dealt: the same deal on every run.
  void dealSeeded(unsigned seed) {
    Deck& deck = *table->deck;
    std::vector<Card*> pack;
    for (int i = 0; i < deck.size(); ++i) pack.push_back(deck.entry(i));
    std::stable_sort(pack.begin(), pack.end(),
                     [](const Card* a, const Card* b) { return a->rank * 4 + a->suit < b->rank * 4 + b->suit; });
    for (int i = 0; i < deck.size(); ++i) deck.entry(i) = pack[static_cast<size_t>(i)];
    seedRandom(seed);
    deck.shuffle();
    table->newDeal();
  }
  int cardsOnTable() const {
    int n = 0;
    for (int i = 0; i < table->pileCount; ++i) n += pile(i)->count;
    return n;
  }

  TableState state() const {
    TableState s;
    for (int i = 0; i < table->pileCount; ++i) {
      const Pile* p = pile(i);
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

  // The chain on the table's history: one undo must give back `before`, one
  // redo the table as it is now.
  void expectTableUndoRedo(ChainPtr chain, const TableState& before) {
    ASSERT_TRUE(table->history->push(chain.release()));
    expectOneUndo(before);
  }
  void expectOneUndo(const TableState& before) {
    const TableState after = state();
    table->undo();
    EXPECT_EQ(state(), before) << "one undo does not restore the table";
    table->redo();
    EXPECT_EQ(state(), after) << "one redo does not repeat the change";
  }

  HeadlessWindow window{640, 521};
  std::unique_ptr<CardTable> table;
  std::deque<Card> cards;
  bool ownEmptyCard = false;
  bool ownGapCard = false;
};

}  // namespace hand
