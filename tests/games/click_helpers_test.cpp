/*
 * Small card layouts are put on a live table, one helper from click_helpers.h is called with a
 * card or with pile indexes, and the result is checked. A successful helper has already moved the
 * card by the time it returns, so the checks look at the returned step and at the table. A refusal
 * is a null result, and several tests also compare full table states to show that nothing moved.
 * The table-driven tests build a new table per case, and cardTable must point at it before a game
 * is selected and cards are laid.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/click_helpers.h"
#include "games/click_table.h"

namespace {

using namespace click_test;

constexpr int MrsMop = 33, Forty = 12, Indian = 14, CurdsAndWhey = 31;

// An empty card list is meaningful: the named pile gets nothing and stays empty.
struct Laid {
  int pile;
  std::vector<CardSpec> cards;  // bottom first
};

class ClickHelpers : public ClickTable {
 protected:
  // Cards are pushed on top of whatever a pile already holds, so the last card listed for a pile
  // ends up as its top.
  void layAll(const std::vector<Laid>& laid) {
    for (const Laid& l : laid)
      for (const CardSpec& want : l.cards) pile(l.pile)->push(card(want));
  }
  // Checks a complete one-step result. The null next pointer shows that no score, flip or refill
  // step was chained on, and the last check shows that the card really lies on the target.
  // ASSERT_NE leaves just this function on a null move, which protects the dereferences below it
  // but lets the calling test go on.
  void expectSent(Move* move, Card* moved, int source, int target) {
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->kind, MoveCards);
    EXPECT_EQ(move->count, 1);
    EXPECT_EQ(move->cards[0], moved);
    EXPECT_EQ(move->source, pile(source));
    EXPECT_EQ(move->target, pile(target));
    EXPECT_EQ(move->next, nullptr);
    EXPECT_EQ(top(target), moved);
  }
};

// Mrs. Mop's tableau (0..12) takes any suit one lower and any card when empty,
// so one word shows all three grades. The card to send lies alone on pile 12.
struct SendBestCase {
  const char* name;
  std::vector<Laid> laid;
  std::vector<int> busy;
  int expected;  // -1: nothing fits
};

// The five of hearts starts on pile 12, inside the searched range 0..12, so its own pile must
// never be chosen. In the first case pile 0 is empty, pile 1 shows a six of clubs and pile 2 a six
// of hearts; the own-suit six wins although both others come earlier.
TEST_F(ClickHelpers, SendBestPrefersOwnSuitThenFittingCardThenEmptyLowestIndexFirst) {
  const CardSpec nine{Nine, Clubs};
  // A nine does not take a five, so these twelve piles are closed until a case changes one. Each
  // entry must stand at the index of its own pile, because the lambda below replaces entries by
  // pile number.
  const std::vector<Laid> blocked = {{0, {nine}}, {1, {nine}}, {2, {nine}}, {3, {nine}}, {4, {nine}}, {5, {nine}},
                                     {6, {nine}}, {7, {nine}}, {8, {nine}}, {9, {nine}}, {10, {nine}}, {11, {nine}}};
  auto with = [&](std::vector<Laid> changes) {
    std::vector<Laid> laid = blocked;
    for (const Laid& c : changes) laid[static_cast<size_t>(c.pile)] = c;
    return laid;
  };
  const SendBestCase cases[] = {
      {"own suit beats other suit and empty", with({{0, {}}, {1, {{Six, Clubs}}}, {2, {{Six, Hearts}}}}), {}, 2},
      {"own suit at a higher index still wins", with({{1, {{Six, Spades}}}, {9, {{Six, Hearts}}}}), {}, 9},
      {"fitting card beats empty pile", with({{0, {}}, {3, {{Six, Spades}}}}), {}, 3},
      {"equal grades: lowest index", with({{4, {{Six, Clubs}}}, {7, {{Six, Diamonds}}}}), {}, 4},
      {"empty piles only: lowest index", with({{5, {}}, {8, {}}}), {}, 5},
      {"busy pile is passed over", with({{2, {{Six, Hearts}}}, {3, {{Six, Clubs}}}}), {2}, 3},
      {"nothing fits", blocked, {}, -1},
      {"the card's own pile busy", with({{2, {{Six, Hearts}}}}), {12}, -1},
  };
  for (const SendBestCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own table, since a successful send leaves the five on another pile. The
    // global pointer is switched before select so that setup and helper work on the new table.
    table = std::make_unique<CardTable>(1, 64);
    cardTable = table.get();
    select(MrsMop);
    layAll(c.laid);
    Card* five = lay(12, {{Five, Hearts}});
    for (int b : c.busy) pile(b)->busy = 1;
    // Taken after the busy marks are set, so that a refusal is compared with the position the
    // helper actually saw.
    const TableState before = state();
    ChainPtr move(sendBest(five, 0, 12));
    if (c.expected == -1) {
      EXPECT_EQ(move, nullptr);
      EXPECT_EQ(state(), before);
    } else {
      expectSent(move.get(), five, 12, c.expected);
    }
  }
}

// The grades rank the targets: 3 for a fitting card of the same suit, 2 for a fitting card of
// another suit, 1 for an empty pile, 0 for no fit. The seven on pile 3 shares the suit but is two
// ranks higher, so it gets 0.
TEST_F(ClickHelpers, FitGradeFollowsAcceptance) {
  select(MrsMop);
  Card* five = lay(12, {{Five, Hearts}});
  lay(1, {{Six, Hearts}});
  lay(2, {{Six, Clubs}});
  lay(3, {{Seven, Hearts}});
  EXPECT_EQ(fitGrade(five, 0), 1);
  EXPECT_EQ(fitGrade(five, 1), 3);
  EXPECT_EQ(fitGrade(five, 2), 2);
  EXPECT_EQ(fitGrade(five, 3), 0);
  EXPECT_EQ(fitGrade(five, 13), 0);  // the discard pile takes no drops
}

// Indian Solvane's foundations 12..19: piles i and i + 4 hold the same suit.
struct PlaceBaseCase {
  const char* name;
  std::vector<Laid> laid;
  std::vector<int> busy;
  // Distance between two piles that should share a suit; with 0 no partner is looked for.
  int pairOffset;
  int suit;
  int expected;
};

// The partner is searched in both directions: an Ace on 12 leads to 12 + 4 = 16, and a pile
// started on 18 leads back to 18 - 4 = 14. Without a usable partner a heart goes to 14 and a spade
// to 15, and if that slot is taken or busy the lowest free pile from 12 up is used.
TEST_F(ClickHelpers, PlaceBaseKeepsPairsTogetherThenSuitSlotThenFirstFree) {
  const PlaceBaseCase cases[] = {
      {"second Ace beside its pair even with its suit slot free", {{12, {{Ace, Hearts}}}}, {}, 4, Hearts, 16},
      {"pair found from the upper pile", {{18, {{Ace, Diamonds}, {Two, Diamonds}}}}, {}, 4, Diamonds, 14},
      {"pair found from the lower pile", {{15, {{Ace, Clubs}}}}, {}, 4, Clubs, 19},
      {"no pair: the suit's slot", {{12, {{Ace, Clubs}}}}, {}, 4, Spades, 15},
      {"suit slot taken: first free pile", {{14, {{Ace, Clubs}}}, {12, {{Ace, Spades}}}}, {}, 4, Hearts, 13},
      {"busy partner: no pairing", {{12, {{Ace, Hearts}}}}, {16}, 4, Hearts, 14},
      {"offset 0 never pairs", {{12, {{Ace, Hearts}}}}, {}, 0, Hearts, 14},
      {"busy suit slot is not free", {}, {14}, 0, Hearts, 12},
      {"no free foundation",
       {{12, {{Ace, Clubs}}}, {13, {{Ace, Clubs}}}, {14, {{Ace, Clubs}}}, {15, {{Ace, Clubs}}},
        {16, {{Ace, Clubs}}}, {17, {{Ace, Clubs}}}, {18, {{Ace, Clubs}}}, {19, {{Ace, Clubs}}}},
       {}, 4, Hearts, -1},
  };
  for (const PlaceBaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    table = std::make_unique<CardTable>(2, 64);
    cardTable = table.get();
    select(Indian);
    layAll(c.laid);
    Card* ace = lay(1, {{Ace, c.suit}});
    for (int b : c.busy) pile(b)->busy = 1;
    const TableState before = state();
    ChainPtr move(placeBase(ace, 12, 19, c.pairOffset));
    if (c.expected == -1) {
      EXPECT_EQ(move, nullptr);
      EXPECT_EQ(state(), before);
    } else {
      expectSent(move.get(), ace, 1, c.expected);
    }
  }
}

// The foundations are all empty here, so each refusal can come only from the source pile. The
// final count shows that the covered Ace and the King above it both stayed.
TEST_F(ClickHelpers, PlaceBaseRefusesABusyOrCoveredCard) {
  select(Forty);
  Card* ace = lay(1, {{Ace, Hearts}});
  pile(1)->busy = 1;
  EXPECT_EQ(placeBase(ace, 12, 19, 0), nullptr);
  pile(1)->busy = 0;
  lay(1, {{King, Clubs}});
  EXPECT_EQ(placeBase(ace, 12, 19, 0), nullptr);
  EXPECT_EQ(pile(1)->count, 2);
}

// A six of hearts on the waste looks for a face-up seven of another suit.
struct SendIndianCase {
  const char* name;
  std::vector<Laid> laid;
  int source;
  int expected;
};

// The Two under most sevens keeps the target from being a lone card, so that such a case tests
// suit, face or rank by itself. With a stock card on pile 0, a lone seven on pile 3 is refused;
// with the stock empty the same seven is accepted.
TEST_F(ClickHelpers, SendIndianSparesPilesTheStockWouldRefill) {
  const CardSpec stockCard{King, Spades};
  const SendIndianCase cases[] = {
      {"first fitting pile", {{0, {stockCard}}, {3, {{Two, Clubs}, {Seven, Clubs}}}, {5, {{Two, Clubs}, {Seven, Spades}}}},
       1, 3},
      {"same suit skipped", {{0, {stockCard}}, {3, {{Two, Clubs}, {Seven, Hearts}}}, {4, {{Two, Clubs}, {Seven, Spades}}}},
       1, 4},
      {"face-down top skipped",
       {{0, {stockCard}}, {3, {{Two, Clubs}, {Seven, Clubs, true}}}, {4, {{Two, Clubs}, {Seven, Spades}}}}, 1, 4},
      {"rank must be one higher", {{0, {stockCard}}, {3, {{Two, Clubs}, {Eight, Clubs}}}}, 1, -1},
      {"lone card skipped while the stock holds cards", {{0, {stockCard}}, {3, {{Seven, Clubs}}}}, 1, -1},
      {"lone card taken once the stock is empty", {{3, {{Seven, Clubs}}}}, 1, 3},
      {"a lone tableau card stays while the stock holds cards",
       {{0, {stockCard}}, {4, {{Two, Clubs}, {Seven, Spades}}}}, 2, -1},
      {"a lone tableau card moves once the stock is empty", {{4, {{Two, Clubs}, {Seven, Spades}}}}, 2, 4},
  };
  for (const SendIndianCase& c : cases) {
    SCOPED_TRACE(c.name);
    table = std::make_unique<CardTable>(2, 64);
    cardTable = table.get();
    select(Indian);
    layAll(c.laid);
    // Source 1 is the waste and source 2 a tableau pile where the six lies alone, which brings in
    // the rule about emptying a pile.
    Card* six = lay(c.source, {{Six, Hearts}});
    const TableState before = state();
    ChainPtr move(sendIndian(six, 2, 11));
    if (c.expected == -1) {
      EXPECT_EQ(move, nullptr);
      EXPECT_EQ(state(), before);
    } else {
      expectSent(move.get(), six, c.source, c.expected);
    }
  }
}

// The card's own pile shows a card of its rank too; it must never count as the target.
TEST_F(ClickHelpers, SendSameRankLooksPastTheCardsOwnPile) {
  select(CurdsAndWhey);
  lay(0, {{Three, Clubs}});
  // This seven has the right rank and a lower index than pile 8, but it lies face down and has to
  // be passed over.
  lay(2, {{Nine, Spades}, {Seven, Clubs, true}});
  Card* seven = lay(5, {{Two, Clubs}, {Seven, Hearts}});
  lay(8, {{Queen, Spades}, {Seven, Diamonds}});
  ChainPtr move(sendSameRank(seven, 0, 12));
  expectSent(move.get(), seven, 5, 8);
}

// Each obstacle is set up alone and cleared before the next: empty source, busy target, busy
// source. The last call has the same piles with no obstacle left and succeeds, so the refusals did
// not come from the card itself.
TEST_F(ClickHelpers, MoveTopRefusesBusyOrEmptyPiles) {
  select(Forty);
  EXPECT_EQ(moveTop(0, 1), nullptr);
  Card* c = lay(0, {{Four, Clubs}});
  pile(1)->busy = 1;
  EXPECT_EQ(moveTop(0, 1), nullptr);
  pile(1)->busy = 0;
  pile(0)->busy = 1;
  EXPECT_EQ(moveTop(0, 1), nullptr);
  pile(0)->busy = 0;
  ChainPtr move(moveTop(0, 1));
  expectSent(move.get(), c, 0, 1);
  EXPECT_EQ(pile(0)->count, 0);
}

}  // namespace
