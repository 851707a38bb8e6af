/*
 * Plans automatic moves on the piles' planned contents: a card is tested against the foundations,
 * shifted from one planned stack to another by planMove, and recorded as a step for a
 * PlannedChain. The next test in the same call already sees the shift, and nothing goes to the
 * animator until queueFlights hands the finished chain over. The planning code reads cardTable
 * without a null test, so autoMovesAllowed has to say yes first.
 */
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

// One matching suit bit is enough, so several bits widen the choice; with none set no card fits.
bool suitFits(std::uint16_t rules, const Card& card, const Card& top) {
  return ((rules & SameColour) && card.isRed() == top.isRed()) ||
         ((rules & AltColour) && card.isRed() != top.isRed()) ||
         ((rules & SameSuit) && card.suit == top.suit) ||
         ((rules & OtherSuit) && card.suit != top.suit) || (rules & AnySuit);
}

// As the building test, wraps included, but without SameRank.
bool rankFits(std::uint16_t rules, const Card& card, const Card& top) {
  // isRankBelow takes the higher card first: Down accepts a Queen (11) on a King (12), Up a King
  // on a Queen.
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
  // The empty test has to precede the read of the top card, whose index would otherwise be -1.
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

// Build rules are not asked, so sendBasePlanned can start a foundation with a base card that
// startsWith would refuse.
bool isFree(const Pile* p) { return p && p->plannedCount == 0 && !p->busy; }

// Moves the card from its planned pile to `target` in the planned contents.
Move* planMove(Card* card, Pile* source, Pile* target) {
  // popPlanned drops whatever lies on top, so card must be the planned top of source.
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
  // A step joins alone: anything linked behind it is cut off here.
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
  // Landed cards count here, not planned ones: a base card still in flight to an empty first
  // foundation leaves the result at 0.
  return first && first->count > 0 ? first->cards[0]->rank : 0;
}

Move* findFoundationFor(Card* card, int first, int last) {
  Pile* source = idleSource(card);
  if (!source || first < 0) return nullptr;
  // One look at each foundation: the first one built on wins, else the
  // first empty one that takes the card.
  Pile* start = nullptr;
  for (int i = first; i <= last; ++i) {
    Pile* p = pileAt(i);
    if (!p) continue;
    if (buildsOn(*p, *card)) return planMove(card, source, p);
    if (!start && startsWith(*p, *card)) start = p;
  }
  return start ? planMove(card, source, start) : nullptr;
}

Move* sendBasePlanned(Card* card, int first, int last, int pairOffset) {
  Pile* source = idleSource(card);
  if (!source || first < 0) return nullptr;
  Pile* chosen = nullptr;
  // Foundations are compared in pairs, and the empty half is chosen when the bottom card of the
  // other has the suit. With eight foundations and an offset of 4 the pairs run from 0 and 4 to 3
  // and 7; an offset of 0 skips the search.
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

FoundationSafety::FoundationSafety() {
  const CardTable& t = *cardTable;
  if (t.foundationFirst < 0) return;
  open_ = true;
  base_ = foundationBaseRank();
  const Pile* firstFoundation = pileAt(t.foundationFirst);
  firstHasCards_ = firstFoundation && firstFoundation->count > 0;
  deckCount_ = t.deckCount;
  // The first tableau pile speaks for all of them. Without any of the four suit bits below the
  // match is None, and no foundation counts towards safety.
  const Pile* tableau = pileAt(t.tableauFirst);
  const auto rules = static_cast<std::uint16_t>(tableau ? tableau->buildRules : 0);
  // Only the first suit rule the tableau builds by decides.
  match_ = (rules & SameSuit)     ? Match::Suit
           : (rules & SameColour) ? Match::Colour
           : (rules & AltColour)  ? Match::OtherColour
           : (rules & AnySuit)    ? Match::Any
                                  : Match::None;
  for (int i = t.foundationFirst; i <= t.foundationLast && count_ < MaxPiles; ++i) {
    const Card* top = plannedTop(*pileAt(i));
    if (!top) allStarted_ = false;
    tops_[static_cast<size_t>(count_++)] =
        top ? Top{rankDistance(top->rank, base_), top->suit, top->isRed()} : Top{-1, 0, false};
  }
}

bool FoundationSafety::safe(const Card* card) const {
  if (!card || !open_) return false;
  // With base 0 this passes Aces and Twos. Base 12 is left out of the second test because base_ +
  // 1 would be 13, which is no rank.
  if (firstHasCards_ && (card->rank == base_ || (base_ != 12 && card->rank == base_ + 1))) return true;
  // With base 0, a red Five (rank 4) and every foundation started, the threshold is 2, a Three. If
  // the tableau alternates colours, two black foundations at Three or higher give needed 2, halved
  // to 1, which is enough for one deck. While a foundation is still empty the threshold is 3, a
  // Four.
  const int threshold = rankDistance(card->rank - 1 - (allStarted_ ? 1 : 0), base_);
  int needed = 0;
  for (int i = 0; i < count_; ++i) {
    const Top& top = tops_[static_cast<size_t>(i)];
    if (top.distance < threshold) continue;  // an empty foundation lies below every threshold
    switch (match_) {
      case Match::Suit: needed += top.suit == card->suit; break;
      case Match::Colour: needed += top.red == card->isRed(); break;
      case Match::OtherColour: needed += top.red != card->isRed(); break;
      case Match::Any: ++needed; break;
      case Match::None: break;
    }
  }
  // A colour or any suit matches foundations of several suits; two of them
  // count as one.
  if (match_ != Match::Suit) needed /= 2;
  return needed >= deckCount_;
}

bool isSafeToFoundation(const Card* card) { return FoundationSafety().safe(card); }

// Neither build rules nor busy flags are asked, so the caller has to decide whether the move is
// allowed. The null for an emptied pile is what ends the loop in autoClearRuns.
Move* movePlannedTop(int from, int to) {
  Pile* source = pileAt(from);
  Pile* target = pileAt(to);
  if (!source || !target || source->plannedCount == 0) return nullptr;
  return planMove(plannedTop(*source), source, target);
}

Move* queueFlights(Canvas& canvas, PlannedChain& chain) {
  Move* head = chain.head;
  // The caller's chain is emptied before the hand-over, so it keeps no pointer to steps the
  // animator may relink.
  chain.head = chain.tail = nullptr;
  return cardTable->animator->enqueueChain(canvas, head);
}

bool autoMovesAllowed() { return cardTable && cardTable->autoMoveOn; }
