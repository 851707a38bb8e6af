#pragma once
#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

#include "cards/card.h"
#include "cards/card_renderer.h"
#include "cards/pile.h"
#include "cards/pile_factory.h"
#include "engine/card_table.h"
#include "engine/move.h"

// Rules of a test's own, plugged into the table's callback slots, which take
// plain functions: each slot calls whatever the test put in its std::function.
struct TableRules {
  static inline std::function<Move*(Card*)> clickMove;
  static inline std::function<Move*(Move*)> checkDrop;
  static inline std::function<Move*(Canvas&)> autoMove;
  static inline std::function<int()> isWon;
  static inline std::function<void(Canvas&, int)> announceEnd;

  static void install(CardTable& table) {
    reset();
    table.callbacks.clickMove = [](Card* c) { return clickMove ? clickMove(c) : nullptr; };
    table.callbacks.checkDrop = [](Move* m) { return checkDrop ? checkDrop(m) : nullptr; };
    table.callbacks.autoMove = [](Canvas& c) { return autoMove ? autoMove(c) : nullptr; };
    table.callbacks.isWon = [] { return isWon ? isWon() : 0; };
    table.callbacks.announceEnd = [](Canvas& c, int r) {
      if (announceEnd) announceEnd(c, r);
    };
  }
  static void reset() {
    clickMove = nullptr;
    checkDrop = nullptr;
    autoMove = nullptr;
    isWon = nullptr;
    announceEnd = nullptr;
  }
};

// Piles and cards laid out by hand on the table (the global one).
class HandLayout {
 public:
  // Drops every pile of the table and what refers to them.
  void clear() {
    table().reset();
    for (int i = 0; i < table().pileCount; ++i) delete table().piles[static_cast<size_t>(i)];
    table().piles.fill(nullptr);
    table().drawOrder.fill(nullptr);
    table().pileCount = 0;
  }
  Pile* add(char letter, int x, int y, int dragMode, int level = 0, int spread = 15) {
    Pile* p = makePile(letter, x, y);
    p->level = level;
    p->spread = spread;
    p->dragMode = static_cast<std::int16_t>(dragMode);
    p->display = ShowEmptyMark;
    table().addPile(p);
    return p;
  }
  Card* card(int rank, int suit, bool faceDown = false) {
    Card& c = cards_.emplace_back(rank, suit);
    c.faceDown = faceDown ? 1 : 0;
    return &c;
  }
  // Pushes the cards bottom first.
  void fill(Pile* p, std::initializer_list<Card*> list) {
    for (Card* c : list) p->push(c);
  }
  // Lays the table out and paints it from scratch.
  void finish() {
    table().computeOverlaps();
    table().redrawAll();
  }

 private:
  static CardTable& table() { return *cardTable; }
  std::deque<Card> cards_;
};

// A fresh table of two piles under the test rules, drawn: a column of the
// given kind holding the King of diamonds, Queen of spades and Jack of hearts,
// and a click-only foundation holding the Ace of clubs.
struct ColumnAndHome {
  Pile* column;
  Pile* home;
};
inline ColumnAndHome layColumnAndHome(HandLayout& layout, char kind, int columnX, int columnY, int homeX, int homeY) {
  layout.clear();
  Pile* column = layout.add(kind, columnX, columnY, DragRun);
  Pile* home = layout.add('P', homeX, homeY, ClickOnly);
  layout.fill(column, {layout.card(12, 1), layout.card(11, 3), layout.card(10, 2)});
  layout.fill(home, {layout.card(0, 0)});
  TableRules::install(*cardTable);
  layout.finish();
  return {column, home};
}

inline std::vector<Card*> contents(const Pile* p) { return {p->cards, p->cards + p->count}; }

// A point on the part of card i that shows: the centre of the top card, the
// uncovered strip of any card below it.
inline void visiblePoint(Pile* p, int i, int& x, int& y) {
  const int w = cardTable->cardWidth, h = cardTable->cardHeight;
  p->cardTopLeft(i, x, y);
  const bool top = i == p->count - 1;
  const int along = top ? (p->isHorizontal() ? w : h) / 2
                        : (p->isReversed() ? (p->isHorizontal() ? w : h) - p->spread / 2 : p->spread / 2);
  if (p->isHorizontal()) {
    x += along;
    y += h / 2;
  } else {
    x += w / 2;
    y += along;
  }
}
