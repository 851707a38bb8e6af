/*
 * Plays an action list on a new SoakTable and reports the first fault, then finds a shorter list
 * that still fails by playing candidates again from the same game and seed. Shrinking relies on
 * that repeatability: a candidate's result must depend on its actions alone.
 */
#include "tools/soak/soak_run.h"

#include <algorithm>

#include "tools/soak/soak_table.h"

RunResult runActions(int game, std::uint32_t seed, const std::vector<Action>& actions, const SoakLimits& limits,
                     std::optional<SoakClock::time_point> deadline) {
  RunResult result;
  SoakTable soak(game, seed, limits);
  auto record = [&] {
    result.wins = soak.wins();
    result.deals = soak.deals();
    result.roundTrips = soak.roundTrips();
  };
  for (const Action& action : actions) {
    // Looked at between actions only, so a run can pass its deadline by one action and the final
    // check.
    if (deadline && SoakClock::now() >= *deadline) break;
    result.fault = soak.perform(action);
    // Counted before the fault is examined, so a failing action is included and its index is one
    // less.
    ++result.actionsRun;
    if (result.failed()) {
      result.failedAt = result.actionsRun - 1;
      record();
      return result;
    }
  }
  result.fault = soak.finish();
  if (result.failed()) result.failedAt = static_cast<int>(actions.size());
  record();
  return result;
}

namespace {

// Whether the list still fails; a failing list is cut after the action that failed.
bool stillFails(int game, std::uint32_t seed, std::vector<Action>& actions, const SoakLimits& limits) {
  const RunResult r = runActions(game, seed, actions, limits);
  // A list of 50 that fails at index 12 is cut to 13 actions. A fault in the final check has no
  // such index and leaves the list whole.
  if (r.failed() && r.failedAt >= 0 && r.failedAt < static_cast<int>(actions.size()))
    actions.resize(static_cast<size_t>(r.failedAt) + 1);
  return r.failed();
}

std::vector<Action> without(const std::vector<Action>& actions, size_t from, size_t to) {
  std::vector<Action> rest(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(from));
  rest.insert(rest.end(), actions.begin() + static_cast<std::ptrdiff_t>(to), actions.end());
  return rest;
}

}  // namespace

// Delta debugging by complements: try the list without one of n chunks; on
// success keep the smaller list, else split finer, down to single actions.
std::vector<Action> shrinkList(std::vector<Action> failing, const FailsFn& fails, SoakClock::time_point deadline) {
  // Confirms the fault before any cutting, and lets `fails` trim the tail first. A list that does
  // not fail again comes back unshrunk.
  if (!fails(failing)) return failing;
  size_t chunks = 2;
  while (failing.size() > 1 && SoakClock::now() < deadline) {
    // Rounded up so the chunks cover the list: 10 actions in 4 chunks give sizes 3, 3, 3 and 1.
    const size_t size = (failing.size() + chunks - 1) / chunks;
    bool cut = false;
    for (size_t from = 0; from < failing.size() && SoakClock::now() < deadline; from += size) {
      std::vector<Action> candidate = without(failing, from, std::min(from + size, failing.size()));
      if (fails(candidate)) {
        failing = std::move(candidate);
        cut = true;
        break;
      }
    }
    // One chunk is gone, so one fewer keeps the chunk size about the same. With no cut, 8 actions
    // go from chunks of 4 to 2 to 1; when no single action can be left out, the search ends.
    if (cut) chunks = std::max<size_t>(chunks - 1, 2);
    else if (size == 1) break;
    else chunks = std::min(chunks * 2, failing.size());
  }
  return failing;
}

std::vector<Action> shrinkActions(int game, std::uint32_t seed, std::vector<Action> failing, const SoakLimits& limits,
                                  std::chrono::seconds budget) {
  return shrinkList(
      std::move(failing), [&](std::vector<Action>& list) { return stillFails(game, seed, list, limits); },
      SoakClock::now() + budget);
}
