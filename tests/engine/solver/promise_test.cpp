/*
 * Checks the solver's promise score by comparing positions, not by fixing its values. Each
 * comparison lays a few cards on an otherwise empty table, captures that as a search state and
 * scores it, then does the same for a second layout and asks for a strictly higher score from the
 * first. One test takes its layouts from a table of named games, the other puts a single Ace on
 * two different piles in game after game.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/solver/promise.h"
#include "games/game_def.h"
#include "support/hand_table.h"

namespace {

using namespace hand;

class Promise : public HandTable {
 protected:
  // Selects the game afresh on each call, so the two scores in one comparison don't depend on
  // which is worked out first.
  int promiseOf(int game, const std::vector<PileCards>& piles) {
    selectEmpty(game);
    // Cards go down in the order listed, so the last one of a pile ends on top.
    for (const PileCards& p : piles) lay(p.pile, p.cards);
    return promise(SearchState::capture(*table), *table);
  }
};

// The same cards laid two ways: the first way must look the more promising,
// by what the game builds on its tableau.
TEST_F(Promise, CardsInOrderBeatTheSameCardsOutOfOrder) {
  const struct {
    const char* game;
    const char* why;
    // Both layouts hold the same cards, so only their places or faces can make the difference; a
    // third value of true lays a card face down.
    std::vector<PileCards> better, worse;
  } cases[] = {
      {"Klondike", "the red Seven on the black Eight builds, on the red Eight it does not",
       {{2, {{Eight, Spades}, {Seven, Hearts}}}, {3, {{Eight, Hearts}}}},
       {{2, {{Eight, Hearts}, {Seven, Hearts}}}, {3, {{Eight, Spades}}}}},
      {"Seahaven Towers (wide)", "a run of one suit beats a stray card on it",
       {{4, {{Nine, Clubs}, {Eight, Clubs}}}, {5, {{Eight, Diamonds}}}},
       {{4, {{Nine, Clubs}, {Eight, Diamonds}}}, {5, {{Eight, Clubs}}}}},
      {"Forty Thieves", "an Ace under a Five of its suit has to be dug out",
       {{2, {{Five, Hearts}, {Ace, Hearts}}}},
       {{2, {{Ace, Hearts}, {Five, Hearts}}}}},
      {"Klondike", "a card turned face up is worth more than one still face down",
       {{2, {{Four, Clubs, true}, {King, Hearts}}}},
       {{2, {{King, Hearts, true}, {Four, Clubs, true}}}}},
      {"Indian Solvane", "the stock goes by once: a card left in it beats the same card turned onto the waste",
       {{0, {{Nine, Clubs, true}}}, {2, {{Five, Hearts}}}},
       {{1, {{Nine, Clubs}}}, {2, {{Five, Hearts}}}}},
      {"Scrooge", "a card on a building pile has its place, one in a cell still needs one",
       {{5, {{Four, Spades}, {Five, Hearts}}}},
       {{5, {{Four, Spades}}}, {1, {{Five, Hearts}}}}},
      {"Scrooge", "a card taken out of a column into a cell is a step on",
       {{9, {{Two, Clubs}}}, {1, {{Five, Hearts}}}},
       {{9, {{Two, Clubs}, {Five, Hearts}}}}},
      {"Scrooge", "a card climbing from an Ace may stay, one on a higher base must come off again",
       {{5, {{Ace, Hearts}, {Two, Spades}}}, {6, {{Three, Diamonds}}}},
       {{5, {{Ace, Hearts}}}, {6, {{Two, Spades}, {Three, Diamonds}}}}},
      {"Scrooge", "a Two of the Ace's colour breaks the climb from it",
       {{5, {{Ace, Hearts}, {Two, Spades}}}, {6, {{Two, Diamonds}}}},
       {{5, {{Ace, Hearts}, {Two, Diamonds}}}, {6, {{Two, Spades}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << ": " << c.why);
    const int game = findGame(c.game);
    // A tie fails too: the better layout must score strictly higher.
    EXPECT_GT(promiseOf(game, c.better), promiseOf(game, c.worse));
  }
}

// Cards home count in every game, whatever else its weights favour.
TEST_F(Promise, ACardHomeIsProgressInEveryGame) {
  for (int game = 0; game < GameCount; ++game) {
    SCOPED_TRACE(gameDef(game).gameName);
    const GameDef& def = gameDef(game);
    // A negative first pile means the game has no such group, so there is nothing to compare.
    if (def.foundations.first < 0 || def.tableau.first < 0) continue;
    const int home = def.foundations.first, away = def.tableau.first;
    if (home == away) continue;
    // The same lone Ace is scored in both places, so only its pile differs.
    EXPECT_GT(promiseOf(game, {{home, {{Ace, Hearts}}}}), promiseOf(game, {{away, {{Ace, Hearts}}}}));
  }
}

}  // namespace
