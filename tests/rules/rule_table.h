#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <memory>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"

namespace rule_test {

enum Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };
inline constexpr int Ace = 0, Jack = 10, Queen = 11, King = 12;

struct CardSpec {
  int rank;
  int suit;
  bool faceDown = false;
};

// A card table of its own for rule tests, with hand-made cards the fixture
// owns, and drags made the way the table makes them: the run popped off its
// pile, the uppermost lifted card first.
class RuleTable : public ::testing::Test {
 protected:
  void SetUp() override {
    table = std::make_unique<CardTable>(1, 64);
    cardTable = table.get();
  }
  void TearDown() override {
    cardTable = nullptr;
    table.reset();
  }

  // Selects a game with every pile empty and idle, also when it is already
  // the current game.
  void select(int game) {
    ASSERT_TRUE(table->selectGame(game)) << game;
    for (int i = 0; i < table->pileCount; ++i) {
      Pile* p = table->pile(i);
      while (p->count > 0) p->pop();
      p->busy = 0;
    }
    table->score = 0;
  }
  Pile* pile(int index) { return table->pile(index); }

  Card* card(CardSpec want) {
    Card& c = cards.emplace_back(want.rank, want.suit);
    c.faceDown = want.faceDown ? 1 : 0;
    return &c;
  }
  // Lays cards on a pile, bottom first.
  void lay(int index, std::initializer_list<CardSpec> wanted) {
    for (const CardSpec& want : wanted) pile(index)->push(card(want));
  }
  // Lifts the top n cards off a pile into a drag aimed at target.
  Move* lift(int source, int n, int target) {
    Move* move = newMove(MoveCards, pile(source), pile(target), n);
    EXPECT_EQ(pile(source)->popArray(move->cards.data(), n), n);
    return move;
  }
  // A run lifted from a pile of its own, so its cards can be anything.
  Move* drag(int source, std::initializer_list<CardSpec> bottomFirst, int target) {
    lay(source, bottomFirst);
    return lift(source, static_cast<int>(bottomFirst.size()), target);
  }
  Move* turnOverRequest(int index, Card* c) {
    Move* move = newMove(FlipCard, pile(index), nullptr, 1);
    move->cards[0] = c;
    return move;
  }

  std::unique_ptr<CardTable> table;
  std::deque<Card> cards;
};

}  // namespace rule_test
