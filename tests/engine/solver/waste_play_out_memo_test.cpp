#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "engine/solver/own_table.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/search_state.h"
#include "engine/solver/waste_play_out.h"
#include "games/game_def.h"
#include "support/play_out_lines.h"

namespace {

// One memo kept over several lines of play through a deal, as a search
// keeps it over the positions it tries: every position plays out to what
// it plays out to with no memo, whichever positions the memo met before.
// A key that left out part of a position (the cards still to come, a
// foundation's top, how far the play-out looks) would answer for another.
TEST(WastePlayOutMemo, AnswersAsAPlayOutWithoutOne) {
  const struct {
    const char* game;
    std::uint32_t deal;
  } cases[] = {{"Calculation", 5}, {"Sir Tommy", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " deal " << c.deal);
    const int game = findGame(c.game);
    OwnTable own(game);
    CardTable& table = own.table();
    table.numberDecks(c.deal);
    table.newDeal();
    CardPool pool(table);
    std::mt19937 random(c.deal);
    // Lines that share their start and part from one another at random.
    expectMemoAnswersAsNone(table, pool, wastePlayOutHome, random, 3, 30);
  }
}

}  // namespace
