#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "cards/card.h"
#include "cards/card_renderer.h"
#include "cards/pile_factory.h"
#include "cards/pile_kinds.h"
#include "engine/card_table.h"
#include "platform/bitmap.h"

// A 640 x 521 card table with 71 x 96 cards, and a supply of distinct cards.
class PileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    table = std::make_unique<CardTable>(1, 64);
    cardTable = table.get();
    if (!emptyCard) {
      ownEmpty = std::make_unique<Card>(EmptyCardRank, EmptyCardRank);
      emptyCard = ownEmpty.get();
    }
    table->cardWidth = 71;
    table->cardHeight = 96;
    table->tableWidth = 640;
    table->tableHeight = 521;
  }
  void TearDown() override {
    table.reset();
    cardTable = nullptr;
    if (ownEmpty) emptyCard = nullptr;
  }

  // A new, empty card table, for a test that loops over kinds.
  void freshTable() {
    table.reset();
    SetUp();
  }

  Card* card(int i) {
    while (supply.size() <= static_cast<size_t>(i)) {
      const int n = static_cast<int>(supply.size());
      supply.emplace_back(n % 13, n / 13 % 4);
    }
    return &supply[static_cast<size_t>(i)];
  }
  void fill(Pile& pile, int n) {
    for (int i = 0; i < n; ++i) pile.push(card(i));
  }
  // A pile of the kind the letter names, owned by the test.
  std::unique_ptr<Pile> make(char letter, int x, int y, int cards, int step) {
    std::unique_ptr<Pile> pile(makePile(letter, x, y));
    pile->spread = step;
    fill(*pile, cards);
    pile->updateBounds();
    return pile;
  }
  // A pile entered into the table (which owns it), for drawing.
  Pile* place(char letter, int x, int y, int cards, int step, int level = 0) {
    Pile* pile = make(letter, x, y, cards, step).release();
    pile->level = level;
    table->addPile(pile);
    return pile;
  }
  // Prepares the faces and paints the table green.
  Canvas& tableCanvas() {
    table->renderer->prepare(table->cardWidth, table->cardHeight, table->backDesign);
    Canvas& canvas = table->backBuffer.canvas();
    paint(canvas, {0, 0, canvas.width(), canvas.height()}, TableGreen);
    return canvas;
  }
  static void paint(Canvas& canvas, const TRect& r, TColor colour) {
    canvas.brushColor = colour;
    canvas.fillRect(r);
  }
  bool green(int px, int py) const { return table->backBuffer.canvas().pixel(px, py) == TableGreen; }

  std::unique_ptr<CardTable> table;
  std::unique_ptr<Card> ownEmpty;
  std::deque<Card> supply;
};
