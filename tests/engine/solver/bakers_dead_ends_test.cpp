#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <unordered_set>
#include <vector>

#include "engine/solver/dead_ends.h"
#include "engine/solver/position_moves.h"
#include "games/game_def.h"
#include "support/exhaustive_search.h"
#include "support/frozen_table.h"

namespace {

using namespace hand;

// Baker's Dozen: cards that can never move, each waiting on the others.
class FrozenCards : public FrozenTable {
 protected:
  void clear() { clearFor("Baker's Dozen"); }
  // Lays the piles given; of every suit, the cards below the lowest one laid
  // go home and those above it not laid onto the last tableau pile, highest
  // first, where each can go home in turn once the others are cleared.
  void layOut(const std::vector<PileCards>& piles) {
    for (const CardSpec& c : layOutAbove(piles)) lay(def().tableau.last, {c});
  }
};

TEST_F(FrozenCards, CardsWaitingOnOneAnotherAreSeen) {
  const struct {
    const char* what;
    std::vector<PileCards> piles;
    bool dead;
  } cases[] = {
      {"two Fives each over the Sixes the other needs",
       {{0, {{Six, Hearts}, {Six, Clubs}, {Three, Hearts}, {Five, Hearts}}},
        {1, {{Six, Diamonds}, {Six, Spades}, {Three, Diamonds}, {Five, Diamonds}}}},
       true},
      {"a Six free on another pile",
       {{0, {{Six, Hearts}, {Six, Clubs}, {Three, Hearts}, {Five, Hearts}}},
        {1, {{Six, Diamonds}, {Three, Diamonds}, {Five, Diamonds}}},
        {2, {{Six, Spades}}}},
       false},
      {"the Five over the Six of Spades may go home",
       {{0, {{Six, Hearts}, {Six, Clubs}, {Three, Hearts}, {Five, Hearts}}},
        {1, {{Six, Diamonds}, {Six, Spades}, {Five, Diamonds}}}},
       false},
      // The Five waits for the Seven over the Sixes of the other pile, the
      // Seven for the Eights under the Five.
      {"a Five and a Seven each over what the other needs",
       {{0,
         {{Eight, Hearts},
          {Eight, Diamonds},
          {Eight, Spades},
          {Six, Clubs},
          {Six, Hearts},
          {Three, Hearts},
          {Five, Hearts}}},
        {1, {{Six, Diamonds}, {Six, Spades}, {Eight, Clubs}, {Three, Diamonds}, {Seven, Diamonds}}}},
       true},
      {"an Eight free for the Seven",
       {{0, {{Eight, Hearts}, {Eight, Diamonds}, {Six, Clubs}, {Six, Hearts}, {Three, Hearts}, {Five, Hearts}}},
        {1, {{Six, Diamonds}, {Six, Spades}, {Eight, Clubs}, {Three, Diamonds}, {Seven, Diamonds}}},
        {2, {{Eight, Spades}}}},
       false},
      {"a Queen over a lower Heart, every King under it",
       {{0, {{King, Clubs}, {King, Diamonds}, {King, Spades}, {King, Hearts}, {Three, Hearts}, {Queen, Hearts}}}},
       true},
      {"a King on another pile takes the Queen",
       {{0, {{King, Clubs}, {King, Diamonds}, {King, Hearts}, {Three, Hearts}, {Queen, Hearts}}},
        {1, {{King, Spades}}}},
       false},
      // A foundation's top card may be laid back on the tableau.
      {"the Nine of Clubs comes back from home for the Eight",
       {{0, {{Nine, Spades}, {Nine, Diamonds}, {Nine, Hearts}, {Seven, Hearts}, {Eight, Hearts}}},
        {1, {{Ten, Diamonds}}},
        {2, {{Ten, Clubs}}}},
       false},
      {"the Nine of Clubs home, every Ten for it under the Eight",
       {{0,
         {{Ten, Clubs},
          {Ten, Spades},
          {Ten, Diamonds},
          {Ten, Hearts},
          {Nine, Spades},
          {Nine, Diamonds},
          {Nine, Hearts},
          {Seven, Hearts},
          {Eight, Hearts}}}},
       true},
      {"every Nine under the Eight",
       {{0, {{Nine, Clubs}, {Nine, Spades}, {Nine, Diamonds}, {Nine, Hearts}, {Seven, Hearts}, {Eight, Hearts}}},
        {1, {{Ten, Diamonds}}}},
       true},
      {"a lower card over a higher one of its suit", {{0, {{Five, Hearts}, {Three, Hearts}}}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    layOut(c.piles);
    EXPECT_EQ(dead(), c.dead);
  }
}

// Small end games laid at random on a few piles, some foundations' top
// cards free to come back: none judged dead can be won, and the judgement
// is not idle (some are dead, some are won).
TEST_F(FrozenCards, NoEndGameJudgedDeadCanBeWon) {
  std::mt19937 random(3);
  JudgedPositions judged;
  for (int round = 0; round < 400; ++round) {
    clear();
    std::array<int, 4> heights{};
    std::vector<CardSpec> left;
    do {
      left.clear();
      for (int suit = 0; suit < 4; ++suit) {
        heights[static_cast<size_t>(suit)] = 6 + static_cast<int>(random() % 8);
        for (int rank = heights[static_cast<size_t>(suit)]; rank < 13; ++rank) left.push_back({rank, suit});
      }
    } while (left.size() > 12);
    layFoundations(heights);
    std::shuffle(left.begin(), left.end(), random);
    for (const CardSpec& c : left) lay(def().tableau.first + static_cast<int>(random() % 4), {c});
    SCOPED_TRACE(round);
    judged.check(*table, dead());
  }
  EXPECT_GT(judged.dead, 0);
  EXPECT_GT(judged.won, 0);
}

}  // namespace
