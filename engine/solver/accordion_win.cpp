#include "engine/solver/accordion_win.h"

#include "engine/card_table.h"
#include "engine/solver/accordion_line.h"
#include "engine/solver/dead_ends_accordion.h"

// The play-out judges positions exactly, so a won position always has a
// move the rules allow that leads to another won one (or wins): the way
// to the win is followed one real move at a time, each judged by the
// play-out, whose outcomes worked out for the first position serve the
// rest. A move is only ever taken from the rules' own list and the win is
// the rules' own end check, so the actions handed back win whatever the
// play-out says; should no move keep the position won, the play-out and
// the rules disagree, and the answer is left to the search.
Settled settleAccordion(CardTable& table, CardPool& pool, const SettleLimits& limits) {
  Settled settled;
  const SearchState start = SearchState::capture(table);
  if (accordionCardStuck(start)) {
    settled.verdict = Verdict::Lost;
    return settled;
  }
  AccordionPlayOut playOut;
  const PlayOutStop stop{limits.cancel, limits.deadline};
  auto placesLeft = [&] { return limits.places - playOut.placesLookedAt(); };
  auto finish = [&](Verdict verdict) {
    start.restore(table, pool);
    settled.verdict = verdict;
    settled.places = playOut.placesLookedAt();
    settled.spent = verdict == Verdict::Unknown && (placesLeft() <= 0 || stop.due());
    if (verdict != Verdict::Won) settled.moves.clear();
    return settled;
  };
  const LineOutcome first = playOut.outcome(start, placesLeft(), stop);
  if (first != LineOutcome::Won) return finish(first == LineOutcome::Lost ? Verdict::Lost : Verdict::Unknown);
  // Every move discards a card or deals one, so the way is at most a deck long.
  for (;;) {
    const std::vector<PositionMove> moves = listAllMoves(table, pool);
    const PositionMove* next = nullptr;
    for (const PositionMove& m : moves) {
      if (m.outcome == 1) {
        next = &m;
        break;
      }
      if (m.outcome != 0) continue;
      const LineOutcome o = playOut.outcome(m.after, placesLeft(), stop);
      if (o == LineOutcome::Unknown) return finish(Verdict::Unknown);
      if (o == LineOutcome::Won) {
        next = &m;
        break;
      }
    }
    if (!next) return finish(Verdict::Unknown);
    settled.moves.push_back(next->action);
    if (next->outcome == 1) return finish(Verdict::Won);
    next->after.restore(table, pool);
  }
}
