#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "persist/stats_store.h"
#include "platform/application.h"
#include "platform/headless_window.h"
#include "platform/window.h"

namespace end_test {

enum Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };
inline constexpr int Ace = 0, Two = 1, Three = 2, Four = 3, Five = 4, Six = 5, Seven = 6, Eight = 7, Nine = 8,
                     Ten = 9, Jack = 10, Queen = 11, King = 12;

struct CardSpec {
  int rank;
  int suit;
  bool faceDown = false;
};

// A selected game on a headless window, every pile emptied so a test can lay
// out the position it needs by hand; message boxes are answered and kept.
class EndTable : public ::testing::Test {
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
    statsStore = &stats;
    app::setMessageHandler([this](const app::MessageRequest& r) {
      said.push_back(r);
      return static_cast<int>(app::IdOk);
    });
  }
  void TearDown() override {
    app::setMessageHandler(nullptr);
    statsStore = nullptr;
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

  void select(int game) {
    ASSERT_TRUE(table->selectGame(game)) << game;
    for (int i = 0; i < table->pileCount; ++i) {
      Pile* p = table->pile(i);
      while (p->count > 0) p->pop();
      p->busy = 0;
    }
    table->endAnnounced = false;
    table->score = 0;
  }
  Pile* pile(int index) { return table->pile(index); }

  Card* card(CardSpec want) {
    Card& c = cards.emplace_back(want.rank, want.suit);
    c.faceDown = want.faceDown ? 1 : 0;
    return &c;
  }
  void lay(int index, std::initializer_list<CardSpec> bottomFirst) {
    for (const CardSpec& want : bottomFirst) pile(index)->push(card(want));
  }
  // n cards of one suit from rank `from`, going up (step 1) or down (step -1).
  void layRun(int index, int suit, int from, int n, int step = 1) {
    for (int k = 0; k < n; ++k) pile(index)->push(card({from + step * k, suit}));
  }
  // Ace to King of suit (i - first) mod 4 on each pile of first..last.
  void fillSuits(int first, int last) {
    for (int i = first; i <= last; ++i) layRun(i, (i - first) % 4, Ace, 13);
  }
  // Any n cards; for piles whose contents only count.
  void layAny(int index, int n) {
    for (int k = 0; k < n; ++k) pile(index)->push(card({k % 13, k / 13 % 4}));
  }

  HeadlessWindow window{640, 521};
  std::unique_ptr<CardTable> table;
  StatsStore stats;
  std::deque<Card> cards;
  std::vector<app::MessageRequest> said;
  bool ownEmptyCard = false;
  bool ownGapCard = false;
};

}  // namespace end_test
