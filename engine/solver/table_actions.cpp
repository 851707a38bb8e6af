/*
 * Plays a click, turn-over or drag on the search's own table by asking the game's rules, and
 * settles the outcome at once with no animation. canStart has to pass first, because perform uses
 * the pile and card numbers unchecked. The rules answer with a chain of steps, or null for a
 * refusal; actOnOwnTable and autoMovesOnOwnTable note the answer and then free the chain, while a
 * refused offer goes back to the OfferStep.
 */
#include "engine/solver/table_actions.h"

#include "engine/animator.h"
#include "games/pyramid_selection.h"

namespace table_actions {

namespace {

// Lifts the card (the top one from a top-drag pile, the run from a run pile)
// and offers it to the target, as a drop there would.
Move* dropOnto(CardTable& t, Pile& source, int k, Pile& target, OfferStep& step) {
  const int n = liftCount(source, k);
  Move* m = step.make(MoveCards, &source, n);
  m->count = source.popArray(m->cards.data(), n);
  m->target = &target;
  t.drag = m;
  Move* chain = t.callCheckDrop(m);
  t.drag = nullptr;
  if (chain) {
    landDrop(chain);
  } else {
    // The lifted cards go back in the order they were popped, so a refusal leaves the pile's cards
    // as they were.
    source.pushArray(m->cards.data(), m->count);
    step.refused(m);
  }
  return chain;
}

// Every queued flight landed at once, as if the timer had played them all.
void landFlights(CardTable& t) {
  Animator& a = *t.animator;
  while (a.queued > 0) {
    Flight& f = *a.ring[a.head];
    // A pending flight's card still lies on its source and is popped only at its turn, so it can
    // be one that an earlier flight has just landed there.
    if (f.pending) {
      f.pending = false;
      f.card = f.source->pop();
    }
    if (f.card) f.target->push(f.card);
    --f.target->busy;
    --f.source->busy;
    delete a.ring[a.head];
    a.ring[a.head] = nullptr;
    a.head = (a.head + 1) % a.capacity;
    --a.queued;
  }
  t.animating = false;
}

}  // namespace

Card* cardOf(CardTable& t, const PlayerAction& a) {
  Pile* p = t.pile(a.pile);
  if (!p) return nullptr;
  if (a.card < 0) {
    // A negative card number means the empty pile itself. One shared card stands for every such
    // pile, so it is stamped with this pile's number before use.
    if (p->count > 0 || !(p->dragMode & EmptyCard) || !emptyCard) return nullptr;
    emptyCard->pileIndex = a.pile;
    return emptyCard;
  }
  return a.card < p->count ? p->cards[a.card] : nullptr;
}

Move* offerFlip(CardTable& t, Pile& p, Card& card, OfferStep& step) {
  Move* offer = step.make(FlipCard, &p, 1);
  offer->cards[0] = &card;
  card.pileIndex = p.index;
  t.drag = offer;
  Move* chain = t.callCheckDrop(offer);
  t.drag = nullptr;
  if (chain) {
    // The card never leaves its pile: acceptance only turns it up.
    card.faceDown = 0;
    p.dirty = 1;
  } else {
    step.refused(offer);
  }
  return chain;
}

void landDrop(Move* chain) {
  for (Move* s = chain; s; s = s->next)
    if ((s->kind == MoveCards || s->kind == MoveUnder) && s->target) s->target->pushArray(s->cards.data(), s->count);
}

bool canStart(CardTable& t, const PlayerAction& a) {
  Pile* p = t.pile(a.pile);
  if (!p || !pressable(*p) || p->busy) return false;
  if (a.kind == PlayerAction::Click) return cardOf(t, a) != nullptr;
  if (!liftable(*p, a.card)) return false;
  if (a.kind == PlayerAction::TurnOver) return p->cards[a.card]->faceDown != 0;
  return releasableOn(t, *p, a.target);
}

Chains perform(CardTable& t, const PlayerAction& a, OfferStep& step) {
  Chains out;
  Pile& p = *t.pile(a.pile);
  switch (a.kind) {
    case PlayerAction::Click: out.chain[0] = t.callClickMove(cardOf(t, a)); break;
    case PlayerAction::TurnOver: out.chain[0] = offerFlip(t, p, *p.cards[a.card], step); break;
    case PlayerAction::Drag: {
      Card& card = *p.cards[a.card];
      if (card.faceDown) out.chain[0] = offerFlip(t, p, card, step);
      out.chain[1] = dropOnto(t, p, a.card, *t.pile(a.target), step);
      break;
    }
  }
  return out;
}

bool autoMovesOnOwnTable(CardTable& t) {
  Move* chain = t.callAutoMove(t.windowCanvas());
  // Flights land even when the chain is null, so none stays queued with its piles still busy.
  landFlights(t);
  const bool moved = chain != nullptr;
  freeChain(chain);
  return moved;
}

bool actOnOwnTable(CardTable& t, const PlayerAction& a, OfferStep& step) {
  // A click may change only the Pyramid pick and return no chain, and that counts as accepted too.
  const int pickBefore = pyramidSelection;
  Chains chains = perform(t, a, step);
  const bool accepted = chains.any() || pyramidSelection != pickBefore;
  freeChain(chains.chain[0]);
  freeChain(chains.chain[1]);
  t.touched = true;
  return accepted;
}

PlayerAction stockClick(const CardTable& t) {
  const Pile* stock = t.pile(t.stockPile);
  // An empty stock gives 0 - 1 = -1, which cardOf reads as a press on the empty pile.
  const int top = stock ? stock->count - 1 : -1;
  return {PlayerAction::Click, static_cast<std::int16_t>(t.stockPile), static_cast<std::int16_t>(top), -1};
}

bool turnStockOnOwnTable(CardTable& t, OfferStep& step) {
  const PlayerAction click = stockClick(t);
  if (!canStart(t, click)) return false;
  const bool accepted = actOnOwnTable(t, click, step);
  autoMovesOnOwnTable(t);
  return accepted;
}

}  // namespace table_actions
