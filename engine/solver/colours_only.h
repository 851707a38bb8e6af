#pragma once
#include <cstdint>

// Whether the game's rules (click, drop, automatic move, end check, score)
// read a card's suit only through its colour. Where they do, positions that
// differ only in which of two cards of one rank and colour lies where play
// on move for move alike, so they are one position, won or lost together.
constexpr bool onlyColoursDecidePlay(int game) {
  constexpr int ScroogeGame = 26;
  // Scrooge: the building piles take a card one rank up in the other colour
  // (or any card when empty); cells and columns take any card when empty; a
  // click sends a card to the first building pile that takes it, an empty
  // one only where no other does (a top card of its own suit never takes
  // it); every card sent scores one but those from a building pile; the
  // game is won when every pile but the building piles is empty.
  return game == ScroogeGame;
}

// A card byte as such a game tells it apart: its rank, face and colour (the
// black suits 0 and 3 as 0, the red suits 1 and 2 as 1).
constexpr std::uint8_t colourOnlyByte(std::uint8_t byte) {
  const unsigned suit = byte & 0x03u;
  const unsigned red = ((suit + 1) & 2u) != 0 ? 1u : 0u;
  return static_cast<std::uint8_t>((byte & ~0x03u) | red);
}
