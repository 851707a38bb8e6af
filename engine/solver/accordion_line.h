#pragma once
#include <atomic>
#include <cstdint>

#include "engine/solver/search_state.h"

// Accordion played out exactly on the line of cards (the left pile and the
// row read as one, oldest first) and the stock: Won where some line of play
// leaves one card, Lost where none does, Unknown where `budget` places
// looked at (or `stop`) ran out first.
enum class LineOutcome { Won, Lost, Unknown };
LineOutcome accordionLineOutcome(const SearchState& state, std::int64_t budget,
                                 const std::atomic<bool>* stop = nullptr);

// The budget a search gives each position it meets: a small one, as most
// positions still to be won outgrow any budget, and a large one while at
// most OpeningCards cards are dealt (a handful of positions, where a proof
// settles the whole deal).
inline constexpr std::int64_t AccordionPlayBudget = std::int64_t{1} << 16;
inline constexpr std::int64_t AccordionOpeningBudget = std::int64_t{1} << 22;
inline constexpr int AccordionOpeningCards = 4;
