#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/solver/position_moves.h"
#include "engine/solver/solver.h"

class CardTable;
class CardPool;

// What a search may spend on settling a position at once.
struct SettleLimits {
  std::chrono::steady_clock::time_point deadline;
  std::int64_t places = 0;  // counted as positions of the search
  const std::atomic<bool>* cancel = nullptr;
};

struct Settled {
  Verdict verdict = Verdict::Unknown;
  std::vector<PlayerAction> moves;  // for Won: the actions, in order, that win
  std::int64_t places = 0;  // what it looked at
  bool spent = false;  // Unknown because the limits ran out, so a search would get no further
};

// Games whose every line can be played out far faster than searched: the
// table's position settled before any search, by game index. Unknown (and
// not spent) for every other game. Leaves the table as it found it.
Settled settleAtOnce(CardTable& table, CardPool& pool, const SettleLimits& limits);
