#include "engine/solver/position_moves.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <utility>

#include "cards/card.h"
#include "cards/pile.h"
#include "cards/pile_kinds.h"
#include "engine/animator.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/move.h"
#include "games/pyramid_selection.h"
#include "engine/solver/forced_moves.h"
#include "engine/solver/table_layout.h"
#include "engine/solver/talon_klondike.h"

namespace {

constexpr char RankLetters[] = "A23456789TJQK";
constexpr char SuitLetters[] = "CDHS";

bool pressable(const Pile& p) { return !(p.display & Hidden); }
bool isClickPile(const Pile& p) { return (p.dragMode & ClickOnly) || !(p.dragMode & (DragTop | DragRun)); }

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

Card* cardOf(CardTable& t, const PlayerAction& a) {
  Pile* p = t.pile(a.pile);
  if (!p) return nullptr;
  if (a.card < 0) {
    if (p->count > 0 || !(p->dragMode & EmptyCard) || !emptyCard) return nullptr;
    emptyCard->pileIndex = a.pile;
    return emptyCard;
  }
  return a.card < p->count ? p->cards[a.card] : nullptr;
}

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
Move* offerFlip(CardTable& t, Pile& p, Card& card, OfferStep& step) {
  Move* offer = step.make(FlipCard, &p, 1);
  offer->cards[0] = &card;
  card.pileIndex = p.index;
  t.drag = offer;
  Move* chain = t.callCheckDrop(offer);
  t.drag = nullptr;
  if (chain) {
    card.faceDown = 0;
    p.dirty = 1;
  } else {
    step.refused(offer);
  }
  return chain;
}

// The cards of a drop the rules took land where its steps take them.
void landDrop(Move* chain) {
  for (Move* s = chain; s; s = s->next)
    if ((s->kind == MoveCards || s->kind == MoveUnder) && s->target) s->target->pushArray(s->cards.data(), s->count);
}

// Whether the step still holds the cards lifted, as a refused offer leaves it.
bool holdsCards(const Move& m, const std::vector<Card*>& lifted) {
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

int liftCount(const Pile& source, int k) { return (source.dragMode & DragTop) ? 1 : source.count - k; }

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
    source.pushArray(m->cards.data(), m->count);
    step.refused(m);
  }
  return chain;
}

// Whether the mouse could start this action at all, as the table's press
// handling would let it.
// Whether a press on card k of an idle pressable pile could lift it.
bool liftable(const Pile& p, int k) {
  if (isClickPile(p) || k < 0 || k >= p.count) return false;
  return !((p.dragMode & DragTop) && k != p.count - 1);
}

// Whether a drag from `source` could be released on the pile.
bool releasableOn(const CardTable& t, const Pile& source, int target) {
  const Pile* p = t.pile(target);
  return p && p != &source && pressable(*p);
}

bool canStart(CardTable& t, const PlayerAction& a) {
  Pile* p = t.pile(a.pile);
  if (!p || !pressable(*p) || p->busy) return false;
  if (a.kind == PlayerAction::Click) return cardOf(t, a) != nullptr;
  if (!liftable(*p, a.card)) return false;
  if (a.kind == PlayerAction::TurnOver) return p->cards[a.card]->faceDown != 0;
  return releasableOn(t, *p, a.target);
}

// The chains an action makes, at most two (a turn-over, then the drop).
struct Chains {
  Move* chain[2] = {nullptr, nullptr};
  bool any() const { return chain[0] || chain[1]; }
};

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

// Every queued flight landed at once, as if the timer had played them all.
void landFlights(CardTable& t) {
  Animator& a = *t.animator;
  while (a.queued > 0) {
    Flight& f = *a.ring[a.head];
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

// The automatic moves the table makes after a release, landed at once.
bool autoMovesOnOwnTable(CardTable& t) {
  Move* chain = t.callAutoMove(t.windowCanvas());
  landFlights(t);
  const bool moved = chain != nullptr;
  freeChain(chain);
  return moved;
}

void appendCard(std::string& out, const Card* c) {
  if (!c || c->rank > 12) {
    out += "the gap";
    return;
  }
  out += RankLetters[c->rank];
  out += SuitLetters[c->suit];
}

}  // namespace

std::string describe(const PlayerAction& a, const CardTable& t) {
  if (a.turnsFirst > 0) {
    PlayerAction played = a;
    played.turnsFirst = 0;
    return "turn the stock " + std::to_string(a.turnsFirst) + " times, then " + describe(played, t);
  }
  std::string out;
  const Pile* p = t.pile(a.pile);
  const Card* c = p && a.card >= 0 && a.card < p->count ? p->cards[a.card] : nullptr;
  const std::string pileName = "pile " + std::to_string(a.pile);
  switch (a.kind) {
    case PlayerAction::Click:
      if (!c) return "click the empty " + pileName;
      out = "click ";
      appendCard(out, c);
      out += " on " + pileName;
      if (a.thenPile >= 0) {
        const Pile* q = t.pile(a.thenPile);
        const Card* d = q && a.thenCard >= 0 && a.thenCard < q->count ? q->cards[a.thenCard] : nullptr;
        if (d) {
          out += ", then ";
          appendCard(out, d);
        } else {
          out += ", then the empty";
        }
        out += " on pile " + std::to_string(a.thenPile);
      }
      return out;
    case PlayerAction::TurnOver:
      out = "turn over ";
      appendCard(out, c);
      return out + " on " + pileName;
    case PlayerAction::Drag:
      out = "drag ";
      appendCard(out, c);
      return out + " from " + pileName + " to pile " + std::to_string(a.target);
  }
  return out;
}

namespace {

// The action through the rules without the automatic moves: whether they
// took it.
bool actOnOwnTable(CardTable& t, const PlayerAction& a, OfferStep& step) {
  const int pickBefore = pyramidSelection;
  Chains chains = perform(t, a, step);
  const bool accepted = chains.any() || pyramidSelection != pickBefore;
  freeChain(chains.chain[0]);
  freeChain(chains.chain[1]);
  t.touched = true;
  return accepted;
}

// A paired click's two halves.
PlayerAction firstClick(const PlayerAction& a) {
  PlayerAction first = a;
  first.thenPile = first.thenCard = -1;
  return first;
}

PlayerAction secondClick(const PlayerAction& a) { return {PlayerAction::Click, a.thenPile, a.thenCard, -1}; }

PlayerAction stockClick(const CardTable& t) {
  const Pile* stock = t.pile(t.stockPile);
  const int top = stock ? stock->count - 1 : -1;
  return {PlayerAction::Click, static_cast<std::int16_t>(t.stockPile), static_cast<std::int16_t>(top), -1};
}

// One stock click with its automatic moves, as the window makes it: whether
// the rules took it.
bool turnStockOnOwnTable(CardTable& t, OfferStep& step) {
  const PlayerAction click = stockClick(t);
  if (!canStart(t, click)) return false;
  const bool accepted = actOnOwnTable(t, click, step);
  autoMovesOnOwnTable(t);
  return accepted;
}

PlayerAction withoutTurns(PlayerAction a) {
  a.turnsFirst = 0;
  return a;
}

}  // namespace

PlayerAction firstStep(const CardTable& t, const PlayerAction& a) { return a.turnsFirst > 0 ? stockClick(t) : a; }

std::vector<PlayerAction> spelledOut(CardTable& t, const std::vector<PlayerAction>& actions) {
  std::vector<PlayerAction> steps;
  for (const PlayerAction& a : actions) {
    for (int k = 0; k < a.turnsFirst; ++k) {
      steps.push_back(stockClick(t));
      playOnOwnTable(t, steps.back());
    }
    steps.push_back(withoutTurns(a));
    playOnOwnTable(t, steps.back());
  }
  return steps;
}

bool playOnOwnTable(CardTable& t, const PlayerAction& a) {
  if (a.turnsFirst > 0) {
    OfferStep step;
    for (int k = 0; k < a.turnsFirst; ++k)
      if (!turnStockOnOwnTable(t, step)) return false;
    return playOnOwnTable(t, withoutTurns(a));
  }
  if (a.thenPile >= 0) return playOnOwnTable(t, firstClick(a)) && playOnOwnTable(t, secondClick(a));
  if (!canStart(t, a)) return false;
  OfferStep step;
  const bool accepted = actOnOwnTable(t, a, step);
  // The window makes the automatic moves after every release, taken or not.
  return autoMovesOnOwnTable(t) || accepted;
}

bool playOnScreen(CardTable& t, const PlayerAction& a) {
  if (a.turnsFirst > 0) {
    // Each stock click its own undoable move, as the player would make it.
    for (int k = 0; k < a.turnsFirst; ++k)
      if (!playOnScreen(t, stockClick(t))) return false;
    return playOnScreen(t, withoutTurns(a));
  }
  if (a.thenPile >= 0) return playOnScreen(t, firstClick(a)) && playOnScreen(t, secondClick(a));
  if (t.animating || !canStart(t, a)) return false;
  const int pickBefore = pyramidSelection;
  OfferStep step;
  Chains chains = perform(t, a, step);
  const bool accepted = chains.any() || pyramidSelection != pickBefore;
  t.history->push(chains.chain[0]);
  t.history->push(chains.chain[1]);
  t.refresh();
  t.touched = true;
  t.runAutoMove();
  t.checkEnd(t.windowCanvas());
  return accepted;
}

// What a listing works in, kept from one listing to the next.
struct ListingRoom {
  TableLayout start;
  OfferStep step;
  std::vector<Pile*> pressable;  // the piles the mouse can reach, in the table's order
  std::vector<Card*> lifted;
  TableLayout turned;  // the start with the stock clicked on, for the waste's turned cards
  SearchState startState, after;
  std::vector<std::uint64_t> startWords, words, seen;
  std::vector<char> same;
  std::vector<PositionMove> out;  // the listing's moves
  std::vector<SearchState> spare;  // states whose room the next moves take
  StackKinds stacks;
};

namespace {

// One listing: every action tried from one position, each followed by the
// automatic moves, and the table put back after each.
class Listing {
 public:
  Listing(CardTable& t, ListingRoom& room)
      : t_(t),
        start_(room.start),
        turned_(room.turned),
        step_(room.step),
        pressablePiles_(room.pressable),
        lifted_(room.lifted),
        startState_(room.startState),
        startWords_(room.startWords),
        words_(room.words),
        same_(room.same),
        after_(room.after),
        seen_(room.seen),
        out_(room.out),
        spare_(room.spare),
        stacks_(room.stacks) {
    start_.take(t);
    pressablePiles_.clear();
    for (int i = 0; i < t.pileCount; ++i)
      if (pressable(*t.pile(i))) pressablePiles_.push_back(t.pile(i));
    startState_.recapture(t);
    startWords_.resize(static_cast<size_t>(startState_.pileCount()));
    for (int i = 0; i < startState_.pileCount(); ++i)
      startWords_[static_cast<size_t>(i)] = startState_.pileWord(t.gameIndex, i);
    words_ = startWords_;
    seen_.clear();
    seen_.push_back(startState_.keyOfWords(t.gameIndex, words_.data()));
    // The states of the last listing's moves keep their room for this one's.
    for (PositionMove& m : out_) spare_.push_back(std::move(m.after));
    out_.clear();
  }

  // A deal starts before any automatic move: the first release, whatever it
  // does, makes them. Any press the mouse can make stands for it.
  void firstRelease() {
    startAutoMoves_ = autoMovesOnOwnTable(t_);
    start_.putBack(t_);
    if (!startAutoMoves_) return;
    for (int i = 0; i < t_.pileCount; ++i) {
      const PlayerAction press{PlayerAction::Click, static_cast<std::int16_t>(i),
                               static_cast<std::int16_t>(t_.pile(i)->count - 1), -1};
      if (canStart(t_, press)) {
        attempt(press);
        break;
      }
    }
  }

  void attempt(const PlayerAction& a) {
    if (!canStart(t_, a)) return;
    const bool accepted = actOnOwnTable(t_, a, step_);
    if (accepted && a.kind == PlayerAction::Click && picksOnly(a.pile) && !autoMovesOnOwnTable(t_)) {
      start_.putBack(t_);
      return pairWith(a);
    }
    if (!accepted && start_.looksUntouched(t_, a.pile, a.target)) {
      // Refused and the table untouched: the automatic moves do what they
      // do from the start, which only the first such action can add.
      if (!startAutoMoves_ || startAutoTried_) return;
      startAutoTried_ = true;
    }
    if (autoMovesOnOwnTable(t_) || accepted) keep(a);
    else start_.putBack(t_);
  }

  // Drags of the card at k on pile i (with what lies on it) to every other
  // pile. Where a refused drop can add nothing, the cards are lifted once
  // and offered to each pile in turn, as a fresh lift would offer them.
  void dragToEach(int i, int k) {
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

  // Where the stock's cycle plays alike at every stop (talonAtRest), its
  // stops are searched as one position: the card each stop brings to the
  // waste's top is listed from here, played (clicked, or dragged to each
  // other pile) after the stock clicks that bring it up. The stock is
  // clicked round the cycle once, and each stop's card is lifted once and
  // offered to every pile from that stop's layout.
  void turnedTops(const TalonTurns& turns) {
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

 private:
  // The face-up card at k on pile i (with what lies on it) lifted once and
  // offered to each other pile in turn from the position `base` lays out,
  // as a fresh lift would offer it; kept drags carry `turnsFirst`. A drop
  // refused with the table untouched leaves the position as it was, so its
  // automatic moves do what those of the first such drop did, and a drag
  // can add nothing after that one: `autoMovesTried` says whether it has
  // been made (or the position makes none).
  void offerOnceLifted(int i, int k, const TableLayout& base, std::int8_t turnsFirst, bool autoMovesTried) {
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

  // The action on the turned table, kept with its turns; the table is
  // turned again after.
  void attemptTurned(PlayerAction a, std::int8_t turnsFirst) {
    if (canStart(t_, a)) {
      const bool accepted = actOnOwnTable(t_, a, step_);
      a.turnsFirst = turnsFirst;
      if (autoMovesOnOwnTable(t_) || accepted) keep(a);
    }
    turned_.putBack(t_);
  }

  // Whether the click changed the pick and nothing else.
  bool picksOnly(int pile) {
    const int pick = pyramidSelection;
    if (pick == startPick_) return false;
    // The pick's frame moved with it: both looked past for the comparison.
    Pile* now = t_.pile(pick);
    Pile* was = t_.pile(startPick_);
    const int nowFrame = now ? now->selected : 0, wasFrame = was ? was->selected : 0;
    if (now) now->selected = 0;
    if (was) was->selected = startPick_ != 0 ? 1 : 0;
    pyramidSelection = startPick_;
    const bool untouched = start_.looksUntouched(t_, pile, pick);
    pyramidSelection = pick;
    if (was) was->selected = wasFrame;
    if (now) now->selected = nowFrame;
    return untouched;
  }

  // A click that only picks the first card of a pair is listed together
  // with each click after it: a pick alone changes no card, and searched as
  // a position of its own it would double the depth of every line.
  void pairWith(const PlayerAction& first) {
    for (int j = 0; j < t_.pileCount; ++j) {
      const Pile& q = *t_.pile(j);
      if (!pressable(q)) continue;
      const auto pile = static_cast<std::int16_t>(j);
      if (q.count == 0) {
        pairWith(first, pile, -1);
        continue;
      }
      for (int k = stacks_.showsOnlyTop(q) ? q.count - 1 : 0; k < q.count; ++k) pairWith(first, pile, static_cast<std::int16_t>(k));
    }
  }
  void pairWith(const PlayerAction& first, std::int16_t pile, std::int16_t card) {
    actOnOwnTable(t_, first, step_);
    const PlayerAction then{PlayerAction::Click, pile, card, -1};
    if (!canStart(t_, then)) return start_.putBack(t_);
    const bool accepted = actOnOwnTable(t_, then, step_);
    // A second pick alone is listed with that card's own first click.
    const bool moved = !picksOnly(pile) && (autoMovesOnOwnTable(t_) || accepted);
    if (!moved) return start_.putBack(t_);
    PlayerAction both = first;
    both.thenPile = pile;
    both.thenCard = card;
    keep(both);
  }

  void keep(const PlayerAction& a) {
    // The end check first: some games count their score in it.
    const int outcome = t_.callIsWon();
    // An action changes a pile or two: the others keep their bytes and words.
    start_.comparePiles(t_, same_);
    after_.recapture(t_, startState_, same_);
    words_.resize(static_cast<size_t>(after_.pileCount()));
    for (int i = 0; i < after_.pileCount(); ++i) {
      const auto at = static_cast<size_t>(i);
      words_[at] = at < same_.size() && same_[at] && at < startWords_.size() ? startWords_[at]
                                                                              : after_.pileWord(t_.gameIndex, i);
    }
    const std::uint64_t key = after_.keyOfWords(t_.gameIndex, words_.data());
    if (std::find(seen_.begin(), seen_.end(), key) == seen_.end()) {
      seen_.push_back(key);
      SearchState after;
      if (!spare_.empty()) {
        after = std::move(spare_.back());
        spare_.pop_back();
      }
      after = after_;
      out_.push_back({a, std::move(after), outcome, key});
    }
    start_.putBack(t_, same_);
  }

  CardTable& t_;
  TableLayout& start_;
  TableLayout& turned_;
  OfferStep& step_;
  std::vector<Pile*>& pressablePiles_;  // no rule hides or shows a pile
  std::vector<Card*>& lifted_;
  SearchState& startState_;
  std::vector<std::uint64_t>& startWords_;  // each pile's word of the key
  std::vector<std::uint64_t>& words_;
  std::vector<char>& same_;  // the piles that lie as at the start
  SearchState& after_;  // each kept position, before it is known to be new
  std::vector<std::uint64_t>& seen_;
  std::vector<PositionMove>& out_;
  std::vector<SearchState>& spare_;
  StackKinds& stacks_;
  bool startAutoMoves_ = false, startAutoTried_ = false;
  int startPick_ = pyramidSelection;
};

}  // namespace

namespace {

// Lists into room.out.
void listInto(CardTable& t, ListingRoom& room) {
  Listing listing(t, room);
  listing.firstRelease();
  for (int i = 0; i < t.pileCount; ++i) {
    const Pile& p = *t.pile(i);
    if (!pressable(p)) continue;
    const auto pile = static_cast<std::int16_t>(i);
    if (p.count == 0) {
      listing.attempt({PlayerAction::Click, pile, -1, -1});
      continue;
    }
    for (int k = room.stacks.showsOnlyTop(p) ? p.count - 1 : 0; k < p.count; ++k) {
      const auto card = static_cast<std::int16_t>(k);
      listing.attempt({PlayerAction::Click, pile, card, -1});
      if (isClickPile(p) || ((p.dragMode & DragTop) && k != p.count - 1)) continue;
      if (t.pile(i)->cards[k]->faceDown) listing.attempt({PlayerAction::TurnOver, pile, card, -1});
      listing.dragToEach(i, k);
    }
  }
  listing.turnedTops(turnsToRestingTops(t.gameIndex, room.startState));
}

}  // namespace

std::vector<PositionMove> listAllMoves(CardTable& t, CardPool&) {
  ListingRoom room;
  listInto(t, room);
  return std::move(room.out);
}

std::vector<PositionMove> listMoves(CardTable& t, CardPool& pool) {
  std::vector<PositionMove> moves = listAllMoves(t, pool);
  const int forced = forcedMove(t, moves);
  if (forced < 0) return moves;
  std::vector<PositionMove> alone;
  alone.push_back(std::move(moves[static_cast<std::size_t>(forced)]));
  return alone;
}

MoveLister::MoveLister(const std::atomic<bool>* stop) : room_(std::make_unique<ListingRoom>()), stop_(stop) {}

MoveLister::~MoveLister() = default;

const std::vector<PositionMove>& MoveLister::list(CardTable& t) {
  listInto(t, *room_);
  std::vector<PositionMove>& moves = room_->out;
  const int forced = forcedMove(t, moves, stop_);
  if (forced > 0) std::swap(moves[0], moves[static_cast<std::size_t>(forced)]);
  if (forced >= 0) {
    for (std::size_t i = 1; i < moves.size(); ++i) room_->spare.push_back(std::move(moves[i].after));
    moves.resize(1);
  }
  return moves;
}
