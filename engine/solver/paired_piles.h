#pragma once

// Piles that play alike only together with a partner: piles first ..
// first + count - 1, each with the pile `offset` above it. Where no rule
// tells two such pairs apart, positions differing only in which pair lies
// where are one position. count 0 where the game has none.
struct PairedPiles {
  int first = -1, count = 0, offset = 0;
};

constexpr PairedPiles pairedPiles(int game) {
  constexpr int InterregnumGame = 19;
  // Interregnum: indicator i and foundation i + 8. A drop may put a card on
  // any foundation that takes it, and a click only ever makes one of those
  // drops (the first or the lowest of several alike is chosen by index, but
  // a drop reaches each of them all the same); the indicator joins its own
  // foundation by count; the stock deals onto the tableau, never onto a
  // pair; the end check counts every foundation alike. So the moves of a
  // position with two pairs swapped are its own moves with the pairs
  // swapped, down to the end.
  return game == InterregnumGame ? PairedPiles{1, 8, 8} : PairedPiles{};
}
