#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "fuzz/fuzz_table.h"
#include "tools/soak/table_check.h"

// The position reader on any text: a refusal must say why and leave the
// table sound; a position it takes must lay every card once, where its pile
// says, and read back from its own writing exactly.

namespace {

[[noreturn]] void fault(const std::string& what, const std::string& first = {}, const std::string& second = {}) {
  std::fprintf(stderr, "snapshot: %s\n--- first\n%s--- second\n%s---\n", what.c_str(), first.c_str(), second.c_str());
  std::abort();
}

void checkTable() {
  const std::string faults = tableFaults(*cardTable, cardsOutOfPlay(*cardTable));
  if (!faults.empty()) fault("the table is not sound: " + faults);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  makeFuzzTable(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (!readSnapshot(*cardTable, text, error)) {
    if (error.empty()) fault("a refusal without a reason");
    checkTable();
    return 0;
  }
  checkTable();
  const std::string first = writeSnapshot(*cardTable);
  if (!readSnapshot(*cardTable, first, error)) fault("its own writing is refused: " + error, first);
  checkTable();
  const std::string second = writeSnapshot(*cardTable);
  if (first != second) fault("a written position reads back differently", first, second);
  return 0;
}
