/*
 * Checks predicates that judge a lifted run by suit, colour and rank against a table of hand-made
 * piles. Each case is laid on pile 0, lifted whole as a drag aimed at pile 1, and handed to its
 * predicate, which only reads the move. No drop is offered to a rule, so the test frees each move
 * itself.
 */
#include "rules/drop_helpers.h"

#include <gtest/gtest.h>

#include "drop_cases.h"

namespace {

using namespace drop_cases;

using ShapeFn = bool (*)(const Move*);

struct ShapeCase {
  const char* what;
  ShapeFn shape;
  std::vector<CardSpec> pile;  // bottom first: the grabbed card, then the cards lifted above it
  bool passes;
};

class RunShapeTest : public DropCaseTable {};

// The order Ace then King separates the predicates: both wrapped ones accept a King above an Ace,
// while sameSuitRun refuses it.
TEST_F(RunShapeTest, ReadTheLiftedCardsFromTheGrabbedOneUp) {
  std::vector<CardSpec> wholeSuit;
  for (int r = King; r >= Ace; --r) wholeSuit.push_back({r, Spades});
  // Leaving out the last element drops the Ace, so the twelve cards still run down in one suit and
  // only their number can fail them.
  std::vector<CardSpec> shortSuit(wholeSuit.begin(), wholeSuit.end() - 1);
  const ShapeCase cases[] = {
      {"same suit down", sameSuitRun, {{Nine, Hearts}, {Eight, Hearts}, {Seven, Hearts}}, true},
      {"a single card", sameSuitRun, {{Nine, Hearts}}, true},
      {"suit changes", sameSuitRun, {{Nine, Hearts}, {Eight, Spades}}, false},
      {"a rank skipped", sameSuitRun, {{Nine, Hearts}, {Seven, Hearts}}, false},
      {"a King above an Ace", sameSuitRun, {{Ace, Hearts}, {King, Hearts}}, false},
      {"a face-down grabbed card", sameSuitRun, {{Nine, Hearts, true}, {Eight, Hearts}}, false},
      {"alternating down", altColourRun, {{Nine, Hearts}, {Eight, Spades}, {Seven, Diamonds}}, true},
      {"colour repeats", altColourRun, {{Nine, Hearts}, {Eight, Diamonds}}, false},
      {"one rank", sameRankRun, {{Seven, Hearts}, {Seven, Spades}, {Seven, Hearts}}, true},
      {"ranks differ", sameRankRun, {{Seven, Hearts}, {Six, Hearts}}, false},
      {"colour down", sameColourRunWrapped, {{Five, Hearts}, {Four, Diamonds}, {Three, Hearts}}, true},
      {"colour down over the Ace", sameColourRunWrapped, {{Ace, Hearts}, {King, Diamonds}}, true},
      {"colour changes", sameColourRunWrapped, {{Five, Hearts}, {Four, Spades}}, false},
      {"colour, rank skipped", sameColourRunWrapped, {{Five, Hearts}, {Three, Hearts}}, false},
      {"colour, face down", sameColourRunWrapped, {{Five, Hearts}, {Four, Hearts, true}}, false},
      {"alternating over the Ace", altColourRunWrapped, {{Ace, Hearts}, {King, Spades}, {Queen, Diamonds}}, true},
      {"alternating broken", altColourRunWrapped, {{Five, Hearts}, {Four, Spades}, {Three, Clubs}}, false},
      {"a whole suit", completeSuitRun, wholeSuit, true},
      {"twelve cards", completeSuitRun, shortSuit, false},
  };
  select(0);
  for (const ShapeCase& c : cases) {
    lay(0, c.pile);
    Move* move = lift(0, static_cast<int>(c.pile.size()), 1);
    EXPECT_EQ(c.shape(move), c.passes) << c.what;
    // A predicate takes over nothing, whatever it answers. EXPECT rather than ASSERT above lets a
    // failed case still reach this line.
    freeChain(move);
  }
}

}  // namespace
