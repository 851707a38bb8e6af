/*
 * Parses each stored text into actions, runs them on the deal fixed by game number and seed, and
 * expects a run without a fault that reaches the last action. The cases are plain data walked by
 * one loop, so a further case needs only another entry.
 */
#include <gtest/gtest.h>

#include "games/game_def.h"
#include "tools/soak/soak_action.h"
#include "tools/soak/soak_run.h"

namespace {

// Action lists the soak once failed on, shrunk, replayed from their deal with
// every check after each action and undo to the deal and back at the end.
struct FoundList {
  // Only labels the messages of a failing check; it is not compared with what the run reports.
  const char* fault;
  int game;
  unsigned seed;
  // One action a line; a hold line carries its inner action with it, so the first entry below is
  // two actions, not three.
  const char* actions;
};

const FoundList foundLists[] = {
    {"Undo while a card is held took the card's pile top", 32, 1,
     "click s26 5\n"
     "hold w61 0 f60 top undo\n"},
    {"Redo while a card is held laid it under the dragged card", 24, 1,
     "dclick t53 0\n"
     "tick 3\ntick 3\ntick 5\n"
     "rundo a61 18\n"
     "hold t0 0 f15 top redo\n"},
    {"Undo and Redo while held with cards in the air", 23, 1,
     "new\nnew\n"
     "dclick a7 0\n"
     "tick 1\ntick 2\ntick 2\ntick 2\ntick 6\ntick 2\ntick 6\n"
     "hold r59 0 t53 top undo\n"
     "hold t37 0 f42 top redo\n"},
    {"a drop onto a cell whose card was still flying left it out of the cell's planned cards", 27, 2,
     "drag a14 3 a4 top\n"
     "tick 5\n"
     "drag t50 0 a56 top\n"},
    {"a game chosen during a drag, then automatic moves on the new deal", 15, 1,
     "hold a53 0 t1 top select 22\n"},
    {"a game chosen during a drag after AutoMove was switched", 15, 5,
     "click s7 0\nnew\nautomove\n"
     "hold t17 0 a7 top automove\n"
     "automove\nautomove\nautomove\nautomove\n"
     "hold t44 3 a41 top select 4\n"},
};

TEST(SoakReplay, ListsOnceFailingNowHold) {
  for (const FoundList& found : foundLists) {
    const auto list = parseActions(found.actions);
    // An unreadable list ends the whole test here, so the entries after it are not run.
    ASSERT_TRUE(list.has_value()) << found.fault;
    const RunResult r = runActions(found.game, found.seed, *list);
    EXPECT_FALSE(r.failed()) << gameDef(found.game).gameName << ", " << found.fault << ": " << r.fault;
    // Guards against a run that stops early without reporting a fault, which the check above alone
    // would let pass.
    EXPECT_EQ(r.actionsRun, static_cast<int>(list->size())) << found.fault;
  }
}

}  // namespace
