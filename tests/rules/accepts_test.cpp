/*
 * Checks accepts(), which answers whether a card may be dropped on a pile, first bit by bit and
 * then with the rules a real game installs. The case table borrows one Klondike pile and
 * overwrites its rules, capacity and busy count for each row, so those rows say nothing about
 * Klondike. The later tests keep what select() set up. Each test selects the game before it
 * touches a pile.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/rules.h"
#include "rule_table.h"

namespace {

using namespace rule_test;

constexpr int KlondikeGame = 20;
// A tableau pile of Klondike. The case loop replaces its rules, so for that loop it could be
// another pile as well.
constexpr int TestPile = 2;

// The last two members have defaults, so a row names them just when it tests capacity or busy. A
// row that sets busy must spell out capacity too, because the members are filled in order.
struct AcceptsCase {
  const char* what;
  int rules;
  std::vector<CardSpec> pile;  // bottom first
  // Ranks written as numbers count from the Ace at 0: {1, Clubs} is a Two and {5, Hearts} a Six.
  CardSpec card;
  bool accepted;
  // Matters under the Capped bit alone: at 3, a pile of three refuses a fourth card with the bit
  // and takes it without.
  int capacity = 13;
  // Nonzero makes the pile refuse a card its rules would take, whether it is empty or not.
  int busy = 0;
};

// One passing bit is enough within the suit group or the rank group, but both groups must pass:
// AnySuit | Up | Down takes a Five on a Six through Down, while AltColour | Down refuses a red
// Five on a red Six. Each direction wraps one way: Down puts a King (12) on an Ace (0), since 12 +
// 1 wraps to 0.
const AcceptsCase acceptsCases[] = {
    // Suit tests, each with any rank.
    {"same colour, red on red", SameColour | AnyRank, {{5, Hearts}}, {9, Diamonds}, true},
    {"same colour, black on black", SameColour | AnyRank, {{5, Clubs}}, {9, Spades}, true},
    {"same colour, black on red", SameColour | AnyRank, {{5, Hearts}}, {9, Clubs}, false},
    {"other colour, black on red", AltColour | AnyRank, {{5, Hearts}}, {9, Spades}, true},
    {"other colour, red on red", AltColour | AnyRank, {{5, Hearts}}, {9, Diamonds}, false},
    {"same suit", SameSuit | AnyRank, {{5, Hearts}}, {9, Hearts}, true},
    {"same suit, other suit of the colour", SameSuit | AnyRank, {{5, Hearts}}, {9, Diamonds}, false},
    {"other suit", OtherSuit | AnyRank, {{5, Hearts}}, {9, Diamonds}, true},
    {"other suit, equal suits", OtherSuit | AnyRank, {{5, Hearts}}, {9, Hearts}, false},
    {"any suit", AnySuit | AnyRank, {{5, Hearts}}, {9, Clubs}, true},
    {"suit bits combine", SameSuit | AltColour | AnyRank, {{5, Hearts}}, {9, Spades}, true},
    // Rank tests, each with any suit.
    {"up", AnySuit | Up, {{5, Hearts}}, {6, Clubs}, true},
    {"up, one lower", AnySuit | Up, {{5, Hearts}}, {4, Clubs}, false},
    {"down", AnySuit | Down, {{5, Hearts}}, {4, Clubs}, true},
    {"down, one higher", AnySuit | Down, {{5, Hearts}}, {6, Clubs}, false},
    {"same rank", AnySuit | SameRank, {{5, Hearts}}, {5, Clubs}, true},
    {"same rank, another rank", AnySuit | SameRank, {{5, Hearts}}, {6, Clubs}, false},
    {"any rank", AnySuit | AnyRank, {{5, Hearts}}, {Queen, Clubs}, true},
    {"rank bits combine", AnySuit | Up | Down, {{5, Hearts}}, {4, Clubs}, true},
    // Wraps between King and Ace.
    {"down wraps: King on Ace", AnySuit | Down, {{Ace, Hearts}}, {King, Clubs}, true},
    {"up wraps: Ace on King", AnySuit | Up, {{King, Hearts}}, {Ace, Clubs}, true},
    {"down, Ace on King", AnySuit | Down, {{King, Hearts}}, {Ace, Clubs}, false},
    {"up, King on Ace", AnySuit | Up, {{Ace, Hearts}}, {King, Clubs}, false},
    // Both tests must pass.
    {"suit passes, no rank bit", AnySuit, {{5, Hearts}}, {4, Clubs}, false},
    {"rank passes, no suit bit", Down, {{5, Hearts}}, {4, Clubs}, false},
    {"rank passes, suit fails", AltColour | Down, {{5, Hearts}}, {4, Diamonds}, false},
    {"face-down top card counts like a face-up one", AltColour | Down, {{5, Spades, true}}, {4, Hearts}, true},
    // Empty piles.
    {"empty without empty rules", AnySuit | AnyRank, {}, {5, Clubs}, false},
    {"empty any", EmptyAny, {}, {5, Clubs}, true},
    {"empty King takes a King", EmptyKing, {}, {King, Clubs}, true},
    {"empty King refuses a Queen", EmptyKing, {}, {Queen, Clubs}, false},
    {"empty Ace takes an Ace", EmptyAce, {}, {Ace, Clubs}, true},
    {"empty Ace refuses a Two", EmptyAce, {}, {1, Clubs}, false},
    {"empty none overrides empty any", EmptyNone | EmptyAny, {}, {5, Clubs}, false},
    {"empty none overrides empty King", EmptyNone | EmptyKing, {}, {King, Clubs}, false},
    {"empty none overrides empty Ace", EmptyNone | EmptyAce, {}, {Ace, Clubs}, false},
    {"empty none leaves a pile with cards alone", EmptyNone | AnySuit | AnyRank, {{5, Hearts}}, {9, Clubs}, true},
    // Capacity.
    {"capped, full", Capped | AnySuit | AnyRank, {{1, Clubs}, {2, Clubs}, {3, Clubs}}, {4, Clubs}, false, 3},
    {"capped, one below capacity", Capped | AnySuit | AnyRank, {{1, Clubs}, {2, Clubs}}, {4, Clubs}, true, 3},
    {"uncapped ignores capacity", AnySuit | AnyRank, {{1, Clubs}, {2, Clubs}, {3, Clubs}}, {4, Clubs}, true, 3},
    {"capped at 0, empty", Capped | EmptyAny, {}, {5, Clubs}, false, 0},
    {"capped, empty", Capped | EmptyAny, {}, {5, Clubs}, true},
    // Empty only.
    {"empty only, empty", EmptyOnly | EmptyAny | AnySuit | AnyRank, {}, {5, Clubs}, true},
    {"empty only, with a card", EmptyOnly | EmptyAny | AnySuit | AnyRank, {{5, Hearts}}, {4, Clubs}, false},
    // Never.
    {"no drop, with a card", NoDrop | AnySuit | AnyRank, {{5, Hearts}}, {4, Clubs}, false},
    {"no drop, empty", NoDrop | EmptyAny, {}, {5, Clubs}, false},
    {"busy, with a card", AnySuit | AnyRank, {{5, Hearts}}, {4, Clubs}, false, 13, 1},
    {"busy, empty", EmptyAny, {}, {5, Clubs}, false, 13, 1},
};

class AcceptsTest : public RuleTable {};

TEST_F(AcceptsTest, BuildRulesBits) {
  select(KlondikeGame);
  Pile* p = pile(TestPile);
  for (const AcceptsCase& c : acceptsCases) {
    while (p->count > 0) p->pop();
    // Pushed without asking accepts(), so a row can hold cards its own rules would refuse.
    for (const CardSpec& want : c.pile) p->push(card(want));
    p->buildRules = static_cast<std::int16_t>(c.rules);
    p->capacity = c.capacity;
    p->busy = c.busy;
    Card* dropped = card(c.card);
    EXPECT_EQ(accepts(dropped, TestPile), c.accepted) << c.what;
    // accepts() must only answer; the pile keeps its cards either way.
    EXPECT_EQ(p->count, static_cast<int>(c.pile.size())) << c.what;
  }
  // The last row leaves the pile busy, so it is released before the fixture tears down.
  p->busy = 0;
}

TEST_F(AcceptsTest, TheRealWordsOfKlondike) {
  select(KlondikeGame);
  // The same Ace lies on a tableau pile and on a foundation: a black King fits the first through
  // the wrap, the Two of hearts fits the second.
  lay(2, {{Ace, Hearts}});
  lay(9, {{Ace, Hearts}});
  EXPECT_TRUE(accepts(card({King, Spades}), 2)) << "King on Ace in the tableau";
  EXPECT_FALSE(accepts(card({King, Diamonds}), 2)) << "same colour";
  EXPECT_TRUE(accepts(card({King, Clubs}), 3)) << "King on an empty tableau pile";
  EXPECT_FALSE(accepts(card({Queen, Clubs}), 3));
  EXPECT_TRUE(accepts(card({1, Hearts}), 9));
  EXPECT_FALSE(accepts(card({1, Diamonds}), 9)) << "foundations follow suit";
  EXPECT_TRUE(accepts(card({Ace, Clubs}), 10)) << "an empty foundation takes an Ace";
  EXPECT_FALSE(accepts(card({1, Clubs}), 10));
  EXPECT_FALSE(accepts(card({Ace, Clubs}), 0)) << "the stock takes nothing";
}

TEST_F(AcceptsTest, RefusesWithoutACardOrAPile) {
  select(KlondikeGame);
  EXPECT_FALSE(accepts(nullptr, 3));
  EXPECT_FALSE(accepts(card({King, Clubs}), -1));
  // pileCount is the first index past the end. The King would fit an empty tableau pile, so it is
  // the index that gets refused.
  EXPECT_FALSE(accepts(card({King, Clubs}), table->pileCount));
}

}  // namespace
