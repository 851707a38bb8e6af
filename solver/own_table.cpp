#include "solver/own_table.h"

#include "cards/card.h"
#include "engine/card_table.h"

namespace {
// Small cards keep the rules' redrawing of the hidden picture cheap; no
// rule measures in pixels.
constexpr int TableWidth = 160, TableHeight = 161;
}  // namespace

OwnTable::OwnTable(int game)
    : table_(std::make_unique<CardTable>(1, MaxPiles)),
      empty_(std::make_unique<Card>(EmptyCardRank, EmptyCardRank)),
      gap_(std::make_unique<Card>(GapCardRank, GapCardRank)),
      previousTable_(cardTable),
      previousEmpty_(emptyCard),
      previousGap_(gapCard) {
  cardTable = table_.get();
  emptyCard = empty_.get();
  gapCard = gap_.get();
  table_->tableWidth = TableWidth;
  table_->tableHeight = TableHeight;
  table_->selectGame(game);
  table_->relayout(TableWidth, TableHeight);
}

OwnTable::~OwnTable() {
  table_->reset();
  table_.reset();
  cardTable = previousTable_;
  emptyCard = previousEmpty_;
  gapCard = previousGap_;
}
