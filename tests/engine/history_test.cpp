/*
 * Checks how move steps are linked into chains and how the history hands whole chains between its
 * undo and redo stacks. Steps of one chain hang together by next, and stacked chains by older. A
 * pushed chain belongs to the history, so the tests keep raw pointers only to compare them.
 */
#include <gtest/gtest.h>

#include "engine/history.h"
#include "engine/move.h"

namespace {

// A chain of n steps built the way rules build them, newest in front.
Move* chainOf(int n) {
  Move* chain = nullptr;
  // The loop index is the card count, so chainOf(3) has steps of 2, 1 and 0 cards from the front.
  for (int i = 0; i < n; ++i) chain = newMove(MoveCards, nullptr, nullptr, i, chain);
  return chain;
}

TEST(MoveChain, NewStepsGoInFrontAndOwnTheirCards) {
  Move* first = newMove(MoveCards, nullptr, nullptr, 1);
  Move* second = newMove(MoveCards, nullptr, nullptr, 2, first);
  Move* third = newMove(ScoreUp, nullptr, nullptr, 0, second);
  EXPECT_EQ(third->next, second);
  EXPECT_EQ(second->next, first);
  EXPECT_EQ(first->next, nullptr);
  EXPECT_EQ(chainLength(third), 3);
  EXPECT_TRUE(chainContains(third, first));
  EXPECT_FALSE(chainContains(second, third));
  EXPECT_EQ(second->cards.size(), 2u);
  EXPECT_TRUE(third->cards.empty());
  EXPECT_EQ(third->source, nullptr);
  EXPECT_EQ(third->image, nullptr);
  EXPECT_EQ(third->x + third->y + third->extent + third->grabX + third->grabY, 0);
  EXPECT_EQ(third->older, nullptr);
  ChainPtr owned(third);  // frees all three
}

TEST(History, PushUndoRedoMoveWholeChainsBetweenTheStacks) {
  History h;
  // A null chain is refused and leaves both stacks empty.
  EXPECT_FALSE(h.push(nullptr));
  EXPECT_EQ(h.popUndo(), nullptr);
  EXPECT_EQ(h.popRedo(), nullptr);
  Move* one = chainOf(2);
  Move* two = chainOf(3);
  ASSERT_TRUE(h.push(one));
  ASSERT_TRUE(h.push(two));
  EXPECT_EQ(h.undoCount, 2);
  EXPECT_EQ(h.undoTop, two);
  EXPECT_EQ(two->older, one);

  EXPECT_EQ(h.popUndo(), two);
  EXPECT_EQ(h.popUndo(), one);
  EXPECT_EQ(h.popUndo(), nullptr);
  EXPECT_EQ(h.undoCount, 0);
  // The chain undone last is redone first, so one lies above two here.
  EXPECT_EQ(h.redoTop, one);
  EXPECT_EQ(h.popRedo(), one);
  EXPECT_EQ(h.undoTop, one);
  EXPECT_EQ(h.undoCount, 1);
  EXPECT_EQ(h.redoTop, two);
  // the history frees what is left on both stacks
}

TEST(History, NewChainDropsEverythingRedoable) {
  History h;
  h.push(chainOf(1));
  h.push(chainOf(2));
  h.push(chainOf(4));
  // Two pops leave one chain to undo; the push adds fresh, which makes the count 2.
  h.popUndo();
  h.popUndo();
  Move* fresh = chainOf(1);
  h.push(fresh);
  EXPECT_EQ(h.redoTop, nullptr);
  EXPECT_EQ(h.popRedo(), nullptr);
  EXPECT_EQ(h.undoCount, 2);
  EXPECT_EQ(h.undoTop, fresh);
  h.clear();
  EXPECT_EQ(h.undoCount, 0);
  EXPECT_EQ(h.undoTop, nullptr);
  EXPECT_EQ(h.popUndo(), nullptr);
}

}  // namespace
