#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <unordered_set>
#include <vector>

#include "engine/solver/position_moves.h"
#include "games/game_def.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"

namespace {

using namespace hand;

constexpr int IdiotGame = 18;
constexpr int Stock = 0, Discard = 1, FirstPile = 2;

class IdiotSearch : public PlayedTable {
 protected:
  void SetUp() override {
    PlayedTable::SetUp();
    selectEmpty(IdiotGame);
    table->relayout(640, 521);
  }
  void layOut(const std::vector<PileCards>& piles) {
    selectEmpty(IdiotGame);
    for (const PileCards& p : piles) lay(p.pile, p.cards);
  }
  std::vector<PositionMove> all() {
    CardPool pool(*table);
    return listAllMoves(*table, pool);
  }
  std::vector<PositionMove> kept() {
    CardPool pool(*table);
    return listMoves(*table, pool);
  }
};

// A discard is taken alone where the card can clear nothing any more (no
// lower card of its suit is left outside the discard pile), or where the
// stock is dealt out; a card that may still be the one to clear a lower card
// of its suit after a deal keeps every move open.
TEST_F(IdiotSearch, ADiscardIsTakenAloneOnlyWhereKeepingTheCardCannotHelp) {
  const struct {
    const char* why;
    std::vector<PileCards> piles;
    bool alone;
    int pile;  // the pile of the lone discard
  } cases[] = {
      {"a Two below a higher card of its suit",
       {{Stock, {{Nine, Clubs}, {Jack, Hearts}, {Four, Spades}, {Six, Diamonds}}},
        {FirstPile, {{Two, Hearts}}}, {3, {{King, Hearts}}}, {4, {{Five, Clubs}}}, {5, {{Eight, Spades}}}},
       true, FirstPile},
      {"a Five whose Two, Three and Four are discarded",
       {{Stock, {{Nine, Clubs}, {Jack, Hearts}, {Four, Spades}, {Six, Diamonds}}},
        {Discard, {{Two, Hearts}, {Three, Hearts}, {Four, Hearts}}},
        {FirstPile, {{Queen, Clubs}}}, {3, {{Five, Hearts}}}, {4, {{Ace, Hearts}}}, {5, {{Eight, Spades}}}},
       true, 3},
      {"a Five whose Three is still in the stock",
       {{Stock, {{Nine, Clubs}, {Three, Hearts}, {Four, Spades}, {Six, Diamonds}}},
        {Discard, {{Two, Hearts}, {Four, Hearts}}},
        {FirstPile, {{Queen, Clubs}}}, {3, {{Five, Hearts}}}, {4, {{Ace, Hearts}}}, {5, {{Eight, Spades}}}},
       false, -1},
      {"a Five whose Three lies under another card",
       {{Stock, {{Nine, Clubs}, {Jack, Diamonds}, {Four, Spades}, {Six, Diamonds}}},
        {FirstPile, {{Three, Hearts}, {Queen, Clubs}}}, {3, {{Five, Hearts}}}, {4, {{Ace, Hearts}}},
        {5, {{Eight, Spades}}}},
       false, -1},
      {"the same Five with the stock dealt out (and an empty pile to move to)",
       {{FirstPile, {{Three, Hearts}, {Queen, Clubs}}}, {3, {{Five, Hearts}}}, {4, {{Ace, Hearts}}}},
       true, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    layOut(c.piles);
    const std::vector<PositionMove> every = all(), lone = kept();
    ASSERT_GT(every.size(), 1u);
    if (!c.alone) {
      EXPECT_EQ(lone.size(), every.size());
      continue;
    }
    ASSERT_EQ(lone.size(), 1u);
    EXPECT_EQ(lone.front().action.pile, c.pile);
    EXPECT_EQ(lone.front().after.cardCount(Discard), pile(Discard)->count + 1);
    EXPECT_TRUE(std::any_of(every.begin(), every.end(), [&](const PositionMove& m) { return m.key == lone.front().key; }));
  }
}

// Small random endings, searched to the end both ways: taking the lone
// discards never turns a won position into a lost one (nor the reverse).
TEST_F(IdiotSearch, LoneDiscardsDecideEveryEndingAsTheFullListingDoes) {
  std::mt19937 random(18);
  int wonOnes = 0, lostOnes = 0, shortened = 0;
  for (int round = 0; round < 150; ++round) {
    selectEmpty(IdiotGame);
    // The four Aces and a few other cards in play, the rest discarded.
    std::vector<CardSpec> deck;
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 0; rank < 13; ++rank) deck.push_back({rank, suit});
    std::shuffle(deck.begin() + 0, deck.end(), random);
    std::stable_partition(deck.begin(), deck.end(), [](const CardSpec& c) { return c.rank == Ace; });
    std::shuffle(deck.begin() + 4, deck.end(), random);
    const int others = 4 + static_cast<int>(random() % 5), stock = 4 * static_cast<int>(random() % 3);
    std::vector<CardSpec> inPlay(deck.begin(), deck.begin() + 4 + others);
    std::shuffle(inPlay.begin(), inPlay.end(), random);
    for (auto c = deck.begin() + 4 + others; c != deck.end(); ++c) lay(Discard, {*c});
    const int onStock = std::min(stock, static_cast<int>(inPlay.size()) - 4);
    for (int k = 0; k < static_cast<int>(inPlay.size()); ++k)
      lay(k < onStock - onStock % 4 ? Stock : FirstPile + static_cast<int>(random() % 4), {inPlay[static_cast<size_t>(k)]});
    SCOPED_TRACE(round);
    if (table->callIsWon() != 0) continue;
    CardPool pool(*table);
    const SearchState start = SearchState::capture(*table);
    shortened += listMoves(*table, pool).size() < listAllMoves(*table, pool).size();
    std::unordered_set<std::uint64_t> seenAll, seenKept;
    const bool full = winnable(*table, pool, seenAll, listAllMoves);
    start.restore(*table, pool);
    const bool lone = winnable(*table, pool, seenKept, listMoves);
    start.restore(*table, pool);
    EXPECT_EQ(lone, full);
    wonOnes += full;
    lostOnes += !full;
  }
  EXPECT_GT(wonOnes, 0);
  EXPECT_GT(lostOnes, 0);
  EXPECT_GT(shortened, 0);
}

}  // namespace
