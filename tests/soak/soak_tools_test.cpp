#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "games/game_def.h"
#include "tools/soak/soak_action.h"
#include "tools/soak/soak_run.h"
#include "tools/soak/soak_table.h"
#include "tools/soak/table_check.h"

namespace {

// A failing list is only worth printing if it replays: the text form must give
// back every action of every kind exactly.
TEST(SoakActions, TextGivesBackEveryRandomList) {
  for (const int game : {0, 15, 25, 41}) {
    for (const std::uint32_t seed : {1u, 2u, 77u}) {
      const std::vector<Action> list = randomActions(seed, game, 3000);
      const auto back = parseActions(toText(list));
      ASSERT_TRUE(back.has_value()) << "game " << game << " seed " << seed;
      EXPECT_EQ(*back, list) << "game " << game << " seed " << seed;
    }
  }
}

TEST(SoakActions, ListDependsOnlyOnSeedAndGame) {
  EXPECT_EQ(randomActions(5, 3, 400), randomActions(5, 3, 400));
  EXPECT_NE(randomActions(5, 3, 400), randomActions(6, 3, 400));
  EXPECT_NE(randomActions(5, 3, 400), randomActions(5, 4, 400));
}

TEST(SoakActions, BadLinesAreRefusedAndNamed) {
  const char* bad[] = {
      "drag t1 0 f2",                      // no aim
      "tick",                              // no count
      "undo 3",                            // nothing may follow
      "click q1 0",                        // no such pile role
      "click t-1 0",                       // negative pile number
      "click t1 -2",                       // negative depth
      "hold t1 0 f1 top click",            // a held drag cannot click a card
      "select x",                          // not a number
      "jump 3",                            // no such action
  };
  for (const char* line : bad) {
    EXPECT_FALSE(parseAction(line).has_value()) << line;
    std::string named;
    EXPECT_FALSE(parseActions(std::string("tick 1\n") + line + "\n", &named).has_value()) << line;
    EXPECT_EQ(named, line);
  }
  const auto good = parseActions("# a comment\n\n  drag t3 1 f0 base  \r\nhold w0 0 t2 top resize 700 500\n");
  ASSERT_TRUE(good.has_value());
  ASSERT_EQ(good->size(), 2u);
  EXPECT_TRUE((*good)[0].toBase);
  EXPECT_EQ((*good)[1].inner, ActionKind::Resize);
  EXPECT_EQ((*good)[1].b, 500);
}

Action selectAction(int game) {
  Action a;
  a.kind = ActionKind::SelectGame;
  a.a = game;
  return a;
}

// The shrinker on a known cause: the list fails whenever a selection of game 5
// comes before one of game 9, wherever they stand among 300 other actions.
TEST(SoakShrink, FindsTheTwoActionsThatMatter) {
  std::vector<Action> list = randomActions(3, 1, 300);
  for (Action& a : list)
    if (a.kind == ActionKind::SelectGame) a.kind = ActionKind::Paint;
  list.insert(list.begin() + 40, selectAction(5));
  list.insert(list.begin() + 220, selectAction(9));
  int calls = 0;
  const FailsFn fails = [&](std::vector<Action>& candidate) {
    ++calls;
    bool five = false;
    for (size_t i = 0; i < candidate.size(); ++i) {
      if (candidate[i] == selectAction(5)) five = true;
      if (five && candidate[i] == selectAction(9)) {
        candidate.resize(i + 1);  // what comes after the failure does not matter
        return true;
      }
    }
    return false;
  };
  const std::vector<Action> shortest = shrinkList(list, fails, SoakClock::now() + std::chrono::seconds(60));
  EXPECT_EQ(shortest, (std::vector<Action>{selectAction(5), selectAction(9)}));
  EXPECT_LT(calls, 200);
}

TEST(SoakShrink, LeavesAPassingListAlone) {
  const std::vector<Action> list = randomActions(3, 1, 50);
  const FailsFn never = [](std::vector<Action>&) { return false; };
  EXPECT_EQ(shrinkList(list, never, SoakClock::now() + std::chrono::seconds(5)), list);
}

// The checks must see the faults they are there for. Each case spoils a fresh
// deal the way a faulty rule would and names what must be reported.
struct Spoiling {
  const char* what;
  int game;
  void (*spoil)(CardTable&);
  const char* reported;
};

Pile& firstNonEmpty(CardTable& t, int from = 0) {
  for (int i = from; i < t.pileCount; ++i)
    if (t.pile(i)->count > 0) return *t.pile(i);
  return *t.pile(0);
}

const Spoiling spoilings[] = {
    {"a card laid on a second pile", 20,
     [](CardTable& t) {
       Pile& p = firstNonEmpty(t);
       Card* c = p.cards[p.count - 1];
       Pile& other = *t.pile(t.foundationFirst);
       other.cards[other.count++] = c;
       other.planned[other.plannedCount++] = c;
       c->pileIndex = p.index;
     },
     "on the table 2 times"},
    {"a card dropped from the table", 20,
     [](CardTable& t) { firstNonEmpty(t).pop(); },
     "on the table 0 times"},
    {"a card that names another pile", 20,
     [](CardTable& t) { firstNonEmpty(t).cards[0]->pileIndex += 1; },
     "says pile"},
    {"a pile planning other cards than it holds", 20,
     [](CardTable& t) { firstNonEmpty(t).plannedCount -= 1; },
     "plans"},
    {"a capped pile holding more than it may", 30,  // Shamrocks takes at most three cards a pile
     [](CardTable& t) {
       Pile& from = firstNonEmpty(t, t.tableauFirst + 1);
       t.pile(t.tableauFirst)->push(from.pop());
       t.pile(t.tableauFirst)->push(from.pop());
     },
     "more than its 3"},
    {"a busy count without a flight", 20,
     [](CardTable& t) { t.pile(0)->busy = 1; },
     "busy counts add up"},
};

TEST(SoakChecks, SeeEachSpoiledTable) {
  for (const Spoiling& s : spoilings) {
    SoakTable soak(s.game, 1);
    ASSERT_EQ(tableFaults(soak.table(), cardsOutOfPlay(soak.table())), "") << s.what;
    const std::vector<const Card*> out = cardsOutOfPlay(soak.table());
    s.spoil(soak.table());
    EXPECT_NE(tableFaults(soak.table(), out).find(s.reported), std::string::npos)
        << s.what << ": " << tableFaults(soak.table(), out);
  }
}

// Every deal passes the checks, and only Gaps leaves cards (its four Aces) out of play.
TEST(SoakChecks, EveryDealIsSound) {
  for (int game = 0; game < GameCount; ++game) {
    SoakTable soak(game, 9);
    const std::vector<const Card*> out = cardsOutOfPlay(soak.table());
    EXPECT_EQ(out.size(), game == GapsGame ? 4u : 0u) << gameDef(game).gameName;
    EXPECT_EQ(tableFaults(soak.table(), out), "") << gameDef(game).gameName;
  }
}

TEST(SoakChecks, DifferenceNamesTheFirstPileAndFace) {
  SoakTable soak(20, 1);
  const TableState dealt = tableState(soak.table());
  Pile& p = firstNonEmpty(soak.table(), 1);
  p.cards[0]->faceDown = !p.cards[0]->faceDown;
  const std::string d = difference(dealt, tableState(soak.table()));
  EXPECT_EQ(d.rfind("pile " + std::to_string(p.index) + " holds", 0), 0u) << d;
  p.cards[0]->faceDown = !p.cards[0]->faceDown;
  EXPECT_EQ(difference(dealt, tableState(soak.table())), "");
}

// A seeded table deals the same cards on every run, whatever the clock seeded.
std::vector<int> dealtFaces(int game, std::uint32_t seed) {
  SoakTable soak(game, seed);
  std::vector<int> faces;
  for (const auto& p : tableState(soak.table()).piles)
    for (const Card* c : p.cards) faces.push_back(c->rank * 4 + c->suit);
  return faces;
}

TEST(SoakTableDeal, SameSeedSameDeal) {
  EXPECT_EQ(dealtFaces(12, 4), dealtFaces(12, 4));
  EXPECT_NE(dealtFaces(12, 4), dealtFaces(12, 5));
}

}  // namespace
