#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "engine/solver/dead_ends.h"
#include "engine/solver/solver.h"
#include "games/game_def.h"
#include "support/every_order.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"
#include "support/solved_deals.h"

namespace {

using namespace hand;

constexpr int ScorpionGame = 34;  // stock 0, tableau 1..7

// Scorpion: cards lying on the wrong card that can never be moved off it.
class FrozenLinks : public PlayedTable {
 protected:
  void clear() {
    selectEmpty(ScorpionGame);
    muteDrawing();
  }
  bool dead() const { return cannotBeWon(ScorpionGame, SearchState::capture(*table)); }
  // Lays the piles given and every card not laid in the stock, which deals
  // them on top where they may go anywhere.
  void layOut(const std::vector<PileCards>& piles) {
    std::array<bool, 52> laid{};
    for (const PileCards& p : piles) {
      lay(p.pile, p.cards);
      for (const CardSpec& c : p.cards) laid[static_cast<size_t>(c.rank * 4 + c.suit)] = true;
    }
    for (int byte = 0; byte < 52; ++byte)
      if (!laid[static_cast<size_t>(byte)]) lay(0, {{byte / 4, byte % 4}});
  }
};

TEST_F(FrozenLinks, ACardThatCanNeverReachItsNextHigherIsSeen) {
  constexpr bool Down = true;
  const struct {
    const char* what;
    std::vector<PileCards> piles;
    bool dead;
  } cases[] = {
      {"two Fives each over the Six the other needs",
       {{1, {{Six, Hearts}, {Four, Clubs}}}, {2, {{Five, Clubs}, {Five, Hearts}}}}, true},
      {"face down, the same", {{1, {{Six, Hearts, Down}, {Four, Clubs, Down}}}, {2, {{Five, Clubs}, {Five, Hearts}}}},
       true},
      {"the Five of Clubs on top may go", {{1, {{Six, Hearts}, {Four, Clubs}}}, {2, {{Five, Hearts}, {Five, Clubs}}}},
       false},
      {"the wait closed through a third pile",
       {{1, {{Six, Hearts}, {Four, Clubs}}}, {2, {{Five, Clubs}, {Nine, Spades}}}, {3, {{Ten, Spades}, {Five, Hearts}}}},
       true},
      {"the Ten of Spades to come from the stock",
       {{1, {{Six, Hearts}, {Four, Clubs}}}, {2, {{Five, Clubs}, {Nine, Spades}}}, {3, {{Five, Hearts}}}}, false},
      // The Four waits for its Five to be uncovered, the Five for its Six,
      // the Nine for its Ten: each by the card on it moving, and the Jack,
      // whose Queen is still to come, lifts the Ten and the Five off the Six.
      {"one pile, the Jack freeing the rest",
       {{1, {{Six, Hearts}, {Ten, Clubs}, {Five, Hearts}, {Jack, Clubs}, {Nine, Clubs}, {Four, Hearts}}}}, false},
      // The Five of Hearts lies over its own Six: the Four between lifts it
      // off onto the Five of Clubs.
      {"a card over its next higher, lifted off by the card between",
       {{1, {{Six, Hearts}, {Four, Clubs}, {Five, Hearts}}}, {2, {{Five, Clubs}}}}, false},
      // The Five of Clubs would lift the Four off, but face down it moves
      // only once the Four has gone.
      {"a face-down card under the card waiting for it",
       {{1, {{Five, Hearts, Down}, {Five, Clubs, Down}, {Four, Hearts}}}}, true},
      {"the same face up", {{1, {{Five, Hearts, Down}, {Five, Clubs}, {Four, Hearts}}}}, false},
      {"a King over the Six, a pile free to take it", {{1, {{Six, Hearts}, {King, Clubs}, {Five, Hearts}}}}, false},
      {"cards in order are never to move", {{1, {{King, Hearts}, {Queen, Hearts}, {Jack, Hearts}}}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    layOut(c.piles);
    EXPECT_EQ(dead(), c.dead);
  }
}

// Small end games laid at random: every suit's higher cards in order on a
// pile of their own, now and then without their King, the few others
// anywhere. None judged dead can be
// won, and the judgement is not idle (some are dead, some are won).
TEST_F(FrozenLinks, NoEndGameJudgedDeadCanBeWon) {
  std::mt19937 random(7);
  JudgedPositions judged;
  const GameDef& def = gameDef(ScorpionGame);
  const int piles = def.tableau.last - def.tableau.first + 1;
  for (int round = 0; round < 300; ++round) {
    clear();
    std::array<int, 4> lowest{}, highest{};
    std::vector<CardSpec> loose;
    do {
      loose.clear();
      for (int suit = 0; suit < 4; ++suit) {
        lowest[static_cast<size_t>(suit)] = static_cast<int>(random() % 4);
        highest[static_cast<size_t>(suit)] = random() % 3 == 0 ? Queen : King;
        for (int rank = 0; rank < lowest[static_cast<size_t>(suit)]; ++rank) loose.push_back({rank, suit});
        if (highest[static_cast<size_t>(suit)] == Queen) loose.push_back({King, suit});
      }
    } while (loose.size() > 9);
    std::array<int, MaxPiles> order{};
    for (int p = 0; p < piles; ++p) order[static_cast<size_t>(p)] = def.tableau.first + p;
    std::shuffle(order.begin(), order.begin() + piles, random);
    for (int suit = 0; suit < 4; ++suit) {
      std::vector<CardSpec> run;
      for (int rank = highest[static_cast<size_t>(suit)]; rank >= lowest[static_cast<size_t>(suit)]; --rank) run.push_back({rank, suit});
      lay(order[static_cast<size_t>(suit)], run);
    }
    std::shuffle(loose.begin(), loose.end(), random);
    // Half the time every pile is covered from the start, so that a King
    // may have nowhere to go but onto its Ace.
    const bool coverAll = random() % 2 == 0;
    for (std::size_t i = 0; i < loose.size(); ++i) {
      CardSpec c = loose[i];
      if (coverAll && i < static_cast<std::size_t>(piles - 4)) {
        lay(order[static_cast<size_t>(4 + i)], {c});
        continue;
      }
      if (random() % 5 == 0) {
        lay(def.stockPile, {c});
        continue;
      }
      const int p = def.tableau.first + static_cast<int>(random() % piles);
      // Face-down cards lie only at a pile's foot, under face-up ones.
      const bool allDown = std::all_of(pile(p)->cards, pile(p)->cards + pile(p)->count,
                                       [](const Card* k) { return k->faceDown; });
      c.faceDown = allDown && random() % 2;
      lay(p, {c});
    }
    SCOPED_TRACE(round);
    judged.check(*table, dead());
  }
  EXPECT_GT(judged.dead, 0);
  EXPECT_GT(judged.won, 0);
}

}  // namespace

namespace {

// Dealt games the frozen links decide or cut short: every order of search
// comes to the same verdict, and every win found replays.
TEST(FrozenLinksInSearch, DealsAreDecidedAlikeInEveryOrder) {
  const struct {
    std::uint32_t deal;
    Verdict verdict;
  } cases[] = {
      {13, Verdict::Lost},  // cards that wait on one another from the deal on
      {14, Verdict::Lost},  // by search, the frozen links cutting lines short
      {6, Verdict::Won},
      {28, Verdict::Won},   // a King played onto its Ace on the way
  };
  for (const auto& c : cases) {
    const std::string position = dealtPosition(ScorpionGame, c.deal);
    SCOPED_TRACE(testing::Message() << "deal " << c.deal);
    expectInEveryOrder(position, c.verdict);
  }
}

}  // namespace
