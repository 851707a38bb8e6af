#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/card_table.h"
#include "engine/solver/own_table.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/search_state.h"
#include "engine/solver/solver.h"
#include "engine/solver/terrace_play_out.h"
#include "engine/solver/waste_play_out.h"
#include "games/game_def.h"
#include "support/play_out_lines.h"
#include "support/played_table.h"
#include "support/solved_deals.h"

namespace {

using namespace hand;

// 0 the stock, 1 the waste, 2..10 the columns, 11..18 the foundations, 19 the terrace.
constexpr int Stock = 0, Waste = 1, FirstColumn = 2, Columns = 9, FirstFoundation = 11, Terrace = 19;
constexpr int FirstPass = 1, SecondPass = 2;

class TerracePlayOut : public PlayedTable {
 protected:
  int game() const { return findGame("Terrace"); }
  // The base chosen a Five: the first foundation holds Five to Ten of
  // spades, the other seven are empty. Then the cards given; only the cards
  // laid are counted, so an end game needs no full deck.
  void layOut(const std::vector<PileCards>& piles, int phase) {
    selectEmpty(game());
    layRun(FirstFoundation, Spades, Five, 6);
    for (const PileCards& p : piles) lay(p.pile, p.cards);
    pile(Stock)->passes = phase;
  }
  int home() const { return terracePlayOutHome(game(), SearchState::capture(*table)); }
};

// Every column holding one red card that goes nowhere home and on which no
// spade builds: no room to lay a card that fits nowhere.
std::vector<PileCards> fullColumns(CardSpec last = {Four, Hearts}) {
  const CardSpec reds[Columns] = {{Two, Hearts},   {Two, Hearts},   {Two, Diamonds}, {Two, Diamonds}, {Three, Hearts},
                                  {Three, Hearts}, {Three, Diamonds}, {Three, Diamonds}, last};
  std::vector<PileCards> piles;
  for (int c = 0; c < Columns; ++c) piles.push_back({FirstColumn + c, {reds[c]}});
  return piles;
}

std::vector<PileCards> with(std::vector<PileCards> piles, const std::vector<PileCards>& more) {
  piles.insert(piles.end(), more.begin(), more.end());
  return piles;
}

// The spades from the Jack on are what the first foundation takes next;
// each case says where they lie and how many cards end up home.
TEST_F(TerracePlayOut, TakesHomeWhatTheRulesLetThrough) {
  // Turned from the top: the Queen, the King, then the Jack that goes home.
  const PileCards queenKingJack{Stock, {{Jack, Spades}, {King, Spades}, {Queen, Spades}}};
  const PileCards terraceQueenOnJack{Terrace, {{Jack, Spades}, {Queen, Spades}}};
  const struct {
    const char* what;
    std::vector<PileCards> piles;
    int phase;
    int home;
  } cases[] = {
      {"the terrace's top goes home, then the card it covered", {{Terrace, {{Queen, Spades}, {Jack, Spades}}}},
       FirstPass, 8},
      {"cards buried on the waste come back after the redeal", {queenKingJack}, FirstPass, 9},
      {"the redeal spent, a card that fits nowhere waits on an empty column", {queenKingJack}, SecondPass, 9},
      {"the redeal spent and no room, a card that fits nowhere ends the play", with(fullColumns(), {queenKingJack}),
       SecondPass, 6},
      {"with no room the first pass still redeals the buried cards", with(fullColumns(), {queenKingJack}), FirstPass,
       9},
      {"stock and waste spent, the terrace's top waits on an empty column", {terraceQueenOnJack}, SecondPass, 8},
      {"stock and waste spent, the terrace's top builds on a red King",
       with(fullColumns({King, Hearts}), {terraceQueenOnJack}), SecondPass, 8},
      {"a card left on the waste keeps the terrace's top off the columns",
       with(fullColumns({King, Hearts}), {terraceQueenOnJack, {Waste, {{Four, Clubs}}}}), SecondPass, 6},
      {"a card moves across the columns to lay bare one that goes home",
       {{FirstColumn, {{Jack, Spades}, {Ten, Hearts}}}, {FirstColumn + 1, {{Jack, Clubs}}}}, SecondPass, 7},
      {"the foundations take any suit's Five, then build on it",
       {{Stock, {{Six, Hearts}, {Five, Hearts}}}}, FirstPass, 8},
      {"the foundations build on round from a King to an Ace",
       {{Terrace, {{Ace, Spades}, {King, Spades}, {Queen, Spades}, {Jack, Spades}}}}, FirstPass, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    layOut(c.piles, c.phase);
    EXPECT_EQ(home(), c.home);
  }
}

// Before the base is chosen there is nothing to play out.
TEST_F(TerracePlayOut, WaitsForTheBase) {
  selectEmpty(game());
  lay(FirstColumn, {{Five, Spades}});
  lay(Stock, {{Six, Spades}});
  EXPECT_EQ(home(), 0);
}

// One memo kept over several lines of play through a deal, as a search
// keeps it: every position plays out to what it plays out to with no memo.
// A key that left out part of a position (the stock after the redeal, the
// waste, how far the play-out looks) would answer for another.
TEST(TerracePlayOutMemo, AnswersAsAPlayOutWithoutOne) {
  const int game = findGame("Terrace");
  OwnTable own(game);
  CardTable& table = own.table();
  table.numberDecks(5);
  table.newDeal();
  CardPool pool(table);
  std::mt19937 random(3);
  expectMemoAnswersAsNone(table, pool, terracePlayOutHome, random, 3, 12);
}

// Deals the search decided nothing in while weighing positions by their
// cards alone: the play-out leads it down a line that wins, and the moves
// found win.
TEST(TerraceDeals, PlayOutLeadsToAWin) {
  for (const std::uint32_t deal : {8u, 29u}) {
    SCOPED_TRACE(deal);
    const std::string position = dealtPosition(findGame("Terrace"), deal);
    SolveBudget budget;
    // The positions bound the search, not a clock a loaded machine slows.
    budget.time = std::chrono::minutes(5);
    budget.positions = 3000;
    const SolveResult result = solvePosition(position, true, budget);
    ASSERT_EQ(result.verdict, Verdict::Won);
    EXPECT_TRUE(replaysToAWin(position, result.moves));
  }
}

}  // namespace
