/*
 * Builds the global table, statistics store and marker cards that stay for the whole run, and
 * resets options, geometry and player records, which needs those globals already made.
 */
#include "fuzz/fuzz_table.h"

#include <QGuiApplication>

#include "cards/card.h"
#include "engine/card_table.h"
#include "persist/stats_store.h"

void makeFuzzTable(int* argc, char*** argv) {
  // Set before the application exists, since Qt reads it during construction.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(*argc, *argv);
  cardTable = new CardTable(1, 64);
  statsStore = new StatsStore;
  emptyCard = new Card(EmptyCardRank, EmptyCardRank);
  gapCard = new Card(GapCardRank, GapCardRank);
  cardTable->selectGame(PyramidGame);
}

void resetFuzzTable() {
  CardTable& t = *cardTable;
  t.askName = true;
  t.player = 0;
  t.backDesign = 55;
  t.autoMoveOn = true;
  t.windowLeft = t.windowTop = 0;
  t.tableWidth = 640;
  t.tableHeight = 521;
  for (int slot = 0; slot < PlayerSlots; ++slot) statsStore->name(slot).clear();
  statsStore->clearAll();
}
