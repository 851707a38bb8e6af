// The listing's presses and clicks, the pairs of clicks a pick starts, and
// the positions the listing keeps.
#include <algorithm>
#include <utility>

#include "engine/solver/move_listing.h"

namespace move_listing {

using namespace table_actions;

Listing::Listing(CardTable& t, ListingRoom& room)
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

void Listing::firstRelease() {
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

void Listing::attempt(const PlayerAction& a) {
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

bool Listing::picksOnly(int pile) {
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

void Listing::pairWith(const PlayerAction& first) {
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

void Listing::pairWith(const PlayerAction& first, std::int16_t pile, std::int16_t card) {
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

void Listing::keep(const PlayerAction& a) {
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

}  // namespace move_listing
