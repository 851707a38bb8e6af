#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/solver/dead_ends.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/solver.h"
#include "games/game_def.h"
#include "support/every_order.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"
#include "support/solved_deals.h"

namespace {

using namespace hand;

constexpr int Stock = 0, Waste = 1, Reserve = 2, Tableau = 3;

// Reno: cards that wait on one another in the waste, the reserve and the
// tableau for good.
class RenoStuckCards : public PlayedTable {
 protected:
  void clear() {
    selectEmpty(findGame("Reno"));
    muteDrawing();
  }
  const GameDef& def() const { return gameDef(table->gameIndex); }
  bool dead() const { return cannotBeWon(table->gameIndex, SearchState::capture(*table)); }
  // Foundation k holds suit k from the Ace up, `heights[k]` cards; the piles
  // given are laid, and every card neither home nor laid goes to the stock
  // under them (turned last).
  void layOut(const std::array<int, 4>& heights, const std::vector<PileCards>& piles) {
    std::array<bool, 52> placed{};
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 0; rank < heights[static_cast<size_t>(suit)]; ++rank) {
        lay(def().foundations.first + suit, {{rank, suit}});
        placed[static_cast<size_t>(rank * 4 + suit)] = true;
      }
    for (const PileCards& p : piles)
      for (const CardSpec& c : p.cards) placed[static_cast<size_t>(c.rank * 4 + c.suit)] = true;
    for (int byte = 0; byte < 52; ++byte)
      if (!placed[static_cast<size_t>(byte)]) lay(Stock, {{byte / 4, byte % 4}});
    for (const PileCards& p : piles) lay(p.pile, p.cards);
  }
};

TEST_F(RenoStuckCards, CardsThatCanOnlyWaitOnOneAnotherAreSeen) {
  // Clubs, Diamonds, Hearts, Spades home to these heights.
  constexpr std::array<int, 4> BlackSixesHome{6, 13, 2, 6};
  const struct {
    const char* what;
    std::array<int, 4> heights;
    std::vector<PileCards> piles;
    bool dead;
  } cases[] = {
      {"a Five over the Three of its suit in the waste, both black Sixes home", BlackSixesHome,
       {{Waste, {{Three, Hearts}, {Five, Hearts}}}}, true},
      {"a black Six still to come takes the Five", {5, 13, 2, 6}, {{Waste, {{Three, Hearts}, {Five, Hearts}}}}, false},
      {"a black Six over it in the waste takes the Five once laid out", {5, 13, 2, 6},
       {{Waste, {{Three, Hearts}, {Five, Hearts}, {Six, Clubs}}}, {Tableau, {{Seven, Hearts}}}}, false},
      {"the only black Six lies under the Five in the waste", {5, 13, 2, 6},
       {{Waste, {{Six, Clubs}, {Three, Hearts}, {Five, Hearts}}}}, true},
      {"a black Six on the tableau takes the Five", {5, 13, 2, 6},
       {{Waste, {{Three, Hearts}, {Five, Hearts}}}, {Tableau, {{Six, Clubs}}}}, false},
      {"a lower card over a higher one", BlackSixesHome, {{Waste, {{Five, Hearts}, {Three, Hearts}}}}, false},
      {"a King may go to an empty pile", {13, 13, 2, 13}, {{Waste, {{Three, Hearts}, {King, Hearts}}}}, false},
      {"the reserve's top card may go to an empty pile", BlackSixesHome,
       {{Reserve, {{Three, Hearts}, {Five, Hearts}}}}, false},
      // The Six of Clubs waits under the Five of Diamonds, which waits for
      // the Four under the Five of Hearts, which has nowhere but the Six.
      {"a waste card and a tableau card each over what the other needs", {5, 3, 2, 6},
       {{Waste, {{Four, Diamonds}, {Three, Hearts}, {Five, Hearts}}}, {Tableau, {{Six, Clubs}, {Five, Diamonds}}}},
       true},
      {"the Four on top of the waste frees both", {5, 3, 2, 6},
       {{Waste, {{Three, Hearts}, {Five, Hearts}, {Four, Diamonds}}}, {Tableau, {{Six, Clubs}, {Five, Diamonds}}}},
       false},
      {"a tableau card over a lower one of its suit", {1, 0, 2, 13}, {{Tableau, {{Three, Hearts}, {Queen, Hearts}}}},
       true},
      // A King rides on an Ace by a click, and carries the Queen over it
      // off to an empty pile.
      {"a King between them carries the upper card away", {1, 0, 2, 12},
       {{Tableau, {{Three, Hearts}, {Two, Clubs}, {Ace, Diamonds}, {King, Spades}, {Queen, Hearts}}}}, false},
      {"the cards a King carries wait for nothing under it", {1, 0, 2, 12},
       {{Waste, {{Three, Hearts}, {Five, Hearts}}}, {Tableau, {{Six, Clubs}, {King, Spades}, {Queen, Hearts}}}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    layOut(c.heights, c.piles);
    EXPECT_EQ(dead(), c.dead);
  }
}

// Small end games laid at random: none judged dead can be won by any line
// of play, and the judgement is not idle (some are dead, some are won).
// Turning the reserve's face-down top card up alone wins wherever trying
// every move does.
TEST_F(RenoStuckCards, NoEndGameJudgedDeadCanBeWon) {
  std::mt19937 random(11);
  JudgedPositions judged;
  for (int round = 0; round < 300; ++round) {
    clear();
    std::array<int, 4> heights{};
    std::vector<CardSpec> left;
    do {
      left.clear();
      for (int suit = 0; suit < 4; ++suit) {
        heights[static_cast<size_t>(suit)] = 8 + static_cast<int>(random() % 6);
        for (int rank = heights[static_cast<size_t>(suit)]; rank < 13; ++rank) left.push_back({rank, suit});
      }
    } while (left.size() > 11);
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 0; rank < heights[static_cast<size_t>(suit)]; ++rank)
        lay(def().foundations.first + suit, {{rank, suit}});
    std::shuffle(left.begin(), left.end(), random);
    for (CardSpec c : left) {
      const int where = static_cast<int>(random() % 4);
      if (where == 3) lay(Tableau + static_cast<int>(random() % 4), {c});
      else lay(where, {{c.rank, c.suit, where == Reserve && random() % 2 != 0}});
    }
    SCOPED_TRACE(round);
    judged.check(*table, dead());
    CardPool pool(*table);
    std::unordered_set<std::uint64_t> seenAlone, seenAll;
    EXPECT_EQ(winnable(*table, pool, seenAlone), winnable(*table, pool, seenAll, listAllMoves));
  }
  EXPECT_GT(judged.dead, 0);
  EXPECT_GT(judged.won, 0);
}

}  // namespace

namespace {

// Dealt games the stuck cards prove lost within a few hundred positions:
// every order of search runs out of positions alike.
TEST(RenoStuckCardsInSearch, DealsAreProvenLostInEveryOrder) {
  for (const std::uint32_t deal : {3u, 5u}) {
    const std::string position = dealtPosition(findGame("Reno"), deal);
    SCOPED_TRACE(testing::Message() << "deal " << deal);
    expectInEveryOrder(position, Verdict::Lost);
  }
}

}  // namespace
