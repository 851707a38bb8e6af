#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/solver/dead_ends_idiot.h"
#include "engine/solver/own_table.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/solver.h"
#include "games/game_def.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"
#include "support/solved_deals.h"

namespace {

using namespace hand;

constexpr int IdiotGame = 18;
constexpr int Stock = 0, Discard = 1, FirstPile = 2;

class IdiotPlayOut : public PlayedTable {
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
  bool dead() const { return idiotCannotBeWon(SearchState::capture(*table), std::int64_t{1} << 20); }
  // Every line of play through the table's own rules.
  bool won(PositionLister list = listAllMoves) {
    CardPool pool(*table);
    const SearchState start = SearchState::capture(*table);
    std::unordered_set<std::uint64_t> seen;
    const bool w = winnable(*table, pool, seen, list);
    start.restore(*table, pool);
    return w;
  }
};

// Hand-made positions, each hanging on one way a card can or cannot go.
TEST_F(IdiotPlayOut, SeesWhichCardsCanBeDiscarded) {
  const struct {
    const char* what;
    std::vector<PileCards> piles;
    bool dead;
  } cases[] = {
      {"a King over its own Ace, no pile to move it to",
       {{FirstPile, {{Ace, Hearts}, {King, Hearts}}}, {3, {{Ace, Clubs}}}, {4, {{Ace, Diamonds}}}, {5, {{Ace, Spades}}}},
       true},
      {"the same King with an empty pile to move it to",
       {{FirstPile, {{Ace, Hearts}, {King, Hearts}}}, {3, {{Ace, Clubs}}}, {4, {{Ace, Diamonds}, {Ace, Spades}}}},
       false},
      {"the last card of the stock, an Ace, comes onto another pile than the King",
       {{Stock, {{Ace, Hearts}}}, {FirstPile, {{Ace, Clubs}}}, {3, {{King, Hearts}}}, {4, {{Ace, Diamonds}}},
        {5, {{Ace, Spades}}}},
       false},
      {"the same Ace comes onto the King",
       {{Stock, {{Ace, Hearts}}}, {FirstPile, {{King, Hearts}}}, {3, {{Ace, Clubs}}}, {4, {{Ace, Diamonds}}},
        {5, {{Ace, Spades}}}},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    layOut(c.piles);
    EXPECT_EQ(dead(), c.dead);
    EXPECT_EQ(won(), !c.dead);
  }
}

// Small random end games, a round or two still in the stock: the play-out
// calls exactly those lost that no line through the table's rules wins, and
// where it finds a win the move it starts with keeps one. The fuller ones
// hold low cards buried under others, where positions met lacking them
// stand in for those that hold them.
TEST_F(IdiotPlayOut, JudgesEndGamesAsAFullSearchDoes) {
  const struct {
    const char* what;
    unsigned seed;
    int games, fewestRounds, mostRounds, moreOnTable;
  } cases[] = {
      {"few cards on the table", 18, 150, 0, 2, 2},
      {"more cards on the table", 7, 40, 1, 2, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::mt19937 random(c.seed);
    int deadOnes = 0, wonOnes = 0;
    for (int round = 0; round < c.games; ++round) {
      std::vector<CardSpec> deck;
      for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank) deck.push_back({rank, suit});
      std::stable_partition(deck.begin(), deck.end(), [](const CardSpec& card) { return card.rank == Ace; });
      std::shuffle(deck.begin() + 4, deck.end(), random);
      const int rounds = c.fewestRounds + static_cast<int>(random() % static_cast<unsigned>(c.mostRounds - c.fewestRounds + 1)),
                others = 4 * rounds + c.moreOnTable + static_cast<int>(random() % 4);
      std::vector<CardSpec> inPlay(deck.begin(), deck.begin() + 4 + others);
      std::shuffle(inPlay.begin(), inPlay.end(), random);
      selectEmpty(IdiotGame);
      for (int k = 0; k < static_cast<int>(inPlay.size()); ++k)
        lay(k < 4 * rounds ? Stock : FirstPile + static_cast<int>(random() % 4), {inPlay[static_cast<std::size_t>(k)]});
      SCOPED_TRACE(round);
      if (table->callIsWon() != 0) continue;
      const bool judgedDead = dead(), canWin = won();
      EXPECT_NE(judgedDead, canWin);
      deadOnes += judgedDead;
      wonOnes += canWin;
      if (!canWin) continue;
      const IdiotMove first = idiotWinningMove(SearchState::capture(*table), std::int64_t{1} << 20);
      ASSERT_NE(first.kind, IdiotMove::None);
      CardPool pool(*table);
      bool kept = false;
      for (const PositionMove& m : listAllMoves(*table, pool)) {
        const SearchState here = SearchState::capture(*table);
        const int stockLeft = m.after.cardCount(Stock) - here.cardCount(Stock);
        const bool same = first.kind == IdiotMove::Deal
                              ? stockLeft < 0
                              : stockLeft == 0 && m.after.cardCount(FirstPile + first.from) < here.cardCount(FirstPile + first.from) &&
                                    (first.kind == IdiotMove::Discard) == (m.after.cardCount(Discard) > here.cardCount(Discard)) &&
                                    (first.kind != IdiotMove::Shift || m.after.cardCount(FirstPile + first.to) == 1);
        if (!same) continue;
        if (m.outcome == 1) {
          kept = true;
          break;
        }
        m.after.restore(*table, pool);
        kept = won();
        here.restore(*table, pool);
        break;
      }
      EXPECT_TRUE(kept);
    }
    EXPECT_GT(deadOnes, c.games / 8);
    EXPECT_GT(wonOnes, c.games / 8);
  }
}

// The lone moves the search takes, a winning line's first move among them,
// decide every end game as the full listing does.
TEST_F(IdiotPlayOut, MovesTakenAloneKeepEveryWin) {
  std::mt19937 random(81);
  for (int round = 0; round < 100; ++round) {
    std::vector<CardSpec> deck;
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 0; rank < 13; ++rank) deck.push_back({rank, suit});
    std::shuffle(deck.begin(), deck.end(), random);
    const int rounds = 1 + static_cast<int>(random() % 2);
    std::vector<CardSpec> inPlay;
    for (const CardSpec& c : deck)
      if (c.rank == Ace || static_cast<int>(inPlay.size()) < 4 * rounds + 8) inPlay.push_back(c);
    selectEmpty(IdiotGame);
    for (int k = 0; k < static_cast<int>(inPlay.size()); ++k)
      lay(k < 4 * rounds ? Stock : FirstPile + static_cast<int>(random() % 4), {inPlay[static_cast<std::size_t>(k)]});
    SCOPED_TRACE(round);
    if (table->callIsWon() != 0) continue;
    EXPECT_EQ(won(listMoves), won(listAllMoves));
  }
}

// Whole deals: lost ones are proven so at the start, and won ones are found
// and play out to a win.
TEST(IdiotDeals, AreDecidedAndWinsReplay) {
  const struct {
    std::uint32_t deal;
    Verdict verdict;
  } cases[] = {{3, Verdict::Lost}, {4, Verdict::Won}, {10, Verdict::Won}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deal);
    const std::string start = dealtPosition(IdiotGame, c.deal);
    SolveBudget budget;
    budget.time = std::chrono::seconds(120);
    const SolveResult result = solvePosition(start, true, budget);
    ASSERT_EQ(result.verdict, c.verdict);
    if (result.verdict == Verdict::Won) EXPECT_TRUE(replaysToAWin(start, result.moves));
    else EXPECT_EQ(result.positions, 0);
  }
}

// A deal as dealt is played out for seconds, by the loss check, by the
// search's listing (for a winning first move) and on its own: each gives up
// soon after the cancel, the listing through the lister's stop flag.
TEST(IdiotDeals, PlayOutsStopSoonAfterTheCancel) {
  using namespace std::chrono_literals;
  const std::string position = dealtPosition(IdiotGame, 2);  // its play-out runs for seconds
  OwnTable own(IdiotGame);
  std::string error;
  ASSERT_TRUE(readSnapshot(own.table(), position, error)) << error;
  const SearchState start = SearchState::capture(own.table());
  const std::int64_t budget = idiotPlayBudget(start);
  const struct {
    const char* what;
    std::function<void(const std::atomic<bool>*)> run;
  } cases[] = {
      {"loss check", [&](const std::atomic<bool>* stop) { idiotCannotBeWon(start, budget, stop); }},
      {"winning move", [&](const std::atomic<bool>* stop) { idiotWinningMove(start, budget, stop); }},
      {"listing",
       [&](const std::atomic<bool>* stop) {
         OwnTable mine(IdiotGame);  // a table of the listing thread's own
         std::string unread;
         if (readSnapshot(mine.table(), position, unread)) MoveLister(stop).list(mine.table());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::atomic<bool> cancel{false};
    auto job = std::async(std::launch::async, [&] { c.run(&cancel); });
    ASSERT_EQ(job.wait_for(200ms), std::future_status::timeout);
    const auto asked = std::chrono::steady_clock::now();
    cancel = true;
    job.get();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 50ms);
  }
}

}  // namespace
