/*
 * Checks how deep the cards wanted next by the foundations lie buried, and that this tells in the
 * score of a position. One test compares cardsAboveNextHome with numbers worked out by hand; the
 * other lays the same cards in two ways and compares what promise gives for each. Both lay their
 * cards through layOut, which empties the table first, and capture the position afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/solver/dig_depth.h"
#include "engine/solver/promise.h"
#include "games/game_def.h"
#include "support/hand_table.h"

namespace {

using namespace hand;

class DigDepth : public HandTable {
 protected:
  void layOut(int game, const std::vector<PileCards>& piles) {
    selectEmpty(game);
    for (const PileCards& p : piles) lay(p.pile, p.cards);
  }
  // Lays the position before capturing it, so the count does not depend on what the table held
  // earlier.
  int depthOf(int game, const std::vector<PileCards>& piles) {
    layOut(game, piles);
    return cardsAboveNextHome(SearchState::capture(*table), *table);
  }
};

// Baker's Dozen: tableau 0-12, foundations 13-16. Forty Thieves (two packs):
// tableau 2-11, foundations 12-19.
TEST_F(DigDepth, CountsTheCardsOnTheNextCardOfEachSuit) {
  // Piles are listed bottom card first. A suit's next card counts the cards on it in full, the one
  // after it half of them, rounded down. In the case ending in 0 + 2 the Ace is on top and gives
  // 0, the Two lies under five cards and gives 5 / 2 = 2, and the Three under three cards gives
  // nothing.
  const struct {
    const char* game;
    const char* why;
    std::vector<PileCards> piles;
    int depth;
  } cases[] = {
      {"Baker's Dozen", "an Ace under two cards", {{0, {{Ace, Hearts}, {Nine, Clubs}, {Five, Spades}}}}, 2},
      {"Baker's Dozen", "a top card has nothing to move", {{0, {{Nine, Clubs}, {Ace, Hearts}}}}, 0},
      {"Baker's Dozen", "the suits add up",
       {{0, {{Ace, Hearts}, {Nine, Clubs}}}, {1, {{Ace, Spades}, {Two, Hearts}, {Six, Clubs}}}}, 3},
      {"Baker's Dozen", "with its Ace and Two home, a suit wants its Three, and its Four at half weight",
       {{13, {{Ace, Hearts}, {Two, Hearts}}},
        {0, {{Four, Hearts}, {Jack, Clubs}, {Ten, Clubs}}},
        {1, {{Three, Hearts}, {Queen, Spades}}}},
       1 + 1},
      {"Baker's Dozen", "the card after the next counts half, the Five beyond it nothing",
       {{0, {{Two, Hearts}, {Nine, Clubs}, {Eight, Clubs}, {Seven, Clubs}, {Six, Clubs}, {Ace, Hearts}}},
        {1, {{Three, Hearts}, {Five, Hearts}, {Jack, Spades}, {Ten, Spades}}}},
       0 + 2},
      {"Baker's Dozen", "a card lying deep whose suit waits for a lower one counts for nothing",
       {{0, {{Five, Diamonds}, {Nine, Clubs}, {Eight, Clubs}}}}, 0},
      {"Forty Thieves", "of two copies, the shallower one is dug for",
       {{2, {{Ace, Hearts}, {Nine, Clubs}, {Eight, Clubs}, {Seven, Clubs}}}, {3, {{Ace, Hearts}, {King, Spades}}}}, 1},
      {"Forty Thieves", "one copy home: the other is still wanted before any Two",
       {{12, {{Ace, Hearts}}}, {2, {{Ace, Hearts}, {Nine, Clubs}, {Eight, Clubs}}}, {3, {{Two, Hearts}}}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << ": " << c.why);
    EXPECT_EQ(depthOf(findGame(c.game), c.piles), c.depth);
  }
}

// The same cards laid two ways in the games that weigh the dig: burying the
// card a foundation takes next must look the worse.
TEST_F(DigDepth, BuryingTheNextCardLooksWorse) {
  // Both layouts hold the same cards; in the worse one the black card lies on the Ace of Diamonds
  // instead of beside it, which puts one card above the next one home.
  const struct {
    const char* game;
    std::vector<PileCards> better, worse;
  } cases[] = {
      {"Baker's Dozen",
       {{0, {{King, Clubs}, {Three, Spades}}}, {1, {{King, Hearts}, {Ace, Diamonds}}}},
       {{0, {{King, Clubs}, {Ace, Diamonds}, {Three, Spades}}}, {1, {{King, Hearts}}}}},
      {"Shamrocks",
       {{0, {{Nine, Clubs}, {Four, Spades}}}, {1, {{Jack, Hearts}, {Ace, Diamonds}}}},
       {{0, {{Nine, Clubs}, {Ace, Diamonds}, {Four, Spades}}}, {1, {{Jack, Hearts}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    const int game = findGame(c.game);
    layOut(game, c.better);
    // The score is kept before the second layout replaces the first on the same table.
    const int better = promise(SearchState::capture(*table), *table);
    layOut(game, c.worse);
    // The comparison is strict, so a score that came out equal for both layouts fails as well.
    EXPECT_GT(better, promise(SearchState::capture(*table), *table));
  }
}

}  // namespace
