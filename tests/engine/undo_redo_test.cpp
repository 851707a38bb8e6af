#include <gtest/gtest.h>

#include "table_fixture.h"

namespace {

class UndoRedoTest : public TableFixture {
 protected:
  // A pile row a, b, c, d and a click rule on the stack s that relays the
  // stack's top card a -> b -> c -> d, one score point and a stock pass per
  // step, each step put in front of the chain.
  void SetUp() override {
    TableFixture::SetUp();
    s = layout.add('P', 20, 20, ClickOnly);
    a = layout.add('W', 120, 20, DragRun);
    b = layout.add('W', 220, 20, DragRun);
    c = layout.add('W', 320, 20, DragRun);
    layout.fill(s, {layout.card(0, 0)});
    layout.fill(a, {layout.card(1, 1)});
    layout.fill(b, {layout.card(2, 2)});
    layout.finish();
    TableRules::clickMove = [this](Card*) -> Move* {
      Move* chain = nullptr;
      Pile* relay[] = {s, a, b, c};
      for (int i = 0; i < 3; ++i) {
        chain = newMove(MoveCards, relay[i], relay[i + 1], 1, chain);
        chain->cards[0] = relay[i]->pop();
        relay[i + 1]->push(chain->cards[0]);
        ++table->score;
        chain = newMove(ScoreUp, nullptr, nullptr, 0, chain);
      }
      ++s->passes;
      return newMove(PileCountUp, s, nullptr, 0, chain);
    };
  }
  struct Snapshot {
    std::vector<Card*> s, a, b, c;
    int score, passes;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snap() const { return {contents(s), contents(a), contents(b), contents(c), table->score, s->passes}; }

  Pile *s = nullptr, *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(UndoRedoTest, ChainIsUndoneNewestFirstAndRedoneOldestFirst) {
  const Snapshot dealt = snap();
  table->leftPress(40, 50);
  const Snapshot played = snap();
  ASSERT_EQ(played.c.size(), 1u);
  EXPECT_EQ(played.c[0], dealt.s[0]);
  EXPECT_EQ(played.score, dealt.score + 3);
  EXPECT_EQ(played.passes, 1);

  // Taken back in the wrong order, the relay would hand a's and b's own
  // cards along instead of the travelling one.
  table->undo();
  EXPECT_EQ(snap(), dealt);
  table->redo();
  EXPECT_EQ(snap(), played);
  table->undo();
  table->undo();  // nothing left
  EXPECT_EQ(snap(), dealt);
  EXPECT_EQ(table->history->undoCount, 0);
}

TEST_F(UndoRedoTest, SplitRunLandsInOrderAndComesBackWhole) {
  // A descending run 3, 2, A of spades dropped on a foundation as three
  // single-card steps with a score step in front of each.
  Pile* column = layout.add('W', 20, 200, DragRun);
  Pile* home = layout.add('P', 300, 300, ClickOnly);
  Card* three = layout.card(2, 3);
  Card* two = layout.card(1, 3);
  Card* ace = layout.card(0, 3);
  layout.fill(column, {layout.card(9, 1), three, two, ace});
  layout.finish();
  TableRules::checkDrop = [&](Move* m) -> Move* {
    Move* chain = nullptr;
    for (int i = m->count - 1; i >= 0; --i) {
      chain = newMove(MoveCards, m->source, m->target, 1, chain);
      chain->cards[0] = m->cards[static_cast<size_t>(i)];
      ++table->score;
      chain = newMove(ScoreUp, nullptr, nullptr, 0, chain);
    }
    freeChain(m);
    return chain;
  };
  const std::vector<Card*> before = contents(column);
  const int score = table->score;
  int x = 0, y = 0;
  visiblePoint(column, 1, x, y);
  table->leftPress(x, y);
  ASSERT_NE(table->drag, nullptr);
  table->drop(300 + table->drag->grabX, 300 + table->drag->grabY);
  EXPECT_EQ(contents(home), (std::vector<Card*>{ace, two, three}));
  EXPECT_EQ(column->count, 1);
  EXPECT_EQ(table->score, score + 3);

  table->undo();
  EXPECT_EQ(contents(column), before);
  EXPECT_EQ(home->count, 0);
  EXPECT_EQ(table->score, score);
  table->redo();
  EXPECT_EQ(contents(home), (std::vector<Card*>{ace, two, three}));
  EXPECT_EQ(table->score, score + 3);
}

TEST_F(UndoRedoTest, TurnedUnderAndFlippedCardsComeBack) {
  // A card turned face down and put under its own pile, as one chain.
  Card* top = a->cards[0];
  Card* under = layout.card(8, 0);
  a->insertBottom(under);
  const std::vector<Card*> dealt = contents(a);
  TableRules::clickMove = [&](Card*) -> Move* {
    a->cards[a->count - 1]->faceDown = 1;
    Move* chain = newMove(FlipCard, a, nullptr, 1);
    chain->cards[0] = a->cards[a->count - 1];
    a->insertBottom(a->pop());
    return newMove(MoveUnder, a, a, 0, chain);
  };
  table->leftPress(40, 50);
  EXPECT_EQ(contents(a), (std::vector<Card*>{top, under}));
  EXPECT_EQ(top->faceDown, 1);
  table->undo();
  EXPECT_EQ(contents(a), dealt);
  EXPECT_EQ(top->faceDown, 0);
  table->redo();
  EXPECT_EQ(contents(a), (std::vector<Card*>{top, under}));
  EXPECT_EQ(top->faceDown, 1);
}

TEST_F(UndoRedoTest, NewMoveAfterUndoLeavesNothingToRedo) {
  table->leftPress(40, 50);
  table->undo();
  const int beeps = app::beepCount();
  table->leftPress(40, 50);  // a new move
  const Snapshot played = snap();
  table->redo();
  EXPECT_EQ(app::beepCount(), beeps + 1);
  EXPECT_EQ(snap(), played);
  EXPECT_TRUE(messages.empty());  // redo only beeps
}

TEST_F(UndoRedoTest, NothingToUndoSaysSoWithTheGameNameThenBeeps) {
  table->gameName = "Klondike";
  const int beeps = app::beepCount();
  table->undo();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].request.text, "Nothing Left to Undo.");
  EXPECT_EQ(messages[0].request.caption, "Klondike");
  EXPECT_EQ(messages[0].request.flags, static_cast<unsigned>(app::MbOk));
  EXPECT_EQ(messages[0].beepsBefore, beeps);  // the box comes first
  EXPECT_EQ(app::beepCount(), beeps + 1);
}

TEST_F(UndoRedoTest, RefusedSilentlyOnceTheEndWasAnnounced) {
  table->leftPress(40, 50);
  const Snapshot played = snap();
  table->endAnnounced = true;
  const int beeps = app::beepCount();
  table->undo();
  EXPECT_EQ(snap(), played);
  table->endAnnounced = false;
  table->undo();
  table->endAnnounced = true;
  const Snapshot undone = snap();
  table->redo();
  EXPECT_EQ(snap(), undone);
  table->undo();
  EXPECT_EQ(app::beepCount(), beeps);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
