#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/position_snapshot.h"
#include "engine/solver/dead_ends.h"
#include "engine/solver/own_table.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/solver.h"
#include "games/game_def.h"
#include "support/every_order.h"
#include "support/exhaustive_search.h"
#include "support/played_table.h"
#include "support/solved_deals.h"

namespace {

using namespace hand;

// Klondike and both Agnes games: cards that can never be moved off a lower
// card of their suit.
class BuriedCards : public PlayedTable {
 protected:
  void clear(int game) {
    selectEmpty(game);
    // Klondike's deal turns three cards a click.
    table->turnCount = game == findGame("Klondike") ? 3 : 1;
    muteDrawing();
  }
  const GameDef& def() const { return gameDef(table->gameIndex); }
  bool dead() const { return cannotBeWon(table->gameIndex, SearchState::capture(*table)); }
  // Foundation k holds suit k from the base rank up, `heights[k]` cards;
  // the first one's bottom card names the base.
  void layFoundations(int base, const std::array<int, 4>& heights) {
    for (int suit = 0; suit < 4; ++suit)
      for (int d = 0; d < heights[static_cast<size_t>(suit)]; ++d)
        lay(def().foundations.first + suit, {{(base + d) % 13, suit}});
  }
  // Lays the piles given; of every suit, the cards below the lowest one laid
  // go home and those above it not laid go to the stock.
  void layOut(int base, const std::vector<PileCards>& piles) {
    std::array<bool, 52> laid{};
    for (const PileCards& p : piles)
      for (const CardSpec& c : p.cards) laid[static_cast<size_t>(c.rank * 4 + c.suit)] = true;
    std::array<int, 4> heights{13, 13, 13, 13};
    for (int suit = 0; suit < 4; ++suit)
      for (int d = 0; d < 13; ++d)
        if (laid[static_cast<size_t>((base + d) % 13 * 4 + suit)]) {
          heights[static_cast<size_t>(suit)] = d;
          break;
        }
    layFoundations(base, heights);
    for (const PileCards& p : piles) lay(p.pile, p.cards);
    for (int suit = 0; suit < 4; ++suit)
      for (int d = heights[static_cast<size_t>(suit)]; d < 13; ++d)
        if (const int rank = (base + d) % 13; !laid[static_cast<size_t>(rank * 4 + suit)])
          lay(def().stockPile, {{rank, suit}});
  }
};

TEST_F(BuriedCards, ACardThatCanGoNowhereOverALowerOneOfItsSuitIsSeen) {
  const int klondike = findGame("Klondike"), agnes1 = findGame("Agnes I");
  constexpr bool Down = true;
  // Klondike's tableau is piles 2..8; Agnes I's 1..7; Agnes II's reserve
  // row 1..7 and tableau 8..14.
  const struct {
    const char* what;
    int game;
    int base;
    std::vector<PileCards> piles;
    bool dead;
  } cases[] = {
      {"both black Sixes home", klondike, Ace, {{2, {{Three, Hearts}, {Five, Hearts}}}}, true},
      {"face down, both black Sixes home", klondike, Ace, {{2, {{Three, Hearts}, {Five, Hearts, Down}}}}, true},
      {"a black Six to come", klondike, Ace, {{2, {{Three, Hearts}, {Five, Hearts}}}, {0, {{Six, Spades}}}}, false},
      // The last card of the stock always comes up.
      {"the black Six under the Five carries it", klondike, Ace,
       {{2, {{Three, Hearts}, {Six, Spades}, {Five, Hearts}}}, {0, {{Seven, Hearts}}}, {3, {{Eight, Spades}}}}, false},
      // The red Seven lies where no press turns it up, and every card that
      // does waits for another.
      {"no red Seven comes up to carry the black Six", klondike, Ace,
       {{2, {{Three, Hearts}, {Six, Spades}, {Five, Hearts}}}}, true},
      {"the black Six under the Five lies face down", klondike, Ace,
       {{2, {{Three, Hearts}, {Six, Spades, Down}, {Five, Hearts}}}}, true},
      {"a face-down Five turns up and rides on the Six", klondike, Ace,
       {{2, {{Three, Hearts}, {Six, Spades}, {Five, Hearts, Down}}}, {0, {{Seven, Hearts}}}, {3, {{Eight, Spades}}}},
       false},
      {"the Six's own places lie under it", klondike, Ace,
       {{2, {{Seven, Hearts}, {Three, Hearts}, {Six, Spades}, {Five, Hearts}}}}, true},
      {"a red Seven on another pile takes the run", klondike, Ace,
       {{2, {{Three, Hearts}, {Six, Spades}, {Five, Hearts}}}, {3, {{Seven, Hearts}}}}, false},
      {"two Fives each over the Six the other needs", klondike, Ace,
       {{2, {{Six, Clubs}, {Three, Hearts}, {Five, Hearts}}}, {3, {{Six, Spades}, {Three, Diamonds}, {Five, Diamonds}}}},
       true},
      {"the Five over the Six of Spades may go home", klondike, Ace,
       {{2, {{Six, Clubs}, {Three, Hearts}, {Five, Hearts}}}, {3, {{Six, Spades}, {Five, Diamonds}}}}, false},
      // The Five has no lower Heart under it, but the Three lies under the
      // Eight, which waits for the Nine under the Five.
      {"a Five and an Eight each over what the other needs", klondike, Ace,
       {{2, {{Nine, Hearts}, {Two, Spades}, {Five, Hearts}}},
        {3, {{Six, Clubs}, {Six, Spades}, {Three, Hearts}, {Eight, Clubs}}}},
       true},
      {"the Nine the Eight needs lies free", klondike, Ace,
       {{2, {{Two, Spades}, {Five, Hearts}}}, {3, {{Six, Clubs}, {Six, Spades}, {Three, Hearts}, {Eight, Clubs}}},
        {4, {{Nine, Hearts}}}},
       false},
      {"a King may go to an empty pile", klondike, Ace, {{2, {{Three, Hearts}, {King, Hearts}}}}, false},
      // Each Queen lies over the Jack of its suit, each Ten over the Eight,
      // with every Jack under a Queen; the Kings lie on the stock.
      {"the Kings wait for a pile to empty, every pile for a King", klondike, Ace,
       {{2, {{Jack, Hearts}, {Queen, Hearts}}}, {3, {{Jack, Diamonds}, {Queen, Diamonds}}},
        {4, {{Jack, Spades}, {Queen, Spades}}}, {5, {{Jack, Clubs}, {Queen, Clubs}}}, {6, {{Eight, Hearts}, {Ten, Hearts}}},
        {7, {{Eight, Diamonds}, {Ten, Diamonds}}}, {8, {{Eight, Spades}, {Ten, Spades}}}},
       true},
      // Turned in the order: the King of Spades, the Nine and King of Hearts.
      {"an empty pile takes the King of Hearts", klondike, Ace,
       {{2, {{Jack, Hearts}, {Queen, Hearts}}}, {3, {{Jack, Diamonds}, {Queen, Diamonds}}},
        {4, {{Jack, Spades}, {Queen, Spades}}}, {5, {{Jack, Clubs}, {Queen, Clubs}}}, {6, {{Eight, Hearts}, {Ten, Hearts}}},
        {7, {{Eight, Diamonds}, {Ten, Diamonds}}},
        {0, {{King, Clubs}, {Nine, Diamonds}, {King, Diamonds}, {King, Hearts}, {Nine, Hearts}, {King, Spades}}}},
       false},
      {"a lower card over a higher one", klondike, Ace, {{2, {{Five, Hearts}, {Three, Hearts}}}}, false},
      // With a Jack base a King is nearer home than a Two.
      {"Agnes: a Two over the King, a Three to come", agnes1, Jack, {{1, {{King, Hearts}, {Two, Hearts}}}}, false},
      {"Agnes: a Two over the King, the Threes gone", agnes1, Jack,
       {{1, {{Three, Hearts}, {King, Hearts}, {Two, Hearts}}}}, true},
      {"Agnes: a King over the Two", agnes1, Jack, {{1, {{Two, Hearts}, {King, Hearts}}}}, false},
      {"Agnes: the rank under the base may go to an empty pile", agnes1, Jack,
       {{1, {{King, Hearts}, {Ten, Hearts}}}}, false},
      {"Agnes II: the reserve row gives its top card only", AgnesIIGame, Ace,
       {{1, {{Three, Hearts}, {Six, Spades}, {Five, Hearts}}}}, true},
      {"Agnes II: a black Six on the tableau takes it", AgnesIIGame, Ace,
       {{1, {{Three, Hearts}, {Five, Hearts}}}, {8, {{Six, Spades}}}}, false},
      // The reserve and the stock take no card: a black Six there carries
      // the Five only once laid on a red Seven of the tableau, and the one
      // red Seven not home lies under the Five.
      {"Agnes II: the black Sixes of the reserve find no red Seven", AgnesIIGame, Ace,
       {{8, {{Seven, Diamonds}, {Three, Diamonds}, {Five, Diamonds}}}, {1, {{Six, Spades}}}, {2, {{Six, Clubs}}}}, true},
      {"Agnes II: a red Seven on the tableau takes a black Six of the reserve", AgnesIIGame, Ace,
       {{8, {{Three, Diamonds}, {Five, Diamonds}}}, {9, {{Seven, Diamonds}}}, {1, {{Six, Spades}}}, {2, {{Six, Clubs}}}},
       false},
      {"Agnes II: the black Sixes still to be dealt find no red Seven", AgnesIIGame, Ace,
       {{8, {{Seven, Diamonds}, {Three, Diamonds}, {Five, Diamonds}}}, {0, {{Six, Spades}, {Six, Clubs}}}}, true},
      {"Agnes II: a black Six still to be dealt finds a red Seven on the tableau", AgnesIIGame, Ace,
       {{8, {{Three, Diamonds}, {Five, Diamonds}}}, {9, {{Seven, Diamonds}}}, {0, {{Six, Spades}, {Six, Clubs}}}}, false},
      // The red Seven lies in the reserve too, but over the black Eight it
      // needs; the Eight leaving first lets the Seven follow it.
      {"Agnes II: a black Six rides on a red Seven that reaches the tableau", AgnesIIGame, Ace,
       {{8, {{Three, Diamonds}, {Five, Diamonds}}}, {9, {{Eight, Spades}}}, {1, {{Seven, Diamonds}}}, {2, {{Six, Clubs}}}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear(c.game);
    layOut(c.base, c.piles);
    EXPECT_EQ(dead(), c.dead);
  }
}

// Small end games laid at random: none judged dead can be won, and the
// judgement is not idle (some are dead, some are won).
TEST_F(BuriedCards, NoEndGameJudgedDeadCanBeWon) {
  for (const char* game : {"Klondike", "Agnes I", "Agnes II"}) {
    SCOPED_TRACE(game);
    std::mt19937 random(5);
    JudgedPositions judged;
    for (int round = 0; round < 400; ++round) {
      clear(findGame(game));
      const bool klondike = table->gameIndex == findGame("Klondike");
      const int base = klondike ? Ace : static_cast<int>(random() % 13);
      std::array<int, 4> heights{};
      std::vector<CardSpec> left;
      // Suits far apart in height, so that a card may find every place it
      // could go home already; few enough cards left to try every line.
      do {
        left.clear();
        for (int suit = 0; suit < 4; ++suit) {
          // At least the first foundation's base card is home.
          heights[static_cast<size_t>(suit)] = 7 + static_cast<int>(random() % 7);
          for (int d = heights[static_cast<size_t>(suit)]; d < 13; ++d) left.push_back({(base + d) % 13, suit});
        }
      } while (left.size() > 13);
      layFoundations(base, heights);
      std::shuffle(left.begin(), left.end(), random);
      const int tableau = def().tableau.first, piles = def().tableau.last - tableau + 1;
      for (CardSpec c : left) {
        const int where = static_cast<int>(random() % 4);
        if (where == 0) {
          lay(def().stockPile, {c});
        } else if (where == 1 && def().reserve.first >= 0) {
          lay(def().reserve.first + static_cast<int>(random() % 7), {c});
        } else {
          c.faceDown = klondike && random() % 2;
          lay(tableau + static_cast<int>(random() % piles), {c});
        }
      }
      SCOPED_TRACE(round);
      judged.check(*table, dead());
    }
    EXPECT_GT(judged.dead, 0);
    EXPECT_GT(judged.won, 0);
  }
}

// Agnes II end games with most cards in the reserve and the stock, which
// take no card: none judged dead can be won by any line of play, and the
// judgement is not idle.
TEST_F(BuriedCards, NoAgnesReserveEndGameJudgedDeadCanBeWon) {
  std::mt19937 random(17);
  JudgedPositions judged;
  for (int round = 0; round < 500; ++round) {
    SCOPED_TRACE(round);
    clear(AgnesIIGame);
    const int base = static_cast<int>(random() % 13);
    std::array<int, 4> heights{};
    std::vector<CardSpec> left;
    // A black suit and a red one left, the others home: each card has one
    // card to go on, so that places run out often.
    do {
      left.clear();
      heights = {13, 13, 13, 13};
      for (int suit : {Clubs, Diamonds}) {
        heights[static_cast<size_t>(suit)] = 1 + static_cast<int>(random() % 12);
        for (int d = heights[static_cast<size_t>(suit)]; d < 13; ++d) left.push_back({(base + d) % 13, suit});
      }
    } while (left.size() > 12 || left.size() < 6);
    layFoundations(base, heights);
    std::shuffle(left.begin(), left.end(), random);
    for (CardSpec c : left) {
      // Two in five to the stock, two to the reserve, one to the tableau.
      const int where = static_cast<int>(random() % 5);
      if (where < 2) {
        lay(def().stockPile, {c});
      } else if (where < 4) {
        lay(def().reserve.first + static_cast<int>(random() % 3), {c});
      } else {
        lay(def().tableau.first + static_cast<int>(random() % 2), {c});
      }
    }
    judged.check(*table, dead());
  }
  EXPECT_GT(judged.dead, 0);
  EXPECT_GT(judged.won, 0);
}

// Klondike's talon turns three cards a press: which of its cards come up
// is fixed until one of them leaves. Every suit but Hearts and Spades is
// home; the rest lie on the talon and on the first tableau pile.
TEST_F(BuriedCards, KlondikeTalonCardsNoPressTurnsUpAreSeen) {
  const CardSpec Eh{Eight, Hearts}, Nh{Nine, Hearts}, Th{Ten, Hearts}, Jh{Jack, Hearts}, Qh{Queen, Hearts}, Kh{King, Hearts},
      Qs{Queen, Spades}, Ks{King, Spades};
  const struct {
    const char* what;
    int heartsHome, spadesHome;
    std::vector<CardSpec> waste;    // bottom first
    std::vector<CardSpec> stock;    // in the order the presses turn them
    std::vector<CardSpec> tableau;  // bottom first
    bool dead;
  } cases[] = {
      {"only the Jack and the Queen come up", Nine, King + 1, {}, {Th, Nh, Jh, Qh}, {Kh}, true},
      {"the Nine lies on top of the waste now", Nine, King + 1, {Th, Nh}, {Jh, Qh}, {Kh}, false},
      {"the Nine comes up, then each card under it", Nine, King + 1, {}, {Jh, Th, Nh, Qh}, {Kh}, false},
      {"the Nine comes up but uncovers only the Jack", Nine, King + 1, {}, {Th, Jh, Nh, Qh}, {Kh}, true},
      // One card gone moves each card after it one place nearer the start.
      {"the Eight leaving brings the Nine to a stop", Eight, King + 1, {}, {Kh, Qh, Eh, Nh, Jh, Th}, {}, false},
      {"the Eight leaving moves the Nine off every stop", Eight, King + 1, {}, {Kh, Jh, Eh, Qh, Nh, Th}, {}, true},
      // The Jack over the Ten waits for the Queen of Spades; the Kings may
      // go to empty piles.
      {"the Queen of Spades comes up once the cards after it leave", Ten, Queen, {}, {Qs, Kh, Qh, Ks}, {Th, Jh}, false},
      {"the Queen of Spades never comes up", Ten, Queen, {}, {Qs, Ks, Qh, Kh}, {Th, Jh}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear(findGame("Klondike"));
    std::array<int, 4> heights{13, 13, 13, 13};
    heights[Hearts] = c.heartsHome;
    heights[Spades] = c.spadesHome;
    layFoundations(Ace, heights);
    lay(def().waste.first, c.waste);
    lay(def().stockPile, {c.stock.rbegin(), c.stock.rend()});
    lay(def().tableau.first, c.tableau);
    EXPECT_EQ(dead(), c.dead);
  }
}

// Klondike end games with most cards on the talon, some already turned:
// none judged dead can be won by any line of play, and the judgement is not
// idle.
TEST_F(BuriedCards, NoTalonEndGameJudgedDeadCanBeWon) {
  std::mt19937 random(11);
  int dead = 0, won = 0;
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    clear(findGame("Klondike"));
    std::array<int, 4> heights{};
    std::vector<CardSpec> left;
    do {
      left.clear();
      for (int suit = 0; suit < 4; ++suit) {
        heights[static_cast<size_t>(suit)] = 8 + static_cast<int>(random() % 6);
        for (int d = heights[static_cast<size_t>(suit)]; d < 13; ++d) left.push_back({d, suit});
      }
    } while (left.size() > 11 || left.size() < 6);
    layFoundations(Ace, heights);
    std::shuffle(left.begin(), left.end(), random);
    for (CardSpec c : left) {
      const int where = static_cast<int>(random() % 5);
      if (where <= 1) {
        lay(def().stockPile, {c});
      } else if (where == 2) {
        lay(def().waste.first, {c});
      } else {
        c.faceDown = random() % 3 == 0;
        lay(def().tableau.first + static_cast<int>(random() % 4), {c});
      }
    }
    CardPool pool(*table);
    std::unordered_set<std::uint64_t> seen;
    const bool judgedDead = this->dead(), canWin = winnable(*table, pool, seen, listAllMoves);
    EXPECT_FALSE(judgedDead && canWin);
    dead += judgedDead;
    won += canWin;
  }
  EXPECT_GT(dead, 0);
  EXPECT_GT(won, 0);
}

}  // namespace

namespace {

// Dealt games the stuck cards decide early or cut short: every order of
// search comes to the same verdict, and every win found replays.
TEST(BuriedCardsInSearch, DealsAreDecidedAlikeInEveryOrder) {
  const struct {
    const char* game;
    std::uint32_t deal;
    Verdict verdict;
  } cases[] = {
      {"Agnes II", 27, Verdict::Lost},  // cards that wait on one another from the deal on
      {"Agnes I", 8, Verdict::Lost},    {"Agnes I", 1, Verdict::Won},
      {"Agnes II", 4, Verdict::Won},    {"Klondike", 7, Verdict::Won},
  };
  for (const auto& c : cases) {
    const std::string position = dealtPosition(findGame(c.game), c.deal);
    SCOPED_TRACE(testing::Message() << c.game << " deal " << c.deal);
    expectInEveryOrder(position, c.verdict);
  }
}

}  // namespace
