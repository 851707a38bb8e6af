#pragma once
// How the search's own table is pressed, dragged and released: the steps the
// listing and the replay share, each made the way the window would make it.
#include <cstddef>
#include <cstring>
#include <typeinfo>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/pile.h"
#include "cards/pile_kinds.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "engine/solver/position_moves.h"

namespace table_actions {

inline bool pressable(const Pile& p) { return !(p.display & Hidden); }
inline bool isClickPile(const Pile& p) { return (p.dragMode & ClickOnly) || !(p.dragMode & (DragTop | DragRun)); }

// Whether a squared stack, which shows only its top card to the mouse:
// learnt once for each kind of pile, as the kinds are few and the piles many.
class StackKinds {
 public:
  bool showsOnlyTop(const Pile& p) {
    const std::type_info* kind = &typeid(p);
    for (const auto& [known, stack] : kinds_)
      if (known == kind) return stack;
    const bool stack = dynamic_cast<const StackPile*>(&p) != nullptr;
    kinds_.push_back({kind, stack});
    return stack;
  }

 private:
  std::vector<std::pair<const std::type_info*, bool>> kinds_;
};

// The card a press acts on: the pile's card, or the empty pile's mark.
Card* cardOf(CardTable& t, const PlayerAction& a);

// The step an offer is made with. The rules refuse most offers a listing
// makes, and a refused step is kept for the next offer rather than freed.
class OfferStep {
 public:
  OfferStep() = default;
  OfferStep(const OfferStep&) = delete;
  OfferStep& operator=(const OfferStep&) = delete;
  ~OfferStep() { freeChain(spare_); }

  Move* make(MoveKind kind, Pile* source, int count) {
    if (!spare_) return newMove(kind, source, nullptr, count);
    Move* m = spare_;
    spare_ = nullptr;
    freeChain(m->next);
    m->next = nullptr;
    reset(m, kind, source, count);
    m->cards.assign(static_cast<size_t>(count > 0 ? count : 0), nullptr);
    return m;
  }

 private:
  // Every field but the cards as newMove sets it; `next` is freed already.
  static void reset(Move* m, MoveKind kind, Pile* source, int count) {
    const Move fresh;
    m->kind = kind;
    m->horizontal = fresh.horizontal;
    m->count = count;
    m->image = fresh.image;
    m->extent = fresh.extent;
    m->prevX = m->prevY = m->x = m->y = m->grabX = m->grabY = m->stepX = m->stepY = 0;
    m->restoreA = m->restoreB = Band{};
    m->source = source;
    m->target = nullptr;
    m->reversed = m->older = nullptr;
  }

 public:
  // The same lift offered again: the step as make left it, with its cards.
  // The cards stay where they lie: a refused offer that changed them is
  // caught by holdsCards.
  static void renew(Move* m, Pile* source, Pile* target) {
    if (m->next) {
      freeChain(m->next);
      m->next = nullptr;
    }
    reset(m, MoveCards, source, m->count);
    m->target = target;
  }
  void refused(Move* m) {
    if (spare_) freeChain(m);
    else spare_ = m;
  }

 private:
  Move* spare_ = nullptr;
};

// What a press on a face-down card does before anything is lifted.
Move* offerFlip(CardTable& t, Pile& p, Card& card, OfferStep& step);

// The cards of a drop the rules took land where its steps take them.
void landDrop(Move* chain);

// Whether the step still holds the cards lifted, as a refused offer leaves it.
inline bool holdsCards(const Move& m, const std::vector<Card*>& lifted) {
  const std::size_t n = lifted.size();
  if (m.cards.size() != n) return false;
  Card* const* held = m.cards.data();
  Card* const* was = lifted.data();
  // Most lifts are a card or two, where a call to compare costs more than the comparison.
  if (n > 4) return std::memcmp(held, was, n * sizeof(Card*)) == 0;
  for (std::size_t k = 0; k < n; ++k)
    if (held[k] != was[k]) return false;
  return true;
}

inline int liftCount(const Pile& source, int k) { return (source.dragMode & DragTop) ? 1 : source.count - k; }

// Whether a press on card k of an idle pressable pile could lift it.
inline bool liftable(const Pile& p, int k) {
  if (isClickPile(p) || k < 0 || k >= p.count) return false;
  return !((p.dragMode & DragTop) && k != p.count - 1);
}

// Whether a drag from `source` could be released on the pile.
inline bool releasableOn(const CardTable& t, const Pile& source, int target) {
  const Pile* p = t.pile(target);
  return p && p != &source && pressable(*p);
}

// Whether the mouse could start this action at all, as the table's press
// handling would let it.
bool canStart(CardTable& t, const PlayerAction& a);

// The chains an action makes, at most two (a turn-over, then the drop).
struct Chains {
  Move* chain[2] = {nullptr, nullptr};
  bool any() const { return chain[0] || chain[1]; }
};
Chains perform(CardTable& t, const PlayerAction& a, OfferStep& step);

// The automatic moves the table makes after a release, landed at once.
bool autoMovesOnOwnTable(CardTable& t);

// The action through the rules without the automatic moves: whether they
// took it.
bool actOnOwnTable(CardTable& t, const PlayerAction& a, OfferStep& step);

// A paired click's two halves.
inline PlayerAction firstClick(const PlayerAction& a) {
  PlayerAction first = a;
  first.thenPile = first.thenCard = -1;
  return first;
}
inline PlayerAction secondClick(const PlayerAction& a) { return {PlayerAction::Click, a.thenPile, a.thenCard, -1}; }

PlayerAction stockClick(const CardTable& t);

// One stock click with its automatic moves, as the window makes it: whether
// the rules took it.
bool turnStockOnOwnTable(CardTable& t, OfferStep& step);

inline PlayerAction withoutTurns(PlayerAction a) {
  a.turnsFirst = 0;
  return a;
}

}  // namespace table_actions
