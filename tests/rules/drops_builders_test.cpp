/*
 * Holds the drop rules of seven card games to tables of cases. A row names the situation, lays
 * cards on numbered piles, gives a source pile, a card count and a target pile, and ends with the
 * move kinds the rule should answer with; an empty list means the drop is refused. Each test
 * passes its rows to run together with a game number and the rule function. Cards are listed
 * bottom first, so the last one is the top card.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "drop_cases.h"
#include "rules/drops_special.h"

namespace {

using namespace drop_cases;

// Rows address piles by plain index, so a change in a game's pile order has to be carried into its
// rows too.
constexpr int CalculationGame = 6;    // stock 0, waste 1, tableau 2..5, foundations 6..9
constexpr int ClubGame = 8;           // stock 0, waste 1, tableau 2..9, reserve 10..12, foundations 13..20
constexpr int RenoGame = 11;          // stock 0, waste 1, reserve 2, tableau 3..6, foundations 7..10
constexpr int InterregnumGame = 19;   // stock 0, indicators 1..8, foundations 9..16, tableau 17..24
constexpr int AgnesIGame = 21;        // stock 0, tableau 1..7, foundations 8..11
constexpr int AgnesIIGame = 22;       // stock 0, reserve 1..7, tableau 8..14, foundations 15..18
constexpr int MissMilliganGame = 23;  // stock 0, reserve 1, tableau 2..9, foundations 10..17

constexpr MoveKind M = MoveCards, F = FlipCard, S = ScoreUp;
// Lies under the cards being moved so that their pile is not emptied, or alone to keep a pile
// occupied; its rank and suit play no part.
constexpr CardSpec Filler{Two, Clubs};

// n cards of one suit counting up from `from`, bottom first.
std::vector<CardSpec> upFrom(int from, int suit, int n) {
  std::vector<CardSpec> run;
  // Ranks run from 0 to 12, so the modulo carries a run past the King: eleven cards from Eight end
  // in Five, twelve in Six.
  for (int k = 0; k < n; ++k) run.push_back({(from + k) % 13, suit});
  return run;
}

class BuilderDropTest : public DropCaseTable {};

// Foundation 6 counts in ones, 8 in threes and 9 in fours, with wrap: Queen plus four passes the
// King and lands on Three. The full foundation would accept the Ace by rank, so that row shows the
// thirteen-card limit on its own.
TEST_F(BuilderDropTest, CalculationCountsUpInStepsOfOneToFour) {
  run(CalculationGame, dropCalculation,
      {
          {"the waste onto any heap", {{1, {{King, Hearts}}}, {2, {{Three, Clubs}}}}, 1, 1, 2, {M}},
          {"heap to heap", {{2, {{Three, Clubs}}}, {3, {Filler, {Five, Hearts}}}}, 3, 1, 2, {}},
          {"step 1", {{6, {{Ace, Spades}}}, {1, {{Two, Diamonds}}}}, 1, 1, 6, {S, M}},
          {"step 3", {{8, {{Three, Spades}}}, {2, {{Six, Hearts}}}}, 2, 1, 8, {S, M}},
          {"the wrong step", {{8, {{Three, Spades}}}, {2, {{Five, Hearts}}}}, 2, 1, 8, {}},
          {"step 4 past the King", {{9, {{Queen, Clubs}}}, {1, {{Three, Hearts}}}}, 1, 1, 9, {S, M}},
          {"a full foundation", {{6, upFrom(Ace, Spades, 13)}, {1, {{Ace, Diamonds}}}}, 1, 1, 6, {}},
          {"onto the waste", {{2, {{Three, Clubs}}}, {1, {{Four, Clubs}}}}, 2, 1, 1, {}},
      });
}

// Pile 3 holds a two-card run; every other tableau pile not given holds a
// card, except those listed as empty.
std::vector<PileCards> clubTable(std::initializer_list<int> emptyTableau, std::vector<PileCards> extra) {
  auto given = [&extra](int i) {
    return std::any_of(extra.begin(), extra.end(), [i](const PileCards& p) { return p.pile == i; });
  };
  // Reserve piles are not filled here; they stay empty unless a case lays cards on them.
  for (int i = 2; i <= 9; ++i)
    if (i != 3 && !given(i) && std::find(emptyTableau.begin(), emptyTableau.end(), i) == emptyTableau.end())
      extra.push_back({i, {{King, Diamonds}}});
  // The loop skips pile 3 because its cards are laid here. The Filler keeps the pile from becoming
  // free when the run is lifted.
  extra.push_back({3, {Filler, {Nine, Hearts}, {Eight, Spades}}});
  return extra;
}

// A run of two needs one free pile, and the route decides which piles count: onto the tableau free
// tableau piles, onto the reserve both sorts, out of the reserve just free reserve piles, so the
// eight empty tableau piles of that row do not help. A run going home is split: the Three, being
// on top, follows the Two, then the Four, which gives two pairs of ScoreUp and MoveCards.
TEST_F(BuilderDropTest, ClubKeepsReserveCardsOffTheTableauAndLimitsRuns) {
  run(ClubGame, dropClub,
      {
          {"one card down in alternate colours", {{2, {{Nine, Hearts}}}, {3, {Filler, {Eight, Spades}}}}, 3, 1, 2, {M}},
          {"the waste onto the tableau", {{2, {{Nine, Hearts}}}, {1, {{Eight, Spades}}}}, 1, 1, 2, {M}},
          {"a reserve card onto the tableau", {{2, {{Nine, Hearts}}}, {10, {Filler, {Eight, Spades}}}}, 10, 1, 2, {}},
          {"a reserve card onto another reserve", {{11, {{Nine, Hearts}}}, {10, {Filler, {Eight, Spades}}}}, 10, 1, 11,
           {M}},
          {"a card home", {{13, {{Ace, Spades}}}, {3, {Filler, {Two, Spades}}}}, 3, 1, 13, {S, M}},
          {"the waste takes nothing", {{1, {{Nine, Hearts}}}, {3, {Filler, {Eight, Spades}}}}, 3, 1, 1, {}},
          {"a run with no free pile", clubTable({}, {{2, {{Ten, Clubs}}}}), 3, 2, 2, {}},
          {"a run with a free tableau pile", clubTable({5}, {{2, {{Ten, Clubs}}}}), 3, 2, 2, {M}},
          {"a free reserve pile does not carry a run on the tableau",
           clubTable({}, {{2, {{Ten, Clubs}}}, {10, {Filler}}}), 3, 2, 2, {}},
          {"onto a reserve pile, free reserve piles count",
           clubTable({}, {{2, {{Ten, Clubs}}}, {10, {{Ten, Clubs}}}, {12, {Filler}}}), 3, 2, 10, {M}},
          {"onto a reserve pile, free tableau piles count too",
           clubTable({5}, {{2, {{Ten, Clubs}}}, {10, {{Ten, Clubs}}}, {11, {Filler}}, {12, {Filler}}}), 3, 2, 10, {M}},
          {"from the reserve only free reserve piles count",
           {{10, {Filler, {Nine, Hearts}, {Eight, Spades}}}, {11, {{Ten, Clubs}}}, {12, {Filler}}}, 10, 2, 11, {}},
          {"a run home goes card by card",
           {{13, {{Ace, Hearts}, {Two, Hearts}}}, {3, {Filler, {Four, Hearts}, {Three, Hearts}}}}, 3, 2, 13,
           {S, M, S, M}},
          {"a face-down top card may be turned", {{2, {{Nine, Hearts, true}}}}, 2, 0, 0, {F}},
      });
}

// Between tableau piles, lifting two of three cards is refused and lifting both of two is allowed,
// yet a top card may leave a larger pile for a foundation. A space takes a Seven from the reserve,
// but from the waste a King and not a Queen. ScoreUp is listed behind MoveCards here, while the
// other games in these tests list it in front.
TEST_F(BuilderDropTest, RenoMovesWholePilesAndStartsFoundationsWithAces) {
  run(RenoGame, dropReno,
      {
          {"a whole pile", {{3, {{Nine, Hearts}}}, {4, {{Eight, Spades}, {Seven, Hearts}}}}, 4, 2, 3, {M}},
          {"part of a pile", {{3, {{Nine, Hearts}}}, {4, {{Five, Diamonds}, {Eight, Spades}, {Seven, Hearts}}}}, 4, 2,
           3, {}},
          {"the waste onto a pile", {{3, {{Nine, Hearts}}}, {1, {{Eight, Spades}}}}, 1, 1, 3, {M}},
          {"no wrap", {{3, {{Ace, Hearts}}}, {1, {{King, Spades}}}}, 1, 1, 3, {}},
          {"the reserve fills a space with any card", {{2, {Filler, {Seven, Hearts}}}}, 2, 1, 3, {M}},
          {"the waste fills a space with a King", {{1, {{King, Hearts}}}}, 1, 1, 3, {M}},
          {"the waste fills no space with a Queen", {{1, {{Queen, Hearts}}}}, 1, 1, 3, {}},
          {"an Ace home, scoring behind the move", {{4, {Filler, {Ace, Spades}}}}, 4, 1, 7, {M, S}},
          {"up in suit", {{7, {{Ace, Spades}}}, {4, {Filler, {Two, Spades}}}}, 4, 1, 7, {M, S}},
          {"a Two onto an empty foundation", {{4, {Filler, {Two, Spades}}}}, 4, 1, 7, {}},
          {"an Ace onto a full foundation", {{7, upFrom(Ace, Spades, 13)}, {4, {Filler, {Ace, Spades}}}}, 4, 1, 7, {}},
          {"onto the reserve", {{2, {{Nine, Hearts}}}, {4, {Filler, {Eight, Spades}}}}, 4, 1, 2, {}},
          {"a reserve card may be turned", {{2, {{Nine, Hearts, true}}}}, 2, 0, 0, {F}},
      });
}

// Foundation n starts from indicator n - 8, so pile 10 looks at pile 2. A started foundation goes
// by its own top card, and those rows lay no indicator. Twelve cards are the limit: on Eight to
// Six a Seven fits by rank but is refused.
TEST_F(BuilderDropTest, InterregnumFoundationsStartAboveTheirIndicators) {
  run(InterregnumGame, dropInterregnum,
      {
          {"one above the indicator", {{1, {{Seven, Clubs}}}, {17, {{Eight, Diamonds}}}}, 17, 1, 9, {S, M}},
          {"two above the indicator", {{1, {{Seven, Clubs}}}, {17, {{Nine, Diamonds}}}}, 17, 1, 9, {}},
          {"an Ace above a King", {{2, {{King, Spades}}}, {17, {{Ace, Hearts}}}}, 17, 1, 10, {S, M}},
          {"up in any suit", {{9, {{Eight, Diamonds}}}, {17, {{Nine, Spades}}}}, 17, 1, 9, {S, M}},
          {"the twelfth card", {{9, upFrom(Eight, Clubs, 11)}, {17, {{Six, Hearts}}}}, 17, 1, 9, {S, M}},
          {"a thirteenth card", {{9, upFrom(Eight, Clubs, 12)}, {17, {{Seven, Hearts}}}}, 17, 1, 9, {}},
          {"onto the tableau", {{18, {{Nine, Spades}}}, {17, {{Eight, Hearts}}}}, 17, 1, 18, {}},
      });
}

TEST_F(BuilderDropTest, AgnesFillsSpacesWithRunsBelowTheBaseRank) {
  // The first foundation's Five sets the base rank, so a space takes a run led by a Four.
  const PileCards base{8, {{Five, Clubs}}};
  // Runs keep to one colour in this layout. The King case sets the base to Two: the Ace is one
  // below it, and the King follows the Ace by wrap.
  run(AgnesIGame, dropAgnes,
      {
          {"down in colour", {base, {1, {{Nine, Hearts}}}, {2, {Filler, {Eight, Diamonds}}}}, 2, 1, 1, {M}},
          {"a same-colour run one below the base into a space",
           {base, {2, {Filler, {Four, Hearts}, {Three, Diamonds}}}}, 2, 2, 1, {M}},
          {"the wrong rank into a space", {base, {2, {Filler, {Six, Hearts}}}}, 2, 1, 1, {}},
          {"a mixed run into a space", {base, {2, {Filler, {Four, Hearts}, {Three, Spades}}}}, 2, 2, 1, {}},
          {"a King on an Ace counts as one lower",
           {{8, {{Two, Clubs}}}, {2, {{Nine, Clubs}, {Ace, Hearts}, {King, Diamonds}}}}, 2, 2, 1, {M}},
          {"the base rank home", {base, {2, {Filler, {Five, Hearts}}}}, 2, 1, 9, {S, M}},
          {"a foundation card back out", {base, {9, {{Five, Hearts}}}, {1, {{Six, Spades}}}}, 9, 1, 1, {}},
      });
  // The same rule function builds in alternating colours for this layout, so the two Four-led runs
  // swap verdicts: a Three of spades now passes and a Three of diamonds fails.
  run(AgnesIIGame, dropAgnes,
      {
          {"an alternating run into a space", {{15, {{Five, Clubs}}}, {9, {Filler, {Four, Hearts}, {Three, Spades}}}},
           9, 2, 8, {M}},
          {"a same-colour run into a space", {{15, {{Five, Clubs}}}, {9, {Filler, {Four, Hearts}, {Three, Diamonds}}}},
           9, 2, 8, {}},
          {"a reserve card into a space", {{15, {{Five, Clubs}}}, {1, {{Four, Hearts}}}}, 1, 1, 8, {M}},
          {"down in alternate colours", {{15, {{Five, Clubs}}}, {8, {{Nine, Hearts}}}, {1, {{Eight, Spades}}}}, 1, 1, 8,
           {M}},
      });
}

TEST_F(BuilderDropTest, MissMilliganOpensTheReserveOnceTheStockIsGone) {
  // Rows without this card play with an empty stock, which opens the reserve. The two-card row is
  // one of them, so its count alone is the reason for refusal.
  const PileCards stock{0, {{King, Clubs}}};
  run(MissMilliganGame, dropMissMilligan,
      {
          {"the reserve while the stock lasts", {stock, {2, {Filler, {Five, Hearts}}}}, 2, 1, 1, {}},
          {"the reserve after it", {{2, {Filler, {Five, Hearts}}}}, 2, 1, 1, {M}},
          {"two cards onto the reserve", {{2, {Filler, {Five, Hearts}, {Four, Spades}}}}, 2, 2, 1, {}},
          {"a run on the tableau", {stock, {2, {{Nine, Spades}}}, {3, {Filler, {Eight, Hearts}, {Seven, Clubs}}}}, 3, 2,
           2, {M}},
          {"a run home", {stock, {10, {{Ace, Hearts}}}, {3, {Filler, {Three, Hearts}, {Two, Hearts}}}}, 3, 2, 10,
           {S, M, S, M}},
          {"the reserve card back", {{1, {{Eight, Hearts}}}, {2, {{Nine, Spades}}}}, 1, 1, 2, {M}},
      });
}

}  // namespace
