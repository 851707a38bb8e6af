/*
 * Checks the drop rules of three games in which a pile emptied by a move may be filled again from
 * a reserve, the waste or the stock. Rows lay the piles, name source, count and target, and list
 * the expected move kinds; where a refill matters they also give the contents the piles should end
 * with. The last test sends one such drop through the table itself and then undoes it, so that
 * move, refill and score are checked as a single step.
 */
#include <gtest/gtest.h>

#include "drop_cases.h"
#include "rules/drops_special.h"

namespace {

using namespace drop_cases;

constexpr int DemonGame = 10;          // stock 0, waste 1, reserve 2, tableau 3..6, foundations 7..10
constexpr int IndianGame = 14;         // stock 0, waste 1, tableau 2..11, foundations 12..19
constexpr int HeadsAndTailsGame = 17;  // reserves 0..7, tableau 8..23, up 24..27, down 28..31

constexpr MoveKind M = MoveCards, F = FlipCard, S = ScoreUp;
// Keeps the source pile from being emptied, so that no refill is due and the row tests the drop
// alone.
constexpr CardSpec Filler{Two, Clubs};

class RefillDropTest : public DropCaseTable {};

TEST_F(RefillDropTest, DemonBuildsDownInAlternateColoursAndRefillsFromTheReserve) {
  // Bottom first: the Four is face up and refills a pile, after which the Jack beneath it has to
  // be turned. That is the FlipCard in the expected lists.
  const PileCards reserve{2, {{Jack, Diamonds, true}, {Four, Clubs}}};
  const PileCards base{7, {{Five, Clubs}}};
  // Refill sources are tried in the order reserve, waste, stock, and an emptied pile is left alone
  // when its cards went to an empty pile. If the reserve's top card is itself face down, a second
  // FlipCard is expected. The row with flying cards repeats the first layout and differs in its
  // last number, 3, which marks the target pile as busy. Two cards are never taken home together,
  // even though the Six on top would fit the Five. ScoreUp stands behind the move here.
  run(DemonGame, dropDemon,
      {
          {"one lower, other colour", {base, {3, {{Nine, Hearts}}}, {4, {Filler, {Eight, Spades}}}}, 4, 1, 3, {M}},
          {"King on Ace", {base, {3, {{Ace, Hearts}}}, {4, {Filler, {King, Spades}}}}, 4, 1, 3, {M}},
          {"a run", {base, {3, {{Ten, Clubs}}}, {4, {Filler, {Nine, Hearts}, {Eight, Spades}}}}, 4, 2, 3, {M}},
          {"same colour", {base, {3, {{Nine, Hearts}}}, {4, {Filler, {Eight, Diamonds}}}}, 4, 1, 3, {}},
          {"a pile with cards still flying", {base, {3, {{Nine, Hearts}}}, {4, {Filler, {Eight, Spades}}}}, 4, 1, 3, {},
           {}, 0, 3},
          {"emptied by a move onto a pile: the reserve refills it and shows its next card",
           {base, reserve, {3, {{Nine, Hearts}}}, {4, {{Eight, Spades}}}}, 4, 1, 3, {F, M, M},
           {{4, {{Four, Clubs}}}, {2, {{Jack, Diamonds}}}, {3, {{Nine, Hearts}, {Eight, Spades}}}}},
          {"a face-down reserve card refills face up and turns back on undo",
           {base, {2, {{Jack, Diamonds, true}, {Four, Clubs, true}}}, {3, {{Nine, Hearts}}}, {4, {{Eight, Spades}}}}, 4,
           1, 3, {F, M, F, M}, {{4, {{Four, Clubs}}}, {2, {{Jack, Diamonds}}}}},
          {"the waste refills when the reserve is empty",
           {base, {1, {{Queen, Diamonds}}}, {0, {{Two, Spades}}}, {3, {{Nine, Hearts}}}, {4, {{Eight, Spades}}}}, 4, 1,
           3, {M, M}, {{4, {{Queen, Diamonds}}}, {1, {}}}},
          {"then the stock", {base, {0, {{Two, Spades}}}, {3, {{Nine, Hearts}}}, {4, {{Eight, Spades}}}}, 4, 1, 3,
           {M, M}, {{4, {{Two, Spades}}}, {0, {}}}},
          {"emptied by a move onto an empty pile: no refill", {base, reserve, {4, {{Nine, Hearts}, {Eight, Spades}}}},
           4, 2, 3, {M}, {{4, {}}, {2, reserve.cards}}},
          {"the base rank starts a foundation, scoring behind the move", {base, {3, {Filler, {Five, Hearts}}}}, 3, 1, 8,
           {M, S}},
          {"a foundation emptying its pile refills it", {base, reserve, {3, {{Six, Clubs}}}}, 3, 1, 7, {F, M, M, S},
           {{3, {{Four, Clubs}}}, {7, {{Five, Clubs}, {Six, Clubs}}}}},
          {"in suit with wrap", {{7, {{Queen, Clubs}, {King, Clubs}}}, {3, {Filler, {Ace, Clubs}}}}, 3, 1, 7, {M, S}},
          {"another rank on an empty foundation", {base, {3, {Filler, {Six, Hearts}}}}, 3, 1, 8, {}},
          {"the base rank on a started foundation", {base, {3, {Filler, {Five, Diamonds}}}}, 3, 1, 7, {}},
          {"out of suit", {base, {3, {Filler, {Six, Diamonds}}}}, 3, 1, 7, {}},
          {"two cards home", {base, {3, {Filler, {Seven, Clubs}, {Six, Clubs}}}}, 3, 2, 7, {}},
          {"an empty reserve takes one card", {base, {3, {Filler, {Six, Hearts}}}}, 3, 1, 2, {M}},
          {"a full reserve takes none", {base, reserve, {3, {Filler, {Three, Hearts}}}}, 3, 1, 2, {}},
          {"the waste takes none", {base, {3, {Filler, {Six, Hearts}}}}, 3, 1, 1, {}},
          {"a face-down card may be turned", {{2, {{Jack, Diamonds, true}}}}, 2, 0, 0, {F}},
      });
}

// While the stock lasts, both piles of a tableau move need more than one card: neither may the
// source be emptied nor the target be a lone card. A foundation may take a lone card, and then the
// stock refills the pile; emptying the waste brings no refill.
TEST_F(RefillDropTest, IndianMovesSingleCardsWhileTheStockLasts) {
  // The King is on top and leaves first, so a refilled pile reads King, Two, Three from the
  // bottom, with the King face down. A stock of one card gives just that card, also face down.
  const PileCards stock{0, {{Three, Clubs}, {Two, Hearts}, {King, Diamonds}}};
  run(IndianGame, dropIndian,
      {
          {"one lower of another suit", {stock, {2, {Filler, {Nine, Hearts}}}, {3, {Filler, {Eight, Spades}}}}, 3, 1, 2,
           {M}},
          {"same suit", {stock, {2, {Filler, {Nine, Hearts}}}, {3, {Filler, {Eight, Hearts}}}}, 3, 1, 2, {}},
          {"no wrap", {stock, {2, {Filler, {Ace, Hearts}}}, {3, {Filler, {King, Spades}}}}, 3, 1, 2, {}},
          {"a run", {stock, {2, {Filler, {Ten, Hearts}}}, {3, {Filler, {Nine, Spades}, {Eight, Hearts}}}}, 3, 2, 2, {}},
          {"a pile's last card onto another pile", {stock, {2, {Filler, {Ten, Hearts}}}, {3, {{Nine, Spades}}}}, 3, 1,
           2, {}},
          {"onto a lone card", {stock, {2, {{Ten, Hearts}}}, {3, {Filler, {Nine, Spades}}}}, 3, 1, 2, {}},
          {"an Ace home", {stock, {3, {Filler, {Ace, Spades}}}}, 3, 1, 12, {S, M}},
          {"another card onto an empty foundation", {stock, {3, {Filler, {Two, Spades}}}}, 3, 1, 12, {}},
          {"up in suit", {stock, {12, {{Ace, Spades}}}, {3, {Filler, {Two, Spades}}}}, 3, 1, 12, {S, M}},
          {"the waste empties freely", {stock, {1, {{Ace, Diamonds}}}}, 1, 1, 13, {S, M}, {{1, {}}}},
          {"a lone card home: three stock cards refill its pile, the first face down",
           {stock, {12, {{Ace, Spades}}}, {3, {{Two, Spades}}}}, 3, 1, 12, {F, M, M, M, S, M},
           {{3, {{King, Diamonds, true}, {Two, Hearts}, {Three, Clubs}}}, {0, {}}}},
          {"a short stock refills what it has", {{0, {{Seven, Clubs}}}, {12, {{Ace, Spades}}}, {3, {{Two, Spades}}}}, 3,
           1, 12, {F, M, S, M}, {{3, {{Seven, Clubs, true}}}}},
          {"a face-down top card may be turned", {stock, {2, {{Nine, Hearts, true}}}}, 2, 0, 0, {F}},
          {"the waste takes nothing", {stock, {3, {Filler, {Nine, Spades}}}, {1, {{Ten, Hearts}}}}, 3, 1, 1, {}},
      });
}

TEST_F(RefillDropTest, IndianMovesRunsOnceTheStockIsEmpty) {
  // A run on pile 3 for pile 2, topped by `top`; every other tableau pile
  // but `free` ones holds a card.
  auto tableau = [](int free, CardSpec top) {
    // The top of pile 2 must suit the number of cards lifted: a Nine for the Eight and Seven, a
    // Ten when the Nine goes along.
    std::vector<PileCards> piles{{2, {Filler, top}}, {3, {Filler, {Nine, Spades}, {Eight, Hearts}, {Seven, Clubs}}}};
    // The free piles are the highest ones: with free at 2 the loop stops at pile 9 and leaves 10
    // and 11 empty.
    for (int i = 4; i <= 11 - free; ++i) piles.push_back({i, {{King, Clubs}}});
    return piles;
  };
  const CardSpec nine{Nine, Clubs}, ten{Ten, Hearts};
  // One card more than the number of free piles can move at once, so three cards fail with one
  // free pile and pass with two. The run is refused on the foundation although its top card, the
  // Two of spades, would fit there.
  run(IndianGame, dropIndian,
      {
          {"a pile's last card onto another pile", {{2, {{Ten, Hearts}}}, {3, {{Nine, Spades}}}}, 3, 1, 2, {M}},
          {"an empty pile takes anything", {{3, {Filler, {Five, Diamonds}}}}, 3, 1, 2, {M}},
          {"two cards with no free pile", tableau(0, nine), 3, 2, 2, {}},
          {"two cards with one free pile", tableau(1, nine), 3, 2, 2, {M}},
          {"three cards with one free pile", tableau(1, ten), 3, 3, 2, {}},
          {"three cards with two free piles", tableau(2, ten), 3, 3, 2, {M}},
          {"a run never goes home", {{12, {{Ace, Spades}}}, {3, {Filler, {Three, Diamonds}, {Two, Spades}}}}, 3, 2, 12,
           {}},
          {"no refill without a stock", {{12, {{Ace, Spades}}}, {3, {{Two, Spades}}}}, 3, 1, 12, {S, M}, {{3, {}}}},
      });
}

// Tableau piles build one up or down in suit, and the King and Ace are neighbours. Foundations 24
// to 27 go up from an Ace and 28 to 31 down from a King. An emptied pile looks first at the
// reserve of its own column, the pile number modulo 8: pile 9 takes from reserve 1 though reserve
// 0 also holds a card. Pile 16 belongs to column 0, finds it empty and wraps round to reserve 7
// before 6.
TEST_F(RefillDropTest, HeadsAndTailsBuildsInSuitAndRefillsFromTheReserveColumns) {
  // With hearts begun on pile 24, a second Ace of hearts is refused on pile 25, so a suit gets one
  // ascending foundation.
  const PileCards hearts{24, {{Ace, Hearts}, {Two, Hearts}}};
  std::vector<CardSpec> fullHearts;
  // Thirteen cards end in a King, which an Ace could follow by wrap, so the refusal in that row
  // rests on the count.
  for (int r = Ace; r <= King; ++r) fullHearts.push_back({r, Hearts});
  run(HeadsAndTailsGame, dropHeadsAndTails,
      {
          {"one higher in suit on the tableau", {{8, {{Five, Hearts}}}, {9, {Filler, {Six, Hearts}}}}, 9, 1, 8, {M}},
          {"one lower with wrap", {{8, {{Ace, Hearts}}}, {9, {Filler, {King, Hearts}}}}, 9, 1, 8, {M}},
          {"another suit", {{8, {{Five, Hearts}}}, {9, {Filler, {Six, Diamonds}}}}, 9, 1, 8, {}},
          {"two ranks apart", {{8, {{Five, Hearts}}}, {9, {Filler, {Seven, Hearts}}}}, 9, 1, 8, {}},
          {"an empty tableau pile", {{9, {Filler, {Five, Hearts}}}}, 9, 1, 8, {}},
          {"two cards", {{8, {{Five, Hearts}}}, {9, {Filler, {Four, Hearts}, {Six, Hearts}}}}, 9, 2, 8, {}},
          {"from a reserve", {{8, {{Five, Hearts}}}, {0, {{Six, Hearts}}}}, 0, 1, 8, {}},
          {"an Ace starts an ascending foundation", {{9, {Filler, {Ace, Hearts}}}}, 9, 1, 25, {S, M}},
          {"a King starts a descending foundation", {{9, {Filler, {King, Clubs}}}}, 9, 1, 29, {S, M}},
          {"a King on an empty ascending foundation", {{9, {Filler, {King, Clubs}}}}, 9, 1, 25, {}},
          {"a second ascending foundation of a suit", {hearts, {9, {Filler, {Ace, Hearts}}}}, 9, 1, 25, {}},
          {"the second Ace goes down onto the Two",
           {{28, {{King, Hearts}, {Queen, Hearts}, {Jack, Hearts}, {Ten, Hearts}, {Nine, Hearts}, {Eight, Hearts},
              {Seven, Hearts}, {Six, Hearts}, {Five, Hearts}, {Four, Hearts}, {Three, Hearts}, {Two, Hearts}}},
            {9, {Filler, {Ace, Hearts}}}}, 9, 1, 28, {S, M}},
          {"up on an ascending foundation", {hearts, {9, {Filler, {Three, Hearts}}}}, 9, 1, 24, {S, M}},
          {"down on an ascending foundation", {hearts, {9, {Filler, {Ace, Hearts}}}}, 9, 1, 24, {}},
          {"a complete foundation takes no fourteenth card", {{24, fullHearts}, {9, {Filler, {Ace, Hearts}}}}, 9, 1, 24,
           {}},
          {"the emptied pile takes its own column's reserve card",
           {{8, {{Five, Hearts}}}, {9, {{Six, Hearts}}}, {1, {{Jack, Clubs}}}, {0, {{Queen, Clubs}}}}, 9, 1, 8, {M, M},
           {{9, {{Jack, Clubs}}}, {1, {}}}},
          {"else the nearest column to its left, wrapping round",
           {{8, {{Four, Hearts}}}, {16, {{Five, Hearts}}}, {7, {{Queen, Diamonds}}}, {6, {{Jack, Diamonds}}}}, 16, 1, 8,
           {M, M}, {{16, {{Queen, Diamonds}}}, {7, {}}}},
          {"a refill after a move home", {{9, {{Ace, Hearts}}}, {1, {{Jack, Clubs}}}}, 9, 1, 24, {M, S, M},
           {{9, {{Jack, Clubs}}}, {24, {{Ace, Hearts}}}}},
      });
}

// The same drop through the table's own release handling, wired up as the game's rule.
TEST_F(RefillDropTest, TheTableCarriesAnIndianRefillOutInOrder) {
  select(IndianGame);
  lay(0, {{Three, Clubs}, {Two, Hearts}, {King, Diamonds}});
  lay(12, {{Ace, Spades}});
  lay(3, {{Two, Spades}});
  // Taken before the card is lifted, as this is the state the undo has to bring back.
  const TableState before = state();
  Move* move = lift(3, 1, 12);
  // The target is cleared so that the table has to find the foundation from the drop position.
  move->target = nullptr;
  table->drag = move;
  Pile* foundation = pile(12);
  table->drop(foundation->x, foundation->y);
  EXPECT_EQ(contents(12), (std::vector<CardSpec>{{Ace, Spades}, {Two, Spades}}));
  EXPECT_EQ(contents(3), (std::vector<CardSpec>{{King, Diamonds, true}, {Two, Hearts}, {Three, Clubs}}));
  EXPECT_EQ(table->score, 1);
  // One undo has to reverse the whole chain: the card home, its point, the three stock cards and
  // the turned King.
  table->undo();
  EXPECT_EQ(state(), before);
}

}  // namespace
