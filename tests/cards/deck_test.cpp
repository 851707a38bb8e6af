/*
 * Checks the random sequence, the contents and order of a shuffled Deck, and the rank and colour
 * rules of Card. A deal starts with deckFirst and goes on with deckNext until it returns null, and
 * the deck tests walk their cards this way. firstCards turns a deal into text so that an order can
 * be compared with a fixed string.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cards/card.h"
#include "cards/deck.h"
#include "cards/random.h"

namespace {

std::string name(const Card* c) {
  static const char ranks[] = "A23456789TJQK";
  static const char suits[] = "CDHS";
  return {ranks[c->rank], suits[c->suit]};
}

// Restarts the deal, since it begins with deckFirst. The text ends early if the deck runs out
// before n cards.
std::string firstCards(Deck& deck, int n) {
  std::string out;
  Card* c = deck.deckFirst();
  for (int i = 0; i < n && c; ++i, c = deck.deckNext()) out += (i ? " " : "") + name(c);
  return out;
}

TEST(Random, FirstDrawsFromSeedOne) {
  seedRandom(1);
  const int expected[] = {346, 130, 10982, 1090, 11656};
  for (int e : expected) EXPECT_EQ(nextRandom(), e);
}

struct ShuffleCase {
  int packs;
  std::uint32_t seed;
  const char* start;
};

class DeckShuffle : public ::testing::TestWithParam<ShuffleCase> {};

TEST_P(DeckShuffle, StartsWithReferenceCards) {
  const ShuffleCase& c = GetParam();
  Deck deck(c.packs, c.seed);
  EXPECT_EQ(firstCards(deck, 8), c.start);
}

// With seed 0, one pack and two packs agree on three cards and part at the fourth (AS against JS),
// so the pack count affects the order.
INSTANTIATE_TEST_SUITE_P(Reference, DeckShuffle,
                         ::testing::Values(ShuffleCase{1, 0, "AC 3S 2H AS TH JC QC 5C"},
                                           ShuffleCase{1, 1700000000u, "AH JC 6D 2D 2H 8D 5C KD"},
                                           ShuffleCase{2, 0, "AC 3S 2H JS TH 6C 9C 5S"}));

TEST(Deck, HoldsEveryCardOncePerPack) {
  for (int packs : {1, 2}) {
    Deck deck(packs, 7);
    std::multiset<std::pair<int, int>> seen;
    int n = 0;
    for (Card* c = deck.deckFirst(); c; c = deck.deckNext(), ++n) seen.insert({c->rank, c->suit});
    EXPECT_EQ(n, 52 * packs);
    for (int r = 0; r < 13; ++r)
      for (int s = 0; s < 4; ++s) EXPECT_EQ(seen.count({r, s}), static_cast<size_t>(packs));
  }
}

TEST(Deck, DeckFirstRestartsAndResetsCards) {
  Deck deck(1, 3);
  Card* first = deck.deckFirst();
  // Moves the deal on to the eleventh card, so deckFirst has to go back.
  for (int i = 0; i < 10; ++i) deck.deckNext();
  first->faceDown = 1;
  first->pileIndex = 5;
  EXPECT_EQ(deck.deckFirst(), first);
  EXPECT_EQ(first->faceDown, 0);
  EXPECT_EQ(first->pileIndex, -1);
  Deck same(1, 3);
  EXPECT_EQ(firstCards(deck, 52), firstCards(same, 52));
}

TEST(Deck, RunsDryWithNull) {
  Deck deck(1, 3);
  int n = 0;
  for (Card* c = deck.deckFirst(); c; c = deck.deckNext()) ++n;
  EXPECT_EQ(n, 52);
  EXPECT_EQ(deck.deckNext(), nullptr);
}

TEST(Deck, EmptyContainerDeletesNoForeignCard) {
  Card a(0, 0), b(1, 1), c(2, 2);
  {
    Deck scratch(0);
    EXPECT_EQ(scratch.size(), 52);
    scratch.entry(0) = &a;
    scratch.entry(1) = &b;
    scratch.entry(2) = &c;
    // Cuts the deck to the three replaced entries, so shuffle and the deal see no others.
    scratch.setSize(3);
    scratch.shuffle();
    std::set<Card*> dealt;
    for (Card* x = scratch.deckFirst(); x; x = scratch.deckNext()) dealt.insert(x);
    EXPECT_EQ(dealt, (std::set<Card*>{&a, &b, &c}));
    // The three cards live on the stack, so the deck must let go of them before its destructor
    // runs.
    scratch.clearEntries();
  }  // under the sanitizer a delete of a, b or c would fail here
}

TEST(Card, RankBelowWrapsAndColours) {
  const Card two(1, 0), ace(0, 0), king(12, 0), queen(11, 0), jack(10, 0);
  EXPECT_TRUE(isRankBelow(two, ace, 1));
  EXPECT_TRUE(isRankBelow(ace, king, 1));
  EXPECT_TRUE(isRankBelow(king, queen, 1));
  EXPECT_FALSE(isRankBelow(ace, two, 1));
  // Ranks wrap at 13: the two is 1, 1 - 4 = -3, and -3 + 13 = 10 is the jack.
  EXPECT_TRUE(isRankBelow(two, jack, 4));
  for (int s = 0; s < 4; ++s) EXPECT_EQ(Card(0, s).isRed(), s == 1 || s == 2) << s;
}

}  // namespace
