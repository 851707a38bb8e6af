#pragma once
#include <cstdint>

class CardTable;

// Deals on the calling thread's table the deal the program makes at start-up
// when the clock reads `number` seconds: both decks from pack order, each
// shuffled after seeding the generator with the number, then the deal of
// the selected game.
void dealNumber(CardTable& table, std::uint32_t number);
