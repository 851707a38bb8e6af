/*
 * Saves the globals the rules work through and points the table, special cards and window at a
 * private set for the object's lifetime, then puts the old values back in the destructor. Where
 * two of these overlap on one thread, the newer must go first, since each restores whatever it
 * found when it was built.
 */
#include "engine/solver/own_table.h"

#include "cards/card.h"
#include "cards/random.h"
#include "engine/card_table.h"
#include "games/pyramid_selection.h"
#include "platform/bitmap.h"
#include "platform/window.h"

namespace {
// No rule measures in pixels; a small table keeps its pictures small.
constexpr int TableWidth = 160, TableHeight = 161;
}  // namespace

OwnTable::OwnTable(int game)
    : previousTable_(cardTable),
      previousEmpty_(emptyCard),
      previousGap_(gapCard),
      previousWindow_(mainWindow()),
      previousRandom_(randomState()),
      previousPick_(pyramidSelection),
      table_(std::make_unique<CardTable>(1, MaxPiles)),
      empty_(std::make_unique<Card>(EmptyCardRank, EmptyCardRank)),
      gap_(std::make_unique<Card>(GapCardRank, GapCardRank)) {
  // Goes before selectGame and relayout, so that both already run without a main window.
  setMainWindow(nullptr);
  cardTable = table_.get();
  emptyCard = empty_.get();
  gapCard = gap_.get();
  table_->tableWidth = TableWidth;
  table_->tableHeight = TableHeight;
  table_->selectGame(game);
  table_->relayout(TableWidth, TableHeight);
  for (Bitmap* b : {&table_->backBuffer, &table_->rowStrip, &table_->columnStrip, &table_->columnScratch,
                    &table_->rowScratch})
    b->canvas().muted = true;
}

OwnTable::~OwnTable() {
  // The table is reset and freed while the globals still point at this object's own special cards;
  // the old ones return only afterwards.
  table_->reset();
  table_.reset();
  cardTable = previousTable_;
  emptyCard = previousEmpty_;
  gapCard = previousGap_;
  setMainWindow(previousWindow_);
  seedRandom(previousRandom_);
  pyramidSelection = previousPick_;
  // Laying out this table rescaled the thread's card sizes.
  if (previousTable_)
    scaleLayout(previousTable_->gameIndex, previousTable_->tableWidth, previousTable_->tableHeight - 41);
}
