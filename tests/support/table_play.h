#pragma once
#include <random>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/animator.h"
#include "engine/card_table.h"

// Plays a real table through its own press, drop and double-click entry
// points at the places its piles show their cards, as a player's mouse would.
namespace table_play {

struct Point {
  int x = 0, y = 0;
};

// A point on the card (or, with no card, on the pile's place), a little inside
// its visible corner so that a covered card is still hit.
inline Point pointOn(const Pile& p, int k, const CardTable& t) {
  int px = p.x, py = p.y;
  if (k >= 0 && k < p.count) {
    const_cast<Pile&>(p).cardPosition(p.cards[k], px, py);
    if (k < p.count - 1)
      return {px + 3 + (p.isHorizontal() ? 0 : t.cardWidth / 2), py + 3 + (p.isHorizontal() ? t.cardHeight / 2 : 0)};
  }
  return {px + t.cardWidth / 2, py + t.cardHeight / 2};
}

// Where the next card would lie on the pile.
inline Point dropPoint(const Pile& p, const CardTable& t) {
  int px = 0, py = 0;
  const_cast<Pile&>(p).cardTopLeft(p.count, px, py);
  return {px + t.cardWidth / 2, py + t.cardHeight / 2};
}

// Plays every queued flight to its end.
inline void settle(CardTable& t) {
  for (int i = 0; i < 20000 && t.animating; ++i) t.animator->tick(t.windowCanvas());
}

// One random action: a click or double-click on a card or pile, or a drag of
// a card (with what lies on it) to another pile; then the automatic moves
// and the end check, as the window does after a release.
inline void randomAction(CardTable& t, std::mt19937& random) {
  auto anyPile = [&]() -> Pile& { return *t.pile(static_cast<int>(random() % static_cast<unsigned>(t.pileCount))); };
  Pile& from = anyPile();
  const int k = from.count == 0 ? -1
                : random() % 3 != 0 ? from.count - 1
                                    : static_cast<int>(random() % static_cast<unsigned>(from.count));
  const Point a = pointOn(from, k, t);
  switch (random() % 6) {
    case 0: t.doubleClick(a.x, a.y); break;
    case 1:
      t.leftPress(a.x, a.y);
      t.drop(a.x, a.y);
      break;
    default: {
      t.leftPress(a.x, a.y);
      const Point b = dropPoint(anyPile(), t);
      int px = 0, py = 0;
      if (k >= 0) const_cast<Pile&>(from).cardTopLeft(k, px, py);
      // The drop point keeps the grab offset, so the lifted card lands on b.
      t.drop(b.x + (a.x - px) - t.cardWidth / 2, b.y + (a.y - py) - t.cardHeight / 2);
      break;
    }
  }
  t.touched = true;
  t.runAutoMove();
  settle(t);
  t.checkEnd(t.windowCanvas());
}

}  // namespace table_play
