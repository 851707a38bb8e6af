#include "cards/random.h"

namespace {
// Per thread, so that a search dealing on its own table leaves the deals of
// the window's table as they would have been.
thread_local std::uint32_t state = 1;
}

void seedRandom(std::uint32_t seed) { state = seed; }

int nextRandom() {
  state = state * 22695477u + 1u;
  return static_cast<int>((state >> 16) & 0x7FFFu);
}

std::uint32_t randomState() { return state; }
