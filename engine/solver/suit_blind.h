#pragma once
#include <cstdint>

// Whether any rule of the game (click, drop, automatic move, end check or
// score) reads a card's suit. Where none does, positions that differ only in
// their cards' suits play on move for move alike: the same presses are
// legal in both and lead again to positions alike but for suits, down to the
// end check. So they are one position, won or lost together.
constexpr bool suitsDecidePlay(int game) {
  constexpr int InterregnumGame = 19;
  // Interregnum: a foundation takes a card one rank above its top card (an
  // empty one: above its indicator), of any suit, with wrap; the stock deals
  // by place; the indicator closes its foundation by count; every card home
  // scores one; the game is won when every foundation holds 13 cards.
  return game != InterregnumGame;
}

// A card byte as such a game tells it apart: its rank and face, not its suit.
constexpr std::uint8_t suitBlindByte(std::uint8_t byte) { return static_cast<std::uint8_t>(byte & ~0x03u); }
