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

// A point where a press finds the card (the empty pile's mark when k is -1 or
// the pile is empty), searched over the card's place; the centre when none.
inline Point pointOn(const Pile& p, int k, const CardTable& t) {
  Pile& pile = const_cast<Pile&>(p);
  int left = p.x, top = p.y;
  if (k >= 0 && k < p.count) pile.cardTopLeft(k, left, top);
  const Card* want = k >= 0 && k < p.count ? p.cards[k] : nullptr;
  for (int dy = 2; dy < t.cardHeight; dy += 3)
    for (int dx = 2; dx < t.cardWidth; dx += 3) {
      const Card* c = t.cardAt(left + dx, top + dy);
      if (c && (want ? c == want : c->pileIndex == p.index && c->rank >= EmptyCardRank)) return {left + dx, top + dy};
    }
  return {left + t.cardWidth / 2, top + t.cardHeight / 2};
}

// A point where a drop finds the pile, near where its next card would lie.
inline Point dropPoint(const Pile& p, const CardTable& t) {
  Pile& pile = const_cast<Pile&>(p);
  int px = 0, py = 0;
  pile.cardTopLeft(p.count, px, py);
  for (int dy = t.cardHeight / 2; dy > -t.cardHeight; dy -= 3)
    for (int dx = t.cardWidth / 2; dx > -t.cardWidth / 2; dx -= 3)
      if (t.pileAt(px + dx, py + dy, 0) == &p) return {px + dx, py + dy};
  return {px + t.cardWidth / 2, py + t.cardHeight / 2};
}

// Plays every queued flight to its end.
inline void settle(CardTable& t) {
  for (int i = 0; i < 20000 && t.animating; ++i) t.animator->tick(t.windowCanvas());
}

// Presses on the card k of `from` and releases so that the table's drop test
// finds `target`.
inline void dragOnto(CardTable& t, Pile& from, int k, const Pile& target) {
  const Point a = pointOn(from, k, t);
  int px = 0, py = 0;
  if (k >= 0 && k < from.count) from.cardTopLeft(k, px, py);
  const int lifted = from.dragMode & DragTop ? 1 : from.count - k;
  t.leftPress(a.x, a.y);
  const Point b = dropPoint(target, t);
  // The drop looks at the first lifted card, or the last one of a pile that
  // fans towards smaller coordinates, with the grab offset kept.
  int x = b.x + (a.x - px) - t.cardWidth / 2, y = b.y + (a.y - py) - t.cardHeight / 2;
  if (from.isReversed() && lifted > 1) {
    if (from.isHorizontal()) x -= (lifted - 1) * from.spread;
    else y -= (lifted - 1) * from.spread;
  }
  t.drop(x, y);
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
    default: dragOnto(t, from, k, anyPile()); break;
  }
  t.touched = true;
  t.runAutoMove();
  settle(t);
  t.checkEnd(t.windowCanvas());
}

}  // namespace table_play
