#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/position_snapshot.h"
#include "games/game_def.h"
#include "engine/solver/own_table.h"
#include "engine/solver/search_state.h"
#include "engine/solver/state_arena.h"
#include "engine/solver/solver.h"
#include "support/played_table.h"
#include "support/solved_deals.h"

namespace {

class SearchStateKey : public PlayedTable {
 protected:
  std::uint64_t key() const { return SearchState::capture(*table).key(table->gameIndex); }
};

// A redeal tally changes nothing about how a Klondike deal plays on, so the
// search must see one position; where the rules read the count (Sultan's
// redeal limit, the Terrace phase) they are two.
TEST_F(SearchStateKey, PassesCountOnlyWhereTheRulesReadThem) {
  const struct {
    const char* game;
    bool apart;
  } cases[] = {{"Klondike", false}, {"Agnes I", false}, {"Sultan", true}, {"Terrace", true}, {"Cat's Cradle", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    select(findGame(c.game));
    dealSeeded(5);
    const std::uint64_t before = key();
    pile(table->stockPile)->passes += 1;
    EXPECT_EQ(key() != before, c.apart);
  }
}

// Free cells swapped are one position in Seahaven Towers; Gaps cells never.
TEST_F(SearchStateKey, InterchangeablePilesCompareAsOne) {
  select(findGame("Seahaven Towers (wide)"));
  dealSeeded(3);
  const std::uint64_t before = key();
  int full = -1, empty = -1;
  for (int i = 0; i <= 3; ++i) (pile(i)->count > 0 ? full : empty) = i;
  ASSERT_TRUE(full >= 0 && empty >= 0);
  pile(empty)->push(pile(full)->pop());
  EXPECT_EQ(key(), before);

  select(GapsGame);
  dealSeeded(3);
  const std::uint64_t gaps = key();
  Card* c = pile(1)->pop();
  Card* d = pile(2)->pop();
  pile(1)->push(d);
  pile(2)->push(c);
  EXPECT_NE(key(), gaps);
}

// Where the rules read a suit only through its colour (Scrooge), two cards of
// one rank and colour changing places leave the position as it was; cards
// of another colour, or a game whose foundations go by suit, keep the two
// positions apart.
TEST_F(SearchStateKey, CardsAlikeButForSuitCompareAsOneWhereOnlyColoursPlay) {
  constexpr int Hearts = 1, Diamonds = 2, Spades = 3;  // the red suits, and a black one
  const struct {
    const char* game;
    int pileA, pileB;
    int otherSuit;  // of the card that changes places with the five of hearts
    bool merged;
  } cases[] = {
      {"Scrooge", 9, 10, Diamonds, true},  {"Scrooge", 5, 12, Diamonds, true}, {"Scrooge", 9, 10, Spades, false},
      {"Klondike", 2, 3, Diamonds, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " piles " << c.pileA << " and " << c.pileB << " suit " << c.otherSuit);
    selectEmpty(findGame(c.game));
    lay(c.pileA, {{12, 0}, {4, Hearts}});
    lay(c.pileB, {{1, 0}, {4, c.otherSuit}});
    const std::uint64_t before = key();
    Card* five = pile(c.pileA)->pop();
    Card* other = pile(c.pileB)->pop();
    pile(c.pileA)->push(other);
    pile(c.pileB)->push(five);
    EXPECT_EQ(key() == before, c.merged);
  }
}

// A discard pile nothing leaves and whose rules read only its top card and
// count plays on alike whatever order its buried cards lie in: one position.
// Anywhere else (a waste a card comes back from, a foundation whose bottom
// card sets the rank, a tableau) the order is play and keeps them apart.
// Idiot's discard pile is never read at all: only its count plays on.
TEST_F(SearchStateKey, BuriedOrderCountsOnlyOutsideDiscardPiles) {
  const struct {
    const char* game;
    int pile;
    bool merged;
  } cases[] = {
      {"Accordion", 7, true},  {"Calculation", 6, true}, {"Golf", 1, true},     {"Idiot", 1, true},
      {"Pyramid", 31, true},   {"Pyramid", 2, false},    {"Golf", 2, false},    {"Corners", 7, false},
      {"Klondike", 9, false}, {"Auld Lang Syne", 1, false},  {"Sir Tommy", 6, true},  {"Calculation", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " pile " << c.pile);
    const bool topPlays = std::string(c.game) != "Idiot";
    select(findGame(c.game));
    dealSeeded(7);
    // Three cards more from the stock (or a tableau pile) to bury.
    const int from = pile(0)->count >= 3 ? 0 : table->tableauFirst;
    for (int k = 0; k < 3; ++k) pile(c.pile)->push(pile(from)->pop());
    Pile& p = *pile(c.pile);
    const std::uint64_t before = key();
    std::swap(p.cards[p.count - 2], p.cards[p.count - 3]);
    EXPECT_EQ(key() == before, c.merged);
    // The top card tells positions apart where a rule reads it; the count
    // always does.
    std::swap(p.cards[p.count - 1], p.cards[p.count - 2]);
    EXPECT_EQ(key() == before, !topPlays);
    pile(from)->push(p.pop());
    EXPECT_NE(key(), before);
  }
}

// Searched with the buried orders merged, or with the piles an emptied stock
// dealt onto taken as one group, a won deal still replays to a win move by
// move on a table of its own.
TEST_F(SearchStateKey, SolutionsThroughMergedPositionsReplayToAWin) {
  const struct {
    const char* game;
    std::uint32_t deal;
  } cases[] = {{"Golf", 9}, {"Pyramid", 5}, {"Agnes I", 6}, {"Agnes II", 3}, {"Scorpion", 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " deal " << c.deal);
    const int game = findGame(c.game);
    const std::string start = dealtPosition(game, c.deal);
    SolveBudget budget;
    budget.time = std::chrono::seconds(30);
    const SolveResult result = solvePosition(start, true, budget);
    ASSERT_EQ(result.verdict, Verdict::Won);
    OwnTable own(game);
    std::string error;
    ASSERT_TRUE(readSnapshot(own.table(), start, error)) << error;
    own.table().autoMoveOn = true;
    for (const PlayerAction& a : result.moves) ASSERT_TRUE(playOnOwnTable(own.table(), a)) << describe(a, own.table());
    EXPECT_EQ(own.table().callIsWon(), 1);
  }
}

// A state packed and unpacked is the state it was, in every game and after
// every listed move, a pile's large pass count included; the arena gives
// each back by its word, also after the states between were let go.
TEST_F(SearchStateKey, PackedStatesComeBackAsTheyWere) {
  for (int game = 0; game < GameCount; ++game) {
    SCOPED_TRACE(game);
    select(game);
    dealSeeded(11);
    pile(0)->passes = 300;
    std::vector<SearchState> states{SearchState::capture(*table)};
    CardPool pool(*table);
    for (PositionMove& m : listMoves(*table, pool)) states.push_back(std::move(m.after));
    for (const SearchState& s : states) {
      std::vector<std::uint8_t> bytes(s.packedSize() + 1, 0xEE);
      s.pack(bytes.data());
      EXPECT_EQ(bytes.back(), 0xEE);
      SearchState back;
      EXPECT_EQ(back.unpack(bytes.data()), s.packedSize());
      EXPECT_EQ(back, s);
    }
    // Enough copies to fill several of the arena's blocks.
    StateArena arena;
    std::vector<std::uint64_t> at;
    const std::size_t copies = 200 * states.size();
    for (std::size_t i = 0; i < copies; ++i) at.push_back(arena.add(states[i % states.size()]));
    auto kept = [](std::size_t i) { return i % 3 != 1; };
    arena.beginKeeping();
    for (std::size_t i = 0; i < copies; ++i)
      if (kept(i)) at[i] = arena.keep(at[i]);
    arena.endKeeping();
    SearchState back;
    for (std::size_t i = 0; i < copies; ++i) {
      if (!kept(i)) continue;
      arena.read(at[i], back);
      ASSERT_EQ(back, states[i % states.size()]) << i;
    }
  }
}

}  // namespace
