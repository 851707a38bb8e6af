#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <string>
#include <unordered_set>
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

constexpr int Stock = 0, Waste = 1;
constexpr int DevilsTableau = 2, Devil = 9;
constexpr int ClubTableau = 2, ClubReserve = 10;

// Club and Seven Devils: cards of two packs that wait on one another for good.
class TwoPackStuckCards : public PlayedTable {
 protected:
  void clear(const char* game) {
    selectEmpty(findGame(game));
    muteDrawing();
  }
  const GameDef& def() const { return gameDef(table->gameIndex); }
  bool dead() const { return cannotBeWon(table->gameIndex, SearchState::capture(*table)); }
  // Foundation k holds suit k % 4 from the Ace up, `heights[k]` cards; the
  // piles given are laid, and both packs' cards neither home nor laid go
  // to the stock under them (turned last).
  void layOut(const std::array<int, 8>& heights, const std::vector<PileCards>& piles) {
    std::array<int, 52> placed{};
    for (int lane = 0; lane < 8; ++lane)
      for (int rank = 0; rank < heights[static_cast<size_t>(lane)]; ++rank) {
        lay(def().foundations.first + lane, {{rank, lane % 4}});
        ++placed[static_cast<size_t>(rank * 4 + lane % 4)];
      }
    for (const PileCards& p : piles)
      for (const CardSpec& c : p.cards) ++placed[static_cast<size_t>(c.rank * 4 + c.suit)];
    for (int byte = 0; byte < 52; ++byte)
      for (int copy = placed[static_cast<size_t>(byte)]; copy < 2; ++copy) lay(Stock, {{byte / 4, byte % 4}});
    for (const PileCards& p : piles) lay(p.pile, p.cards);
  }
};

struct StuckCase {
  const char* what;
  std::array<int, 8> heights;
  std::vector<PileCards> piles;
  bool dead;
};

// Every lane full but the two of one suit, up to `height` each.
constexpr std::array<int, 8> lanesOf(int suit, int height) {
  std::array<int, 8> h{13, 13, 13, 13, 13, 13, 13, 13};
  h[static_cast<size_t>(suit)] = h[static_cast<size_t>(suit + 4)] = height;
  return h;
}

// Seven tableau piles and the waste each hold a King over a Queen it
// needs home first; every lane stands at the Jack.
std::vector<PileCards> kingsOverQueens() {
  std::vector<PileCards> piles;
  for (int k = 0; k < 8; ++k) {
    const int suit = k / 2;
    piles.push_back({k < 7 ? DevilsTableau + k : Waste, {{Queen, suit}, {King, suit}}});
  }
  return piles;
}

TEST_F(TwoPackStuckCards, SevenDevilsCardsThatCanOnlyWaitOnOneAnotherAreSeen) {
  constexpr std::array<int, 8> AtJacks{11, 11, 11, 11, 11, 11, 11, 11};
  std::vector<PileCards> queenOnTop = kingsOverQueens();
  queenOnTop[6].cards = {{King, Spades}, {Queen, Spades}};
  const StuckCase cases[] = {
      {"a Five over both Threes of its suit in the devil", lanesOf(Hearts, 2),
       {{Devil, {{Three, Hearts}, {Three, Hearts}, {Five, Hearts}}}}, true},
      {"the other Three still to come", lanesOf(Hearts, 2), {{Devil, {{Three, Hearts}, {Five, Hearts}}}}, false},
      {"the other Three free on the tableau", lanesOf(Hearts, 2),
       {{Devil, {{Three, Hearts}, {Five, Hearts}}}, {DevilsTableau, {{Three, Hearts}}}}, false},
      {"a Three over the Five in the devil", lanesOf(Hearts, 2),
       {{Devil, {{Five, Hearts}, {Three, Hearts}, {Three, Hearts}}}}, false},
      {"a waste Five over both Threes goes to an empty pile", lanesOf(Hearts, 2),
       {{Waste, {{Three, Hearts}, {Three, Hearts}, {Five, Hearts}}}}, false},
      // No pile can be emptied, so the waste's King has nowhere to go.
      {"every pile and the waste a King over the Queen it needs", AtJacks, kingsOverQueens(), true},
      {"a Queen on top lets her pile be emptied", AtJacks, queenOnTop, false},
  };
  for (const StuckCase& c : cases) {
    SCOPED_TRACE(c.what);
    clear("Seven Devils");
    layOut(c.heights, c.piles);
    EXPECT_EQ(dead(), c.dead);
  }
}

TEST_F(TwoPackStuckCards, ClubCardsThatCanOnlyWaitOnOneAnotherAreSeen) {
  constexpr std::array<int, 8> AtJacks{11, 11, 11, 11, 11, 11, 11, 11};
  const std::vector<PileCards> reserveLocked{
      {ClubReserve, {{Queen, Hearts}, {King, Hearts}}},
      {ClubReserve + 1, {{Queen, Hearts}, {King, Hearts}}},
      {ClubReserve + 2, {{Queen, Diamonds}, {Queen, Diamonds}, {King, Diamonds}}}};
  std::vector<PileCards> reserveOpen = reserveLocked;
  reserveOpen[1].cards = {{King, Hearts}, {Queen, Hearts}};
  std::vector<PileCards> reserveByTableau = reserveLocked;
  reserveByTableau[2].cards = {{Queen, Diamonds}, {King, Diamonds}};
  reserveByTableau.push_back({ClubTableau, {{Queen, Diamonds}}});
  const StuckCase cases[] = {
      // Reserve cards never go to the tableau, and no reserve pile can be
      // emptied for the Kings to move into.
      {"each reserve pile a King over Queens it needs", AtJacks, reserveLocked, true},
      {"a Queen on top lets a reserve pile be emptied", AtJacks, reserveOpen, false},
      {"the other Queen free on the tableau", AtJacks, reserveByTableau, false},
      {"a waste Five over both Threes goes to an empty pile", lanesOf(Hearts, 2),
       {{Waste, {{Three, Hearts}, {Three, Hearts}, {Five, Hearts}}}}, false},
  };
  for (const StuckCase& c : cases) {
    SCOPED_TRACE(c.what);
    clear("Club");
    layOut(c.heights, c.piles);
    EXPECT_EQ(dead(), c.dead);
  }
}

// Small end games laid at random: none judged dead can be won by any line
// of play, and the judgement is not idle (some are dead, some are won).
// Club's reserve seldom locks by chance, so only some of them are dead.
TEST_F(TwoPackStuckCards, NoEndGameJudgedDeadCanBeWon) {
  int judgedDead = 0;
  for (const char* game : {"Seven Devils", "Club"}) {
    SCOPED_TRACE(game);
    std::mt19937 random(29);
    JudgedPositions judged;
    for (int round = 0; round < 200; ++round) {
      clear(game);
      const GameDef& d = def();
      std::array<int, 8> heights{};
      std::vector<CardSpec> left;
      // Two suits left, of one colour or both, so that cards wait on their
      // twins and seldom find a card to be laid on.
      const int second = random() % 2 != 0 ? Diamonds : Spades;
      do {
        left.clear();
        for (int lane = 0; lane < 8; ++lane) {
          const bool open = lane % 4 == Hearts || lane % 4 == second;
          heights[static_cast<size_t>(lane)] = open ? 7 + static_cast<int>(random() % 6) : 13;
          for (int rank = heights[static_cast<size_t>(lane)]; rank < 13; ++rank) left.push_back({rank, lane % 4});
        }
      } while (left.size() > 8);
      for (int lane = 0; lane < 8; ++lane)
        for (int rank = 0; rank < heights[static_cast<size_t>(lane)]; ++rank)
          lay(d.foundations.first + lane, {{rank, lane % 4}});
      std::shuffle(left.begin(), left.end(), random);
      // Mostly where cards leave only from the top, or only home.
      std::vector<int> places{Stock, Waste, Waste, d.tableau.first, d.tableau.first + 1};
      for (int p = d.reserve.first; p <= d.reserve.last; ++p) places.insert(places.end(), {p, p, p});
            for (const CardSpec& c : left) {
        const int where = places[random() % places.size()];
        const bool mayHide = where != Stock && where != Waste && where != Devil;
        lay(where, {{c.rank, c.suit, mayHide && pile(where)->count == 0 && random() % 2 != 0}});
      }
      SCOPED_TRACE(round);
      judged.check(*table, dead());
    }
    EXPECT_GT(judged.won, 0);
    judgedDead += judged.dead;
  }
  EXPECT_GT(judgedDead, 0);
}

}  // namespace

namespace {

// Dealt games whose devil holds a card over both twins of one it needs
// home first: every order of search proves them lost at once.
TEST(TwoPackStuckCardsInSearch, DealsAreProvenLostInEveryOrder) {
  for (const std::uint32_t deal : {33u, 64u}) {
    const std::string position = dealtPosition(findGame("Seven Devils"), deal);
    SCOPED_TRACE(testing::Message() << "deal " << deal);
    expectInEveryOrder(position, Verdict::Lost);
  }
}

}  // namespace
