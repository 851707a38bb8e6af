/*
 * Clicks the stock of several solitaire games by calling their click rules directly, then compares
 * the returned chain of moves with the piles left behind. A rule has already changed the table
 * when it returns, so the tests save state() before a click and compare afterwards. Chains are
 * linked newest move first, which makes the expected kinds read backwards in time. A null chain
 * means the click was refused. Chains given to expectTableUndoRedo are handed over for good, and
 * the table ends in its moved state, so later clicks can build on it.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/click_table.h"
#include "games/clicks.h"

namespace {

using namespace click_test;

constexpr int AuldLangSyne = 1, Demon = 10, Forty = 12, FortyGrace = 13, Klondike = 20, Scorpion = 34,
              FlipFlop = 37, Sultan = 40;

class ClickStock : public ClickTable {
 protected:
  // Copies the card pointers from bottom to top, so the result still shows the old order after a
  // click has moved the cards.
  std::vector<Card*> cardsOf(int index) { return {pile(index)->cards, pile(index)->cards + pile(index)->count}; }
  // Cards stay distinct up to n = 52: k = 14 gives rank 1 of suit 1, while k = 52 would be rank 0
  // of suit 0 again.
  void layDistinct(int index, int n) {
    for (int k = 0; k < n; ++k) lay(index, {{k % 13, (k / 13) % 4}});
  }
  static std::vector<MoveKind> repeat(std::vector<MoveKind> unit, int times) {
    std::vector<MoveKind> all;
    for (int k = 0; k < times; ++k) all.insert(all.end(), unit.begin(), unit.end());
    return all;
  }
};

TEST_F(ClickStock, KlondikeTurnsThreeCardsInOneChainAndRedealsInStockOrder) {
  select(Klondike);
  table->newDeal();
  ASSERT_EQ(table->turnCount, 3);
  ASSERT_EQ(pile(0)->count, 24);
  const std::vector<Card*> dealt = cardsOf(0);

  const TableState beforeTurn = state();
  ChainPtr turn(clickGeneric(top(0)));
  EXPECT_EQ(kinds(turn.get()), std::vector<MoveKind>(3, MoveCards));
  // Newest first: the head moved the third card, which now shows on the waste.
  EXPECT_EQ(turn->cards[0], dealt[21]);
  EXPECT_EQ(turn->next->next->cards[0], dealt[23]);
  // The turn takes one card at a time off the stock, so the old top card, dealt[23], ends at the
  // bottom of the waste.
  EXPECT_EQ(cardsOf(1), (std::vector<Card*>{dealt[23], dealt[22], dealt[21]}));
  expectTableUndoRedo(std::move(turn), beforeTurn);

  // The chains are held in a vector so that they stay owned until the test ends, although they are
  // not undone.
  std::vector<ChainPtr> turns;
  while (pile(0)->count > 0) turns.emplace_back(clickGeneric(top(0)));
  // The first turn left 21 of the 24 cards, and 21 / 3 gives seven more.
  EXPECT_EQ(turns.size(), 7u);
  ASSERT_EQ(pile(1)->count, 24);

  const TableState beforeRedeal = state();
  ChainPtr redeal(clickGeneric(emptyOf(0)));
  // Read from the oldest end, a card goes back first and the count follows it, 24 times over.
  // Passes therefore rises by one per card here, not by one per redeal.
  EXPECT_EQ(kinds(redeal.get()), repeat({PileCountUp, MoveCards}, 24));
  EXPECT_EQ(cardsOf(0), dealt);
  EXPECT_EQ(pile(0)->passes, 24);
  EXPECT_EQ(pile(1)->count, 0);
  for (const Move* m = redeal.get(); m; m = m->next) {
    // A count step names the stock as its source and has no target; a card step runs from waste to
    // stock.
    EXPECT_EQ(m->source, pile(m->kind == MoveCards ? 1 : 0));
    EXPECT_EQ(m->target, m->kind == MoveCards ? pile(0) : nullptr);
  }
  expectTableUndoRedo(std::move(redeal), beforeRedeal);
}

TEST_F(ClickStock, KlondikeTurnsTheLastTwoCardsAndStops) {
  select(Klondike);
  table->turnCount = 3;
  lay(0, {{Four, Clubs}, {Nine, Hearts}});
  ChainPtr turn(clickGeneric(top(0)));
  EXPECT_EQ(kinds(turn.get()), std::vector<MoveKind>(2, MoveCards));
  EXPECT_EQ(pile(0)->count, 0);
  EXPECT_EQ(pile(1)->count, 2);
}

TEST_F(ClickStock, StocksDealOneCardOntoEachOfTheirPiles) {
  struct Case {
    const char* name;
    int game;
    int stockCards;
    bool clickBottom;  // a fanned stock answers on any of its cards
    std::vector<int> targets;
  };
  const Case cases[] = {
      {"Auld Lang Syne", AuldLangSyne, 6, false, {5, 6, 7, 8}},
      {"Auld Lang Syne, last card", AuldLangSyne, 1, false, {5}},
      {"Scorpion", Scorpion, 3, true, {1, 2, 3}},
      {"Forty Thieves", Forty, 5, false, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old table is destroyed by this assignment, so the global cardTable must be pointed at
    // the new one before a rule runs.
    table = std::make_unique<CardTable>(1, 64);
    cardTable = table.get();
    select(c.game);
    layDistinct(0, c.stockCards);
    const std::vector<Card*> stock = cardsOf(0);
    const TableState before = state();
    Card* clicked = c.clickBottom ? pile(0)->cards[0] : top(0);
    ChainPtr chain(c.game == Scorpion ? clickScorpion(clicked) : clickGeneric(clicked));
    ASSERT_EQ(kinds(chain.get()), std::vector<MoveKind>(c.targets.size(), MoveCards));
    const Move* m = chain.get();
    // The chain starts with the last card dealt, so the targets are walked from the back. The
    // decrement sits in the condition, so k is already a valid index in the body.
    for (size_t k = c.targets.size(); k-- > 0; m = m->next) {
      EXPECT_EQ(m->target, pile(c.targets[k]));
      // The k-th target gets the k-th card from the top. With six cards, stock[5] lands on pile 5
      // and stock[2] on pile 8.
      EXPECT_EQ(top(c.targets[k]), stock[stock.size() - 1 - k]);
    }
    expectTableUndoRedo(std::move(chain), before);
  }
}

TEST_F(ClickStock, FortyThievesWithGraceRedealsOnceThenTurnsOnlyOntoAnEmptyWaste) {
  select(FortyGrace);
  // Laid first, this card is at the bottom of the waste. A redeal moves the waste over from its
  // top, so this card arrives last.
  Card* first = lay(1, {{Two, Clubs}});
  lay(1, {{Seven, Hearts}, {Jack, Spades}});

  const TableState beforeRedeal = state();
  ChainPtr redeal(clickFortyGrace(emptyOf(0)));
  EXPECT_EQ(kinds(redeal.get()), repeat({PileCountUp, MoveCards}, 3));
  EXPECT_EQ(pile(0)->passes, 3);
  EXPECT_EQ(top(0), first);  // the first card turned comes back on top
  expectTableUndoRedo(std::move(redeal), beforeRedeal);

  ChainPtr turn(clickFortyGrace(top(0)));
  EXPECT_EQ(kinds(turn.get()), std::vector<MoveKind>{MoveCards});
  const TableState wasteHoldsCard = state();
  EXPECT_EQ(clickFortyGrace(top(0)), nullptr);
  EXPECT_EQ(state(), wasteHoldsCard);

  // Clears the waste by hand, outside any chain, because the rule refuses to turn while a card
  // lies there.
  pile(2)->push(pile(1)->pop());
  ChainPtr second(clickFortyGrace(top(0)));
  ASSERT_NE(second, nullptr);
  pile(2)->push(pile(1)->pop());
  ChainPtr third(clickFortyGrace(top(0)));
  ASSERT_NE(third, nullptr);
  ASSERT_EQ(pile(0)->count, 0);
  pile(2)->push(pile(1)->pop());
  const TableState stockDone = state();
  EXPECT_EQ(clickFortyGrace(emptyOf(0)), nullptr);
  EXPECT_EQ(state(), stockDone);
}

TEST_F(ClickStock, FortyThievesStockGivesNoCardOnceEmpty) {
  select(Forty);
  EXPECT_EQ(pile(0)->topCard(), nullptr);  // nothing to click, so no redeal
}

TEST_F(ClickStock, DemonRedealsAndTurnsThreeWithoutCounting) {
  select(Demon);
  lay(1, {{Two, Clubs}, {Three, Clubs}, {Four, Clubs}, {Five, Clubs}, {Six, Clubs}});
  const std::vector<Card*> waste = cardsOf(1);
  const TableState before = state();
  ChainPtr chain(clickDemon(emptyOf(0)));
  // Five moves bring the waste back and three turn cards again, all in one chain. The old bottom
  // card waste[0] is then on top of the stock and is turned first, leaving waste[4] and waste[3].
  EXPECT_EQ(kinds(chain.get()), std::vector<MoveKind>(8, MoveCards));
  EXPECT_EQ(cardsOf(1), (std::vector<Card*>{waste[0], waste[1], waste[2]}));
  EXPECT_EQ(cardsOf(0), (std::vector<Card*>{waste[4], waste[3]}));
  EXPECT_EQ(pile(0)->passes, 0);
  expectTableUndoRedo(std::move(chain), before);

  // Three at a time whatever the table's turn count says.
  table->turnCount = 1;
  ChainPtr turn(clickDemon(top(0)));
  EXPECT_EQ(kinds(turn.get()), std::vector<MoveKind>(2, MoveCards));
}

TEST_F(ClickStock, SultanRedealsTwiceAndNoMore) {
  select(Sultan);
  lay(1, {{Two, Clubs}, {Three, Clubs}, {Four, Clubs}});
  for (int redeal = 1; redeal <= 2; ++redeal) {
    SCOPED_TRACE(redeal);
    const TableState before = state();
    ChainPtr chain(clickSultan(emptyOf(0)));
    // Unlike the redeals that count per card, this one counts once, after its last card has moved.
    EXPECT_EQ(kinds(chain.get()), (std::vector<MoveKind>{PileCountUp, MoveCards, MoveCards, MoveCards}));
    EXPECT_EQ(pile(0)->passes, redeal);
    expectTableUndoRedo(std::move(chain), before);
    // Turning the three cards again refills the waste. After the second round it still holds them,
    // so the refusal below comes from the used redeals and not from an empty waste.
    for (int k = 0; k < 3; ++k) {
      ChainPtr turn(clickSultan(top(0)));
      EXPECT_EQ(kinds(turn.get()), std::vector<MoveKind>{MoveCards});
    }
  }
  const TableState spent = state();
  EXPECT_EQ(clickSultan(emptyOf(0)), nullptr);
  EXPECT_EQ(state(), spent);
}

TEST_F(ClickStock, SultanKeepsItsRedealWhenTheWasteIsEmpty) {
  select(Sultan);
  EXPECT_EQ(clickSultan(emptyOf(0)), nullptr);
  EXPECT_EQ(pile(0)->passes, 0);
}

TEST_F(ClickStock, FlipFlopTurnsEveryTopCardFaceDownUnderItsPile) {
  select(FlipFlop);
  Card* a = lay(2, {{Ace, Clubs}});
  Card* b = lay(2, {{Two, Hearts}});
  Card* c = lay(3, {{Three, Spades}});
  Card* d = lay(5, {{Four, Clubs}});
  Card* e = lay(5, {{Five, Clubs}});
  Card* f = lay(5, {{Six, Diamonds}});
  const TableState before = state();
  ChainPtr chain(clickFlipFlop(emptyOf(0)));
  // Read from the oldest end, a card is flipped first and then slid under its own pile. The empty
  // pile 4 adds no steps, and the head belongs to pile 5.
  EXPECT_EQ(kinds(chain.get()),
            (std::vector<MoveKind>{MoveUnder, FlipCard, MoveUnder, FlipCard, MoveUnder, FlipCard}));
  EXPECT_EQ(chain->source, pile(5));
  EXPECT_EQ(chain->target, pile(5));
  EXPECT_EQ(cardsOf(2), (std::vector<Card*>{b, a}));
  EXPECT_EQ(cardsOf(3), (std::vector<Card*>{c}));
  EXPECT_EQ(cardsOf(5), (std::vector<Card*>{f, d, e}));
  EXPECT_TRUE(b->faceDown && c->faceDown && f->faceDown);
  EXPECT_FALSE(a->faceDown || d->faceDown || e->faceDown);
  expectTableUndoRedo(std::move(chain), before);

  // Pile 3 now shows a face-down card: no second turn-under.
  const TableState after = state();
  // Piles 2 and 5 still show face-up cards, so a single face-down top card is enough to refuse the
  // whole click.
  EXPECT_EQ(clickFlipFlop(emptyOf(0)), nullptr);
  EXPECT_EQ(state(), after);
}

}  // namespace
