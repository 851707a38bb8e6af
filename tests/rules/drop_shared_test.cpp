/*
 * Drives four drop rules directly on hand-laid tables. A test lays the piles it needs, builds a
 * drag and passes it to the rule, which returns null for a refusal or a chain of records for an
 * accepted drop. A tableau drop gives one record, a foundation drop a ScoreUp and a MoveCards for
 * each card. The rule raises the score at once but moves no cards, so a test that checks the piles
 * afterwards carries the chain out itself. Numeric ranks count on from the Ace: 1 follows it, and
 * 9 comes just before the Jack.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/history.h"
#include "rules/rules.h"
#include "rule_table.h"

namespace {

using namespace rule_test;

// These numbers go to select. The tests name piles by literal index, so the ranges noted beside
// the games must agree with each game's layout.
constexpr int AuldLangSyneGame = 1;
constexpr int BakersDozenGame = 3;    // tableau 0..12, foundations 13..16
constexpr int CornersGame = 9;        // tableau 2..6, foundations 7..10
constexpr int FortyThievesGame = 12;  // tableau 2..11, foundations 12..19
constexpr int KlondikeGame = 20;      // tableau 2..8, foundations 9..12
constexpr int ShamrocksGame = 30;     // tableau 0..17, foundations 18..21

using DropFn = Move* (*)(Move*);

class DropSharedTest : public RuleTable {
 protected:
  // Offers a drag and checks the refusal changed nothing; an accepted chain
  // is freed and its length returned, a refusal gives 0.
  int tryDrop(DropFn rule, Move* move) {
    const int score = table->score;
    Pile* target = move->target;
    const int targetCount = target->count;
    Move* chain = rule(move);
    // A refused move still belongs to the caller and is freed here. An accepted one has passed
    // into the chain or been disposed of by the rule, so only the chain may be freed then.
    if (!chain) {
      EXPECT_EQ(table->score, score);
      EXPECT_EQ(target->count, targetCount);
      freeChain(move);
      return 0;
    }
    const int length = chainLength(chain);
    freeChain(chain);
    return length;
  }
};

// One rule with a game to run it in. Drags come from otherTableau and aim at tableau or
// foundation, so source and target always differ.
struct VariantCase {
  const char* what;
  int game;
  DropFn rule;
  int tableau, otherTableau, foundation;
  int suitOnSpades;  // a suit the tableau builds on a spade
};

const VariantCase variants[] = {
    {"dropGeneric (Baker's Dozen)", BakersDozenGame, dropGeneric, 0, 1, 13, Clubs},
    {"dropKlondike (Klondike)", KlondikeGame, dropKlondike, 2, 3, 9, Hearts},
    {"dropCorners (Corners)", CornersGame, dropCorners, 2, 3, 8, Diamonds},
    {"dropFreeSpace (Forty Thieves)", FortyThievesGame, dropFreeSpace, 2, 3, 12, Spades},
};

TEST_F(DropSharedTest, BusyTargetIsRefusedOutright) {
  for (const VariantCase& v : variants) {
    select(v.game);
    // A card the variant's tableau takes, and the next card for a foundation.
    lay(v.tableau, {{5, Spades}});
    lay(v.foundation, {{Ace, Hearts}});
    // Corners reads the base rank for its empty foundations from pile 7, so an Ace there is what
    // makes the Ace of Diamonds below a fitting card.
    if (v.game == CornersGame) lay(7, {{Ace, Clubs}});
    struct Target {
      int pile;
      CardSpec card;
    };
    const Target targets[] = {{v.tableau, {4, v.suitOnSpades}}, {v.foundation, {1, Hearts}}};
    for (const Target& t : targets) {
      Move* move = drag(v.otherTableau, {t.card}, t.pile);
      // The idle offer proves the drop legal, so the busy flag alone explains the refusal that
      // follows. tryDrop frees the move it is given, hence a new drag for the second offer.
      EXPECT_GT(tryDrop(v.rule, move), 0) << v.what << " onto " << t.pile << " when idle";
      pile(t.pile)->busy = 1;
      move = drag(v.otherTableau, {t.card}, t.pile);
      EXPECT_EQ(tryDrop(v.rule, move), 0) << v.what << " onto " << t.pile << " when busy";
      pile(t.pile)->busy = 0;
    }
    if (v.game == CornersGame) {
      // The base-rank rule for empty foundations does not pass the building test.
      pile(v.foundation)->pop();
      pile(v.foundation)->busy = 1;
      EXPECT_EQ(tryDrop(v.rule, drag(v.otherTableau, {{Ace, Diamonds}}, v.foundation)), 0) << v.what;
      pile(v.foundation)->busy = 0;
    }
  }
}

TEST_F(DropSharedTest, OnlyTheTopCardMayBeTurnedOver) {
  for (const VariantCase& v : variants) {
    select(v.game);
    lay(v.tableau, {{4, Clubs, true}, {9, Diamonds, true}});
    Card* lower = pile(v.tableau)->cards[0];
    Card* top = pile(v.tableau)->cards[1];
    const int score = table->score;

    Move* request = turnOverRequest(v.tableau, top);
    // The granted chain is the request itself, not a copy, so freeing the request frees the chain.
    // The refused request further down stays with the test and is freed the same way.
    EXPECT_EQ(v.rule(request), request) << v.what;
    freeChain(request);

    request = turnOverRequest(v.tableau, lower);
    EXPECT_EQ(v.rule(request), nullptr) << v.what;
    freeChain(request);

    EXPECT_EQ(table->score, score) << v.what;
    EXPECT_EQ(top->faceDown, 1) << v.what << ": the table turns the card, not the rule";
  }
}

TEST_F(DropSharedTest, GenericTakesSingleCardsAndScoresFoundationDrops) {
  select(BakersDozenGame);
  lay(0, {{6, Spades}});
  lay(13, {{Ace, Hearts}});
  // The 5 and 4 run down properly from the 6, so it is the number of cards that gets them refused.
  // The 5 alone is taken next.
  EXPECT_EQ(tryDrop(dropGeneric, drag(1, {{5, Hearts}, {4, Clubs}}, 0)), 0) << "two cards";
  EXPECT_EQ(tryDrop(dropGeneric, drag(1, {{5, Hearts}}, 0)), 1);
  EXPECT_EQ(table->score, 0);

  Move* move = drag(1, {{1, Hearts}}, 13);
  Move* chain = dropGeneric(move);
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(table->score, 1);
  EXPECT_EQ(chain->kind, ScoreUp);
  // The drag itself becomes the second record, behind the ScoreUp. Freeing the chain therefore
  // frees the move too.
  EXPECT_EQ(chain->next, move);
  EXPECT_EQ(move->next, nullptr);
  freeChain(chain);

  EXPECT_EQ(tryDrop(dropGeneric, drag(1, {{Ace, Clubs}}, 0)), 0) << "wrong rank";
  EXPECT_EQ(tryDrop(dropGeneric, drag(1, {{Ace, Clubs}}, 2)), 0) << "empty tableau takes nothing";
}

TEST_F(DropSharedTest, GenericAuldLangSyneTableauTakesNothing) {
  select(AuldLangSyneGame);
  EXPECT_EQ(tryDrop(dropGeneric, drag(5, {{King, Clubs}}, 6)), 0);
  EXPECT_EQ(tryDrop(dropGeneric, drag(5, {{Ace, Clubs}}, 1)), 2);
}

TEST_F(DropSharedTest, KlondikeKingOnEmptyTableauAndNoSecondAce) {
  select(KlondikeGame);
  // A run bound for the tableau stays in one record however many cards it has, so two cards give
  // length 1.
  EXPECT_EQ(tryDrop(dropKlondike, drag(4, {{King, Hearts}, {Queen, Spades}}, 3)), 1) << "King-led run onto empty";
  EXPECT_EQ(tryDrop(dropKlondike, drag(4, {{Queen, Hearts}}, 5)), 0) << "Queen onto empty";

  lay(9, {{Ace, Hearts}, {1, Hearts}, {2, Hearts}, {3, Hearts}, {4, Hearts}, {5, Hearts}, {6, Hearts}, {7, Hearts},
          {8, Hearts}, {9, Hearts}, {Jack, Hearts}, {Queen, Hearts}, {King, Hearts}});
  EXPECT_EQ(tryDrop(dropKlondike, drag(4, {{Ace, Hearts}}, 9)), 0) << "second Ace on a full foundation";
  // With room for a fourteenth card the same Ace is taken after the King. The rank test thus
  // wraps, and the pile's capacity is what keeps a full foundation closed.
  pile(9)->capacity = 14;
  EXPECT_EQ(tryDrop(dropKlondike, drag(4, {{Ace, Hearts}}, 9)), 2) << "only the cap keeps it out";
}

TEST_F(DropSharedTest, KlondikeRunHomeIsSplitAndScoredPerCard) {
  select(KlondikeGame);
  lay(9, {{Ace, Hearts}});
  Move* move = drag(2, {{3, Hearts}, {2, Hearts}, {1, Hearts}}, 9);
  // The top card of a drag is cards[0], here rank 1, the one that must land on the Ace first. The
  // pointers are copied now because the rule disposes of the move.
  const Card* expected[] = {move->cards[0], move->cards[1], move->cards[2]};
  Move* chain = dropKlondike(move);  // disposes of move
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(table->score, 3);
  std::vector<MoveKind> kinds;
  std::vector<const Card*> moved;
  for (const Move* s = chain; s; s = s->next) {
    kinds.push_back(s->kind);
    if (s->kind == MoveCards) moved.push_back(s->cards[0]);
  }
  EXPECT_EQ(kinds, (std::vector<MoveKind>{ScoreUp, MoveCards, ScoreUp, MoveCards, ScoreUp, MoveCards}));
  EXPECT_EQ(moved, (std::vector<const Card*>{expected[0], expected[1], expected[2]}));
  freeChain(chain);
}

TEST_F(DropSharedTest, SplitRunUndoesAndRedoesInOrder) {
  select(KlondikeGame);
  lay(2, {{King, Clubs}});
  lay(9, {{Ace, Hearts}});
  Move* move = drag(2, {{3, Hearts}, {2, Hearts}, {1, Hearts}}, 9);
  Move* chain = dropKlondike(move);
  ASSERT_NE(chain, nullptr);
  // Carried out as the table does after a drop: from the head.
  for (Move* s = chain; s; s = s->next)
    if (s->kind == MoveCards) s->target->pushArray(s->cards.data(), s->count);
  // The loop above skips ScoreUp records because the rule has already raised the score to 3. Once
  // pushed, the chain is no longer freed by the test, as undo and redo still need it.
  ASSERT_TRUE(table->history->push(chain));
  auto ranks = [&](int index) {
    std::vector<int> r;
    for (int i = 0; i < pile(index)->count; ++i) r.push_back(pile(index)->cards[i]->rank);
    return r;
  };
  EXPECT_EQ(ranks(9), (std::vector<int>{Ace, 1, 2, 3}));
  EXPECT_EQ(table->score, 3);

  table->undo();
  // Undo has to work from the tail: 3 goes back first, then 2, then 1. Starting at the head would
  // leave King, 1, 2, 3.
  EXPECT_EQ(ranks(2), (std::vector<int>{King, 3, 2, 1}));
  EXPECT_EQ(ranks(9), (std::vector<int>{Ace}));
  EXPECT_EQ(table->score, 0);

  table->redo();
  EXPECT_EQ(ranks(2), (std::vector<int>{King}));
  EXPECT_EQ(ranks(9), (std::vector<int>{Ace, 1, 2, 3}));
  EXPECT_EQ(table->score, 3);
}

TEST_F(DropSharedTest, CornersEmptyFoundationTakesTheBaseRank) {
  struct Case {
    const char* what;
    std::vector<CardSpec> firstFoundation;
    std::vector<CardSpec> dragged;  // bottom first
    bool accepted;
  };
  // The base rank is that of the bottom card on pile 7, not its top: with 5 and 6 there, a 5 is
  // still what an empty foundation takes.
  const Case cases[] = {
      {"base rank", {{5, Clubs}}, {{5, Diamonds}}, true},
      {"base rank, first foundation built on", {{5, Clubs}, {6, Clubs}}, {{5, Hearts}}, true},
      {"another rank", {{5, Clubs}}, {{6, Diamonds}}, false},
      {"an Ace", {{5, Clubs}}, {{Ace, Diamonds}}, false},
      {"first foundation empty", {}, {{5, Diamonds}}, false},
      {"two cards", {{5, Clubs}}, {{6, Diamonds}, {5, Diamonds}}, false},
  };
  for (const Case& c : cases) {
    select(CornersGame);
    for (const CardSpec& want : c.firstFoundation) pile(7)->push(card(want));
    table->score = 0;
    Move* move = newMove(MoveCards, pile(2), pile(9), static_cast<int>(c.dragged.size()));
    // Filled backwards so that cards[0] is the top card. For 6 then 5, the 6 goes to cards[1] and
    // the 5 to cards[0], so the base rank would land first and the drop is refused all the same
    // for having two cards.
    for (size_t k = 0; k < c.dragged.size(); ++k) move->cards[c.dragged.size() - 1 - k] = card(c.dragged[k]);
    EXPECT_EQ(tryDrop(dropCorners, move), c.accepted ? 2 : 0) << c.what;
    EXPECT_EQ(table->score, c.accepted ? 1 : 0) << c.what;
  }
}

TEST_F(DropSharedTest, CornersFoundationsWrapFromKingToAce) {
  select(CornersGame);
  lay(7, {{5, Clubs}, {6, Clubs}, {7, Clubs}, {8, Clubs}, {9, Clubs}, {Jack, Clubs}, {Queen, Clubs}, {King, Clubs}});
  // The Ace lies on top of the drag, so it goes onto the King first and rank 1 follows it. Two
  // cards at two records each make 4.
  EXPECT_EQ(tryDrop(dropCorners, drag(2, {{1, Clubs}, {Ace, Clubs}}, 7)), 4);
}

TEST_F(DropSharedTest, ShamrocksPileOfThreeTakesNoMore) {
  select(ShamrocksGame);
  for (int i = 0; i <= 17; ++i) pile(i)->capacity = 3;  // as the deal sets it
  lay(0, {{2, Clubs}, {3, Diamonds}});
  EXPECT_EQ(tryDrop(dropGeneric, drag(1, {{4, Spades}}, 0)), 1) << "third card";
  // tryDrop only offers the card and never lands it, so the third card is pushed by hand to fill
  // the pile. Both the 5 and the 3 are one rank away from this 4, which leaves the capacity of 3
  // as the reason they are refused.
  pile(0)->push(card({4, Spades}));
  EXPECT_EQ(tryDrop(dropGeneric, drag(1, {{5, Hearts}}, 0)), 0) << "fourth card, building up";
  EXPECT_EQ(tryDrop(dropGeneric, drag(1, {{3, Hearts}}, 0)), 0) << "fourth card, building down";
  EXPECT_EQ(tryDrop(dropGeneric, drag(1, {{King, Hearts}}, 2)), 1) << "a King on an empty pile";
}

TEST_F(DropSharedTest, FortyThievesRunLengthFollowsFreeSpaces) {
  struct Case {
    int runLength;
    bool accepted;
  };
  // With piles 2 and 3 as the only empty tableau piles, the limit falls between two and three
  // cards: 8, 7 is taken and 8, 7, 6 is not.
  const Case cases[] = {{1, true}, {2, true}, {3, false}};
  for (const Case& c : cases) {
    select(FortyThievesGame);
    // Tableau 2 is the source and ends up empty; tableau 3 is empty too.
    for (int i = 4; i <= 11; ++i) lay(i, {{King, Clubs}});
    lay(11, {{9, Spades}});
    std::vector<CardSpec> run;
    for (int k = 0; k < c.runLength; ++k) run.push_back({8 - k, Spades});
    for (const CardSpec& want : run) pile(2)->push(card(want));
    Move* move = lift(2, c.runLength, 11);
    // The run fits by suit and rank at every length tried, so a refusal can only be about how many
    // cards are moved.
    EXPECT_TRUE(runFits(move, 11)) << c.runLength;
    EXPECT_EQ(tryDrop(dropFreeSpace, move), c.accepted ? 1 : 0) << c.runLength;
  }
}

TEST_F(DropSharedTest, FreeSpaceRunHomeIsSplit) {
  select(FortyThievesGame);
  lay(12, {{Ace, Spades}});
  // Four cards going home give four pairs of records, 8 in all, and one point each.
  EXPECT_EQ(tryDrop(dropFreeSpace, drag(2, {{4, Spades}, {3, Spades}, {2, Spades}, {1, Spades}}, 12)), 8);
  EXPECT_EQ(table->score, 4);
}

}  // namespace
