#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <random>
#include <string>

#include "cards/card.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/saved_game_text.h"
#include "persist/saved_game_file.h"
#include "persist/settings_file.h"
#include "platform/headless_window.h"
#include "tests/support/table_play.h"

namespace {

// A Klondike deal played at random until its history holds about `chains`
// undo steps, as the game in progress at the moment of a save.
struct PlayedTable {
  explicit PlayedTable(int chains) : window(640, 521), table(1, 64, 1234) {
    setMainWindow(&window);
    cardTable = &table;
    emptyCard = &empty;
    gapCard = &gap;
    table.selectGame(20);
    table.relayout(640, 521);
    table.newDeal();
    std::mt19937 random(7);
    for (int i = 0; i < 20000 && table.history->undoCount < chains; ++i) table_play::randomAction(table, random);
  }
  ~PlayedTable() {
    cardTable = nullptr;
    emptyCard = gapCard = nullptr;
    setMainWindow(nullptr);
  }
  HeadlessWindow window;
  CardTable table;
  Card empty{EmptyCardRank, EmptyCardRank}, gap{GapCardRank, GapCardRank};
};

// The text of the saved game: position and whole history.
void savedGameText(benchmark::State& state) {
  PlayedTable played(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = writeSavedGame(played.table);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["chains"] = played.table.history->undoCount;
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(savedGameText)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// What every move costs: the text written to a temporary file beside the
// settings, synced to the disk and renamed over the saved game. The folder
// is made in the working directory so the figure is the real disk's, not
// a memory file system's.
void savePerMove(benchmark::State& state) {
  PlayedTable played(static_cast<int>(state.range(0)));
  QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/save-bench-XXXXXX"));
  setSettingsDirectory(folder.path().toStdString());
  for (auto _ : state)
    if (!storeSavedGame(writeSavedGame(played.table))) state.SkipWithError("the saved game could not be written");
  state.counters["chains"] = played.table.history->undoCount;
  setSettingsDirectory({});
}
BENCHMARK(savePerMove)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
