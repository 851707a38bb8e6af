#include "persist/stats_store.h"

#include <limits>

#include "engine/card_table.h"

StatsStore* statsStore = nullptr;

void StatsStore::clearPlayer(int slot) {
  if (slot < 0 || slot >= PlayerSlots) return;
  for (GameStats& g : records[static_cast<size_t>(slot)]) g = GameStats{};
}

void StatsStore::clearAll() {
  for (int i = 0; i < PlayerSlots; ++i) clearPlayer(i);
}

namespace {
GameStats* current() {
  if (!statsStore || !cardTable) return nullptr;
  const int player = cardTable->player, game = cardTable->gameIndex;
  if (player < 0 || player >= PlayerSlots || game < 0 || game >= GameCount) return nullptr;
  return &statsStore->record(player, game);
}
}  // namespace

// Counters stop at their largest value rather than wrap to 0.
void countPlayed() {
  GameStats* g = current();
  if (!g) return;
  statsStore->playedHeld = g->played == std::numeric_limits<std::uint32_t>::max();
  if (!statsStore->playedHeld) ++g->played;
}

void uncountPlayed() {
  GameStats* g = current();
  if (!g) return;
  if (statsStore->playedHeld) {
    statsStore->playedHeld = false;
    return;
  }
  // Never wrap below zero: a hand-edited settings file may hold 0 for a deal
  // the program then takes back.
  if (g->played > 0) --g->played;
}

void uncountUntouched() {
  if (cardTable && !cardTable->touched) uncountPlayed();
}

void countWon() {
  if (GameStats* g = current(); g && g->won < std::numeric_limits<std::uint32_t>::max()) ++g->won;
}
