#pragma once
#include <cstdint>

// The deal generator: a 32-bit linear congruential generator whose draws are
// bits 16..30 of the state. Deals must replay exactly from a seed, so this is
// kept apart from the standard library's engines.
void seedRandom(std::uint32_t seed);
int nextRandom();  // 0..32767
// The state the next draw starts from: seedRandom(randomState()) replays it.
std::uint32_t randomState();
