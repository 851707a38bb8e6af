#include "engine/solver/dead_ends_accordion.h"

#include <array>
#include <cstdint>

#include "engine/solver/accordion_line.h"

namespace {

// The stock, the left pile (the row's older cards, oldest at the bottom),
// the five row places, then the discard pile.
constexpr int Stock = 0, LeftPile = 1, LastPlace = 6;

std::uint8_t face(std::uint8_t byte) { return byte & static_cast<std::uint8_t>(~SearchState::FaceDownBit); }

bool matches(std::uint8_t a, std::uint8_t b) { return a / 4 == b / 4 || a % 4 == b % 4; }

}  // namespace

// The left pile and the row read as one line of cards, oldest first: a new
// card joins its end, and only the last card moves, onto the card one or
// three places before it, which is discarded. Take a card x at place p > 1.
// No card before x ever moves while x stays (it is never last), and a card
// lands before x only by taking the place of a discarded one, so x keeps
// place p. Every card that is ever after x is after it now or still in the
// stock. So if none of those matches x, nothing ever lands on x; and x can
// only move onto what lies at place p - 1 or p - 3 when it is last: the card
// there now, or one that came from after x. If x matches neither of the
// cards there now either, x stays at place p > 1 for good, and the line
// never comes down to the one card that wins.
bool accordionCardStuck(const SearchState& s) {
  std::array<std::uint8_t, 64> line{};
  int n = 0;
  for (int pile = LeftPile; pile <= LastPlace; ++pile)
    for (int k = 0; k < s.cardCount(pile); ++k) {
      if (n == static_cast<int>(line.size())) return false;  // not one deck's cards
      line[static_cast<std::size_t>(n++)] = face(s.card(pile, k));
    }
  // Suits and ranks of the cards from place i on and in the stock, built
  // from the end of the line back.
  unsigned suits = 0, ranks = 0;
  for (int k = 0; k < s.cardCount(Stock); ++k) {
    const std::uint8_t c = face(s.card(Stock, k));
    suits |= 1u << (c % 4);
    ranks |= 1u << (c / 4);
  }
  for (int i = n - 1; i >= 1; --i) {
    const std::uint8_t x = line[static_cast<std::size_t>(i)];
    const bool landable = (suits >> (x % 4) & 1u) || (ranks >> (x / 4) & 1u);
    const bool movable = matches(x, line[static_cast<std::size_t>(i - 1)]) ||
                         (i >= 3 && matches(x, line[static_cast<std::size_t>(i - 3)]));
    if (!landable && !movable) return true;
    suits |= 1u << (x % 4);
    ranks |= 1u << (x / 4);
  }
  return false;
}

bool accordionCannotBeWon(const SearchState& s, std::int64_t budget, const std::atomic<bool>* stop) {
  // The quick look first: the play-out costs far more.
  if (accordionCardStuck(s)) return true;
  const bool opening = s.pileCount() > Stock && 52 - s.cardCount(Stock) <= AccordionOpeningCards;
  return accordionLineOutcome(s, opening ? AccordionOpeningBudget : budget, stop) == LineOutcome::Lost;
}
