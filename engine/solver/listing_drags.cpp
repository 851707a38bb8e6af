// The listing's drags: each card or run lifted once and offered to every
// pile the mouse could release it on, and the waste's turned cards.
#include "engine/solver/move_listing.h"

namespace move_listing {

using namespace table_actions;

void Listing::dragToEach(int i, int k) {
  Pile& source = *t_.pile(i);
  auto drag = [&](int j) {
    return PlayerAction{PlayerAction::Drag, static_cast<std::int16_t>(i), static_cast<std::int16_t>(k),
                        static_cast<std::int16_t>(j)};
  };
  auto oneByOne = [&] {
    for (int j = 0; j < t_.pileCount; ++j)
      if (j != i) attempt(drag(j));
  };
  if (startAutoMoves_ && !startAutoTried_) return oneByOne();
  if (source.cards[k]->faceDown) {
    // A drag of a face-down card first offers to turn it, the same offer
    // whichever pile it goes to: once refused, it is refused for them all.
    const int pickBefore = pyramidSelection;
    Move* flip = offerFlip(t_, source, *source.cards[k], step_);
    t_.touched = true;
    if (flip || pyramidSelection != pickBefore || !start_.looksUntouched(t_, i, -1)) {
      freeChain(flip);
      start_.putBack(t_);
      return oneByOne();
    }
  }
  offerOnceLifted(i, k, start_, 0, true);
}

void Listing::turnedTops(const TalonTurns& turns) {
  int clicked = 0;
  for (int i = 0; i < turns.size; ++i) {
    for (; clicked < turns.counts[static_cast<std::size_t>(i)]; ++clicked)
      if (!turnStockOnOwnTable(t_, step_)) return start_.putBack(t_);
    Pile& waste = *t_.pile(t_.wasteFirst);
    if (waste.count == 0) continue;
    turned_.take(t_);
    const auto pile = static_cast<std::int16_t>(t_.wasteFirst), card = static_cast<std::int16_t>(waste.count - 1);
    const auto turnsFirst = static_cast<std::int8_t>(clicked);
    attemptTurned({PlayerAction::Click, pile, card, -1}, turnsFirst);
    if (isClickPile(waste)) continue;
    if (!waste.cards[card]->faceDown) {
      // The stock's click made its automatic moves already; the first
      // refused drop still makes them again, as a single drag would.
      offerOnceLifted(pile, card, turned_, turnsFirst, false);
      continue;
    }
    for (int j = 0; j < t_.pileCount; ++j)
      if (j != pile) attemptTurned({PlayerAction::Drag, pile, card, static_cast<std::int16_t>(j)}, turnsFirst);
  }
  start_.putBack(t_);
}

void Listing::offerOnceLifted(int i, int k, const TableLayout& base, std::int8_t turnsFirst, bool autoMovesTried) {
  Pile& source = *t_.pile(i);
  auto drag = [&](int j) {
    PlayerAction a{PlayerAction::Drag, static_cast<std::int16_t>(i), static_cast<std::int16_t>(k),
                   static_cast<std::int16_t>(j)};
    a.turnsFirst = turnsFirst;
    return a;
  };
  // keep lays the start again; any other base is laid again after it.
  auto layBase = [&] {
    if (&base != &start_) base.putBack(t_);
  };
  if (!pressable(source) || source.busy || !liftable(source, k)) return;
  Move* m = nullptr;
  for (Pile* const targetPile : pressablePiles_) {
    Pile& target = *targetPile;
    if (&target == &source) continue;
    const int j = target.index;
    if (!m) {
      const int n = liftCount(source, k);
      m = step_.make(MoveCards, &source, n);
      m->count = source.popArray(m->cards.data(), n);
      lifted_.assign(m->cards.begin(), m->cards.end());
    }
    OfferStep::renew(m, &source, &target);
    const int pickBefore = pyramidSelection;
    t_.drag = m;
    Move* chain = t_.callCheckDrop(m);
    t_.drag = nullptr;
    t_.touched = true;
    const bool taken = chain != nullptr || pyramidSelection != pickBefore;
    const bool untouched = !taken && holdsCards(*m, lifted_) && base.countMatches(target);
    if (untouched && autoMovesTried) continue;
    if (untouched) autoMovesTried = true;
    // Taken, or the table changed: on as a single drag would go.
    if (chain) {
      landDrop(chain);
      freeChain(chain);
    } else {
      source.pushArray(m->cards.data(), m->count);
      step_.refused(m);
    }
    m = nullptr;
    if (autoMovesOnOwnTable(t_) || taken) {
      keep(drag(j));
      layBase();
    } else {
      base.putBack(t_);
    }
  }
  if (m) {
    source.pushArray(m->cards.data(), m->count);
    step_.refused(m);
    if (!base.looksUntouched(t_, i, -1)) base.putBack(t_);
  }
}

void Listing::attemptTurned(PlayerAction a, std::int8_t turnsFirst) {
  if (canStart(t_, a)) {
    const bool accepted = actOnOwnTable(t_, a, step_);
    a.turnsFirst = turnsFirst;
    if (autoMovesOnOwnTable(t_) || accepted) keep(a);
  }
  turned_.putBack(t_);
}

}  // namespace move_listing
