/*
 * Feeds arbitrary bytes to the settings reader and aborts, with a message printed, as soon as a
 * check fails. Each input is read into a freshly reset table and written out, then that text makes
 * the same trip. The ranges are checked after both trips, and the two written texts must match.
 */
#include <QBuffer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/card_table.h"
#include "fuzz/fuzz_table.h"
#include "games/game_def.h"
#include "persist/settings_file.h"
#include "persist/stats_store.h"

// The settings reader on any bytes: it must not fail, must leave every value
// in its range, and what it read must survive being written and read again.

namespace {

std::string readThenWrite(const char* data, size_t size) {
  resetFuzzTable();
  // Wraps the bytes without copying them, so they must outlive the read.
  QByteArray bytes = QByteArray::fromRawData(data, static_cast<qsizetype>(size));
  QBuffer in(&bytes);
  in.open(QIODevice::ReadOnly);
  readSettingsFrom(in);
  return settingsText();
}

[[noreturn]] void fault(const char* what, const std::string& first = {}, const std::string& second = {}) {
  std::fprintf(stderr, "settings: %s\n--- first\n%s--- second\n%s---\n", what, first.c_str(), second.c_str());
  std::abort();
}

void checkRanges() {
  const CardTable& t = *cardTable;
  if (t.gameIndex < 0 || t.gameIndex >= GameCount) fault("no game selected");
  if (t.backDesign < 55 || t.backDesign > 67) fault("card back out of range");
  if (t.player < 0 || t.player >= PlayerSlots) fault("player out of range");
  if (t.windowLeft < 0 || t.windowTop < 0 || t.tableWidth < 0 || t.tableHeight < 0) fault("negative geometry");
  // Names must fill the slots from the front: with slot 1 empty, a name in slot 2 faults.
  bool gap = false;
  for (int slot = 0; slot < PlayerSlots; ++slot) {
    if (statsStore->name(slot).empty()) gap = true;
    else if (gap) fault("player names do not start at the first slot");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  makeFuzzTable(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::string first = readThenWrite(reinterpret_cast<const char*>(data), size);
  checkRanges();
  // The comparison starts from written text, since the raw input may be malformed and rightly
  // differ from what is written.
  const std::string second = readThenWrite(first.data(), first.size());
  checkRanges();
  if (first != second) fault("written settings read back differently", first, second);
  return 0;
}
