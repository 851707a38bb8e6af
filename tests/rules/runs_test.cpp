/*
 * Tests the helpers that try a dragged run on a pile and the ones that turn a legal drop into
 * records. runFits lays the cards from the grabbed one upwards, as a column needs;
 * runFitsFoundation starts at the uppermost card. Both are trials, so the snapshots before and
 * after must be equal. splitToFoundation and scoreStep do change the table's score and return a
 * chain, which the test frees.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/rules.h"
#include "rule_table.h"

namespace {

using namespace rule_test;

constexpr int KlondikeGame = 20;
constexpr int Tableau = 2, OtherTableau = 3, Foundation = 9;

class RunsTest : public RuleTable {
 protected:
  void SetUp() override {
    RuleTable::SetUp();
    select(KlondikeGame);
  }
  // What a trial may not change: contents, planned contents, the lifted
  // cards' places and the redraw flags.
  struct Snapshot {
    // Pointers are compared, not ranks, so swapping in an equal card would be noticed too.
    std::vector<Card*> cards;
    int plannedCount;
    int dirty;
    std::vector<int> liftedPiles;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snapshot(const Pile* p, const Move* move) {
    Snapshot s{{p->cards, p->cards + p->count}, p->plannedCount, p->dirty, {}};
    // Packs the pile and the place in it into one number, so pile 2, place 1 becomes 201; the two
    // stay apart while places are below 100.
    for (const Card* c : move->cards) s.liftedPiles.push_back(c->pileIndex * 100 + c->indexInPile);
    return s;
  }
};

TEST_F(RunsTest, DescendingRunGoesHomeFromItsTopEndOnly) {
  lay(Foundation, {{Ace, Hearts}});
  // Cleared after laying, so that a redraw flag left by the setup can't hide one raised by the
  // trial.
  pile(Foundation)->dirty = 0;
  Move* move = drag(Tableau, {{3, Hearts}, {2, Hearts}, {1, Hearts}}, Foundation);  // 2, 3, 4 of hearts
  const Snapshot before = snapshot(pile(Foundation), move);

  // The Two is tried first on the Ace, then the Three and the Four. runFits starts with the Four,
  // which can't go on an Ace.
  EXPECT_TRUE(runFitsFoundation(move, Foundation));
  EXPECT_EQ(snapshot(pile(Foundation), move), before);
  EXPECT_FALSE(runFits(move, Foundation));
  EXPECT_EQ(snapshot(pile(Foundation), move), before);
  freeChain(move);
}

TEST_F(RunsTest, RunFitsLaysFromTheGrabbedCardUp) {
  lay(OtherTableau, {{9, Spades}});
  pile(OtherTableau)->dirty = 0;
  // Ranks count from 0, so this is a red Nine, a black Eight and a red Seven for the black Ten
  // already lying there.
  Move* move = drag(Tableau, {{8, Hearts}, {7, Clubs}, {6, Diamonds}}, OtherTableau);
  const Snapshot before = snapshot(pile(OtherTableau), move);

  EXPECT_TRUE(runFits(move, OtherTableau));
  EXPECT_EQ(snapshot(pile(OtherTableau), move), before);
  EXPECT_FALSE(runFitsFoundation(move, OtherTableau));
  EXPECT_EQ(snapshot(pile(OtherTableau), move), before);
  freeChain(move);
}

TEST_F(RunsTest, EveryLiftedCardMustBeFaceUp) {
  struct Case {
    const char* what;
    std::vector<bool> faceDown;  // bottom first: grabbed card, middle, uppermost
    bool fits;
  };
  // By rank, suit and colour the runs fit in all four cases, so the verdict depends on the
  // face-down marks alone.
  const Case cases[] = {
      {"all face up", {false, false, false}, true},
      {"grabbed card face down", {true, false, false}, false},
      {"middle card face down", {false, true, false}, false},
      {"uppermost card face down", {false, false, true}, false},
  };
  lay(OtherTableau, {{9, Spades}});
  for (const Case& c : cases) {
    Move* move = drag(Tableau, {{8, Hearts, c.faceDown[0]}, {7, Clubs, c.faceDown[1]}, {6, Diamonds, c.faceDown[2]}},
                      OtherTableau);
    EXPECT_EQ(runFits(move, OtherTableau), c.fits) << c.what;
    freeChain(move);
  }
  for (const Case& c : cases) {
    lay(Foundation, {{Ace, Hearts}});
    Move* move = drag(Tableau, {{3, Hearts, c.faceDown[0]}, {2, Hearts, c.faceDown[1]}, {1, Hearts, c.faceDown[2]}},
                      Foundation);
    EXPECT_EQ(runFitsFoundation(move, Foundation), c.fits) << c.what;
    freeChain(move);
    pile(Foundation)->pop();
  }
}

TEST_F(RunsTest, ProvisionalCardsCountTowardsTheCapacity) {
  // Eleven cards, Ace to Jack. Queen and King bring the count to thirteen; the Ace in the second
  // drag would be the fourteenth, which shows only if the cards laid during the trial are counted.
  lay(Foundation, {{Ace, Hearts}, {1, Hearts}, {2, Hearts}, {3, Hearts}, {4, Hearts}, {5, Hearts}, {6, Hearts},
                   {7, Hearts}, {8, Hearts}, {9, Hearts}, {Jack, Hearts}});
  Move* queenAndKing = drag(Tableau, {{King, Hearts}, {Queen, Hearts}}, Foundation);
  EXPECT_TRUE(runFitsFoundation(queenAndKing, Foundation));
  freeChain(queenAndKing);

  Move* throughTheWrap = drag(Tableau, {{Ace, Hearts}, {King, Hearts}, {Queen, Hearts}}, Foundation);
  EXPECT_FALSE(runFitsFoundation(throughTheWrap, Foundation)) << "a 14th card on a foundation capped at 13";
  freeChain(throughTheWrap);
}

TEST_F(RunsTest, SplitGivesOneScoredRecordPerCardUppermostFirst) {
  lay(Foundation, {{Ace, Hearts}});
  Move* move = drag(Tableau, {{3, Hearts}, {2, Hearts}, {1, Hearts}}, Foundation);
  // A move lists its cards from the uppermost down, the reverse of the order given to drag. They
  // are saved here because the split frees the move.
  Card* uppermost = move->cards[0];
  Card* middle = move->cards[1];
  Card* grabbed = move->cards[2];
  table->score = 5;

  Move* chain = splitToFoundation(move);  // frees move

  // One point per card: 5 plus 3. The score is raised by the split itself, not when the records
  // are carried out.
  EXPECT_EQ(table->score, 8);
  ASSERT_EQ(chainLength(chain), 6);
  const Card* expected[] = {uppermost, middle, grabbed};
  const Move* step = chain;
  // Walks the six records in pairs: a ScoreUp without cards or piles, then the move of one card.
  for (const Card* c : expected) {
    EXPECT_EQ(step->kind, ScoreUp);
    EXPECT_EQ(step->count, 0);
    EXPECT_EQ(step->source, nullptr);
    EXPECT_EQ(step->target, nullptr);
    step = step->next;
    EXPECT_EQ(step->kind, MoveCards);
    ASSERT_EQ(step->count, 1);
    EXPECT_EQ(step->cards[0], c);
    EXPECT_EQ(step->source, pile(Tableau));
    EXPECT_EQ(step->target, pile(Foundation));
    step = step->next;
  }

  // Carried out from the head, as the table does after a drop, the run
  // builds the foundation up in order.
  for (const Move* s = chain; s; s = s->next)
    if (s->kind == MoveCards) s->target->pushArray(s->cards.data(), s->count);
  ASSERT_EQ(pile(Foundation)->count, 4);
  // With ranks from 0, place i must hold rank i. Records in the wrong order would leave the Four
  // right on top of the Ace.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pile(Foundation)->cards[i]->rank, i);
  freeChain(chain);
}

TEST_F(RunsTest, ScoreStepRaisesTheScoreAndLeadsTheChain) {
  Move* move = newMove(MoveCards, pile(Tableau), pile(Foundation), 0);
  table->score = 2;
  Move* chain = scoreStep(move);
  EXPECT_EQ(table->score, 3);
  EXPECT_EQ(chain->kind, ScoreUp);
  EXPECT_EQ(chain->next, move);
  freeChain(chain);
}

TEST_F(RunsTest, EmptyRunFitsNowhere) {
  Move* move = newMove(MoveCards, pile(Tableau), pile(OtherTableau), 0);
  EXPECT_FALSE(runFits(move, OtherTableau));
  EXPECT_FALSE(runFitsFoundation(move, Foundation));
  freeChain(move);
}

}  // namespace
