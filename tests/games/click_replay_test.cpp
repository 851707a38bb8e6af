/*
 * Each listed game is dealt from a fixed seed and clicked up to 400 times at random, to check that
 * the click rules and the undo history agree. A rule changes the table itself and returns the
 * chain describing the change; the chain then goes to the history, is undone and redone, and the
 * table is compared with snapshots from before and after the click. Redo leaves the click in
 * force, so play goes on from there into later positions.
 */
#include <gtest/gtest.h>

#include <random>

#include "games/click_table.h"
#include "games/clicks.h"

namespace {

using namespace click_test;

struct GameRule {
  int game;
  Move* (*rule)(Card*);
};

// Every game these rules serve, each dealt for real and then clicked at random.
const GameRule gameRules[] = {
    {1, clickGeneric},       {2, clickGeneric},       {3, clickGeneric},      {4, clickGeneric},
    {5, clickGeneric},       {6, clickCalculation},   {8, clickClub},         {9, clickCorners},
    {10, clickDemon},        {11, clickReno},         {12, clickGeneric},     {13, clickFortyGrace},
    {14, clickIndian},       {16, clickGeneric},      {17, clickHeadsAndTails}, {18, clickIdiot},
    {20, clickGeneric},      {21, clickAgnes},        {22, clickAgnes},       {23, clickGeneric},
    {26, clickScrooge},      {27, clickGeneric},      {28, clickGeneric},     {29, clickSevenDevils},
    {30, clickGeneric},      {31, clickCurdsAndWhey}, {32, clickGeneric},     {33, clickGeneric},
    {34, clickScorpion},     {35, clickGeneric},      {36, clickGeneric},     {37, clickFlipFlop},
    {38, clickSirTommy},     {39, clickStrategy},     {40, clickSultan},
};

using ClickReplay = ClickTable;

// Whatever a click does, one undo of its chain must take the table back
// exactly, and a refused click must leave it as it was.
TEST_F(ClickReplay, EveryChainUndoesToTheTableBeforeTheClick) {
  for (const GameRule& g : gameRules) {
    SCOPED_TRACE(testing::Message() << "game " << g.game);
    table = std::make_unique<CardTable>(1, 64);
    cardTable = table.get();
    select(g.game);
    dealSeeded(8000 + static_cast<unsigned>(g.game));
    const int total = cardsOnTable();
    // Seeded with the game number, so a failing round comes up again on the next run.
    std::mt19937 random(static_cast<unsigned>(g.game));
    int accepted = 0;
    for (int round = 0; round < 400; ++round) {
      Pile* p = pile(static_cast<int>(random() % static_cast<unsigned>(table->pileCount)));
      Card* clicked = nullptr;
      // Three picks in four take the top card; the fourth may take any card of the pile, which
      // also exercises clicks on covered cards.
      if (p->count > 0)
        clicked = random() % 4 != 0 ? p->cards[p->count - 1] : p->cards[random() % static_cast<unsigned>(p->count)];
      else if (p->dragMode & EmptyCard)
        clicked = emptyOf(p->index);
      // An empty pile without the EmptyCard mode offers nothing to click. The round is used up all
      // the same.
      if (!clicked) continue;

      const TableState before = state();
      ChainPtr chain(g.rule(clicked));
      if (!chain) {
        ASSERT_EQ(state(), before) << "a refused click changed the table, round " << round;
        continue;
      }
      ++accepted;
      ASSERT_EQ(cardsOnTable(), total);
      const TableState after = state();
      // The history takes over the chain here, so the smart pointer must let go of it. Pushing
      // comes after the snapshot because the rule has already carried out the move.
      ASSERT_TRUE(table->history->push(chain.release()));
      table->undo();
      ASSERT_EQ(state(), before) << "undo, round " << round;
      table->redo();
      ASSERT_EQ(state(), after) << "redo, round " << round;
    }
    // Without this check a rule that refused all clicks would pass, as its rounds would never
    // reach the undo part.
    EXPECT_GT(accepted, 0);
  }
}

}  // namespace
