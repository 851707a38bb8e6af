#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/solver/search_state.h"

// Accordion played out exactly on the line of cards (the left pile and the
// row read as one, oldest first) and the stock: Won where some line of play
// leaves one card, Lost where none does, Unknown where `budget` places
// looked at (or `stop`) ran out first.
enum class LineOutcome { Won, Lost, Unknown };
LineOutcome accordionLineOutcome(const SearchState& state, std::int64_t budget,
                                 const std::atomic<bool>* stop = nullptr);

// When a play-out is to give up early: `cancel` set or `deadline` passed.
struct PlayOutStop {
  const std::atomic<bool>* cancel = nullptr;
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  bool due() const;
};

// accordionLineOutcome that keeps what it works out from one position of a
// deal to the next: every later position of the same deal finds the
// outcomes over the cards it shares with those before at hand, so settling
// the positions along a winning line costs little more than the first.
class AccordionPlayOut {
 public:
  AccordionPlayOut();
  ~AccordionPlayOut();
  AccordionPlayOut(const AccordionPlayOut&) = delete;
  AccordionPlayOut& operator=(const AccordionPlayOut&) = delete;

  LineOutcome outcome(const SearchState& state, std::int64_t budget, const PlayOutStop& stop = {});
  // Over every call so far: what the budgets were spent on.
  std::int64_t placesLookedAt() const;

 private:
  class Room;
  std::unique_ptr<Room> room_;
};

// The budget a search gives each position it meets: a small one, as most
// positions still to be won outgrow any budget, and a large one while at
// most OpeningCards cards are dealt (a handful of positions, where a proof
// settles the whole deal).
inline constexpr std::int64_t AccordionPlayBudget = std::int64_t{1} << 16;
inline constexpr std::int64_t AccordionOpeningBudget = std::int64_t{1} << 22;
inline constexpr int AccordionOpeningCards = 4;
