/*
 * Formats win counts for the statistics dialogs and decides which player slots they list, reading
 * the current player from cardTable and the names from statsStore.
 */
#include "dialogs/stats_text.h"

#include "engine/card_table.h"
#include "persist/stats_store.h"

namespace {
// Counted in 64 bits: won x 1000 would wrap in 32 bits beyond 4,294,967 wins.
std::uint64_t perMille(std::uint32_t won, std::uint32_t played) {
  // Callers must rule out played == 0 first, as percentText does.
  return std::uint64_t{won} * 1000u / played;
}
}  // namespace

QString percentText(std::uint32_t won, std::uint32_t played) {
  if (played == 0) return QString();
  const std::uint64_t q = perMille(won, played);
  // The last digit of q is the decimal: 2 of 3 gives q = 666, shown as " 66.6%".
  return QString::asprintf("%3llu.%1llu%%", static_cast<unsigned long long>(q / 10),
                           static_cast<unsigned long long>(q % 10));
}

QString countText(std::uint32_t count) { return QString::asprintf("%6u", count); }

QString recordText(std::uint32_t won, std::uint32_t played) {
  if (played == 0) return QStringLiteral("   0/0 = ---");
  return QString::asprintf("   %u/%u = ", won, played) + percentText(won, played);
}

std::vector<int> listedPlayers() {
  std::vector<int> listed;
  if (!cardTable || !statsStore) return listed;
  const int current = cardTable->player;
  if (current < 0 || current >= PlayerSlots) return listed;
  // The current player is listed even when its slot has no name.
  listed.push_back(current);
  // With slots 0, 1 and 3 named and player 1 current the result is 1, 0: the empty slot 2 ends the
  // loop before 3.
  for (int i = 0; i < PlayerSlots && !statsStore->name(i).empty(); ++i)
    if (i != current) listed.push_back(i);
  return listed;
}
