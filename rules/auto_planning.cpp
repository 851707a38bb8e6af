#include <cstdint>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/animator.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "rules/auto_moves.h"
#include "rules/rules.h"

namespace {

Pile* pileAt(int index) { return index >= 0 ? cardTable->pile(index) : nullptr; }

bool suitFits(std::uint16_t rules, const Card& card, const Card& top) {
  return ((rules & SameColour) && card.isRed() == top.isRed()) ||
         ((rules & AltColour) && card.isRed() != top.isRed()) ||
         ((rules & SameSuit) && card.suit == top.suit) ||
         ((rules & OtherSuit) && card.suit != top.suit) || (rules & AnySuit);
}

// As the building test, wraps included, but without SameRank.
bool rankFits(std::uint16_t rules, const Card& card, const Card& top) {
  return ((rules & Down) && isRankBelow(top, card, 1)) || ((rules & Up) && isRankBelow(card, top, 1)) ||
         (rules & AnyRank);
}

// The planned count, not the visible one: a foundation completed earlier in
// the same call must not take a wrapped Ace or base card on top.
bool plannedFull(const Pile& p) {
  return (static_cast<std::uint16_t>(p.buildRules) & Capped) && p.plannedCount >= p.capacity;
}

bool buildsOn(const Pile& p, const Card& card) {
  const auto rules = static_cast<std::uint16_t>(p.buildRules);
  if ((rules & NoDrop) || p.plannedCount == 0 || p.busy) return false;
  if ((rules & EmptyOnly) || plannedFull(p)) return false;
  const Card& top = *p.planned[p.plannedCount - 1];
  return suitFits(rules, card, top) && rankFits(rules, card, top);
}

bool startsWith(const Pile& p, const Card& card) {
  const auto rules = static_cast<std::uint16_t>(p.buildRules);
  if ((rules & EmptyNone) || p.plannedCount != 0 || p.busy || plannedFull(p)) return false;
  return (rules & EmptyAny) || ((rules & EmptyAce) && card.rank == 0) || ((rules & EmptyKing) && card.rank == 12);
}

bool isFree(const Pile* p) { return p && p->plannedCount == 0 && !p->busy; }

// Moves the card from its planned pile to `target` in the planned contents.
Move* planMove(Card* card, Pile* source, Pile* target) {
  source->popPlanned();
  target->pushPlanned(card);
  Move* m = newMove(MoveCards, source, target, 1);
  m->cards[0] = card;
  return m;
}

// The card's planned pile when it is free to give the card away.
Pile* idleSource(const Card* card) {
  Pile* source = card ? pileAt(card->plannedPile) : nullptr;
  return source && !source->busy ? source : nullptr;
}

}  // namespace

void PlannedChain::append(Move* step) {
  step->next = nullptr;
  if (tail)
    tail->next = step;
  else
    head = step;
  tail = step;
}

void PlannedChain::appendScored(Move* move) {
  append(scoreStep(nullptr));
  append(move);
}

int foundationBaseRank() {
  const Pile* first = pileAt(cardTable->foundationFirst);
  return first && first->count > 0 ? first->cards[0]->rank : 0;
}

Move* findFoundationFor(Card* card, int first, int last) {
  Pile* source = idleSource(card);
  if (!source || first < 0) return nullptr;
  for (int i = first; i <= last; ++i) {
    Pile* p = pileAt(i);
    if (p && buildsOn(*p, *card)) return planMove(card, source, p);
  }
  for (int i = first; i <= last; ++i) {
    Pile* p = pileAt(i);
    if (p && startsWith(*p, *card)) return planMove(card, source, p);
  }
  return nullptr;
}

Move* sendBasePlanned(Card* card, int first, int last, int pairOffset) {
  Pile* source = idleSource(card);
  if (!source || first < 0) return nullptr;
  Pile* chosen = nullptr;
  for (int i = first; !chosen && pairOffset > 0 && i + pairOffset <= last; ++i) {
    Pile* a = pileAt(i);
    Pile* b = pileAt(i + pairOffset);
    if (!a || !b || a->busy || b->busy) continue;
    if (a->plannedCount == 0 && b->plannedCount > 0 && b->planned[0]->suit == card->suit) chosen = a;
    if (b->plannedCount == 0 && a->plannedCount > 0 && a->planned[0]->suit == card->suit) chosen = b;
  }
  if (!chosen && first + card->suit <= last && isFree(pileAt(first + card->suit))) chosen = pileAt(first + card->suit);
  for (int i = first; !chosen && i <= last; ++i)
    if (isFree(pileAt(i))) chosen = pileAt(i);
  return chosen ? planMove(card, source, chosen) : nullptr;
}

bool isSafeToFoundation(const Card* card) {
  const CardTable& t = *cardTable;
  if (!card || t.foundationFirst < 0) return false;
  const int base = foundationBaseRank();
  const Pile* firstFoundation = pileAt(t.foundationFirst);
  if (firstFoundation && firstFoundation->count > 0 &&
      (card->rank == base || (base != 12 && card->rank == base + 1)))
    return true;

  bool allStarted = true;
  for (int i = t.foundationFirst; i <= t.foundationLast; ++i)
    if (pileAt(i)->plannedCount == 0) allStarted = false;
  const int r = card->rank - 1 - (allStarted ? 1 : 0);
  const int threshold = rankDistance(r, base);

  const Pile* tableau = pileAt(t.tableauFirst);
  const auto rules = static_cast<std::uint16_t>(tableau ? tableau->buildRules : 0);
  int needed = 0;
  for (int i = t.foundationFirst; i <= t.foundationLast; ++i) {
    const Card* top = plannedTop(*pileAt(i));
    if (!top || rankDistance(top->rank, base) < threshold) continue;
    // Only the first suit rule the tableau builds by decides.
    if (rules & SameSuit) {
      if (top->suit == card->suit) ++needed;
    } else if (rules & SameColour) {
      if (top->isRed() == card->isRed()) ++needed;
    } else if (rules & AltColour) {
      if (top->isRed() != card->isRed()) ++needed;
    } else if (rules & AnySuit) {
      ++needed;
    }
  }
  // A colour or any suit matches foundations of several suits; two of them
  // count as one.
  if (!(rules & SameSuit)) needed /= 2;
  return needed >= t.deckCount;
}

Move* movePlannedTop(int from, int to) {
  Pile* source = pileAt(from);
  Pile* target = pileAt(to);
  if (!source || !target || source->plannedCount == 0) return nullptr;
  return planMove(plannedTop(*source), source, target);
}

Move* queueFlights(Canvas& canvas, PlannedChain& chain) {
  Move* head = chain.head;
  chain.head = chain.tail = nullptr;
  return cardTable->animator->enqueueChain(canvas, head);
}

bool autoMovesAllowed() { return cardTable && cardTable->autoMoveOn; }
