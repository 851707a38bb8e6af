#pragma once
#include <cstdint>

// Scrooge: once the stock is dealt, the cells and the dealt columns play
// alike (each gives up only its top card and takes a card only when empty,
// and the end check wants both empty), so positions differing only in which
// of these eight piles holds which cards are one position. Sorts the pile
// words of those piles, given by index, where that holds; else leaves them.
void sortJoinedPiles(int game, bool stockEmpty, std::uint64_t* words, int pileCount);
