#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/soak/soak_action.h"

using SoakClock = std::chrono::steady_clock;

struct RunResult {
  std::string fault;   // empty when every check held
  int failedAt = -1;   // the action after which a check failed; the list's size for the final check
  int actionsRun = 0;
  int wins = 0;
  int deals = 0;
  int roundTrips = 0;  // undo-everything-and-back checks made
  bool failed() const { return !fault.empty(); }
};

// Plays the actions on a fresh window dealt from the seed, checking after
// each, and finishes with undo to the deal and redo back. Stops early at the
// deadline (the final check still runs).
RunResult runActions(int game, std::uint32_t seed, const std::vector<Action>& actions, const SoakLimits& limits = {},
                     std::optional<SoakClock::time_point> deadline = std::nullopt);

// Delta debugging: the smallest sublist found before the deadline for which
// `fails` still holds. `fails` may shorten the list it is given (to cut it
// after the action that failed).
using FailsFn = std::function<bool(std::vector<Action>&)>;
std::vector<Action> shrinkList(std::vector<Action> failing, const FailsFn& fails, SoakClock::time_point deadline);

// The shortest list found, within the time budget, that still fails from the
// same deal: the failing prefix cut down by delta debugging.
std::vector<Action> shrinkActions(int game, std::uint32_t seed, std::vector<Action> failing, const SoakLimits& limits,
                                  std::chrono::seconds budget);
