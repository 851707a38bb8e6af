#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "cards/pile_kinds.h"
#include "engine/history.h"
#include "engine/position_snapshot.h"
#include "games/game_def.h"
#include "games/pyramid_selection.h"
#include "platform/application.h"
#include "engine/solver/position_moves.h"
#include "engine/solver/talon_klondike.h"
#include "support/hand_table.h"
#include "support/played_table.h"
#include "support/table_play.h"

namespace {

using table_play::Point;

class PositionMoves : public PlayedTable {
 protected:
  void deal(int game, unsigned seed) {
    select(game);
    table->relayout(640, 521);
    dealSeeded(seed);
  }
  std::uint64_t key() const { return SearchState::capture(*table).key(table->gameIndex); }
  // Whether the table shows `from`'s cards with a card picked.
  bool picksAlone(const SearchState& from) const {
    const int pick = pyramidSelection;
    pyramidSelection = 0;
    const bool same = SearchState::capture(*table) == from;
    pyramidSelection = pick;
    return pick != 0 && same;
  }

  // The action through the table's mouse entry points, as the window hands
  // them on, then the flights played out.
  void playWithMouse(const PlayerAction& a) {
    if (a.turnsFirst > 0) {
      // The stock clicked on first, one click at a time.
      for (int k = 0; k < a.turnsFirst; ++k) playWithMouse(firstStep(*table, a));
      PlayerAction played = a;
      played.turnsFirst = 0;
      return playWithMouse(played);
    }
    if (a.thenPile >= 0) {
      PlayerAction first = a;
      first.thenPile = first.thenCard = -1;
      playWithMouse(first);
      return playWithMouse({PlayerAction::Click, a.thenPile, a.thenCard, -1});
    }
    CardTable& t = *table;
    Pile& p = *pile(a.pile);
    const Point at = table_play::pointOn(p, a.card < 0 ? p.count - 1 : a.card, t);
    const bool clickPile = (p.dragMode & ClickOnly) || !(p.dragMode & (DragTop | DragRun));
    if (a.kind == PlayerAction::Click && !clickPile) {
      t.doubleClick(at.x, at.y);
    } else if (a.kind == PlayerAction::Drag) {
      table_play::dragOnto(t, p, a.card, *pile(a.target));
    } else {
      t.leftPress(at.x, at.y);
      t.drop(at.x, at.y);
    }
    t.touched = true;
    t.runAutoMove();
    table_play::settle(t);
    t.checkEnd(t.windowCanvas());
  }
};

// Listing tries every action on the table and leaves it exactly as it was:
// position, history and all.
TEST_F(PositionMoves, ListingLeavesTheTableAsItWas) {
  for (int game = 0; game < GameCount; ++game) {
    SCOPED_TRACE(gameDef(game).gameName);
    deal(game, 90 + static_cast<unsigned>(game));
    std::mt19937 random(3);
    for (int i = 0; i < 20; ++i) table_play::randomAction(*table, random);
    const std::string before = writeSnapshot(*table);
    const int undo = table->history->undoCount;
    CardPool pool(*table);
    listMoves(*table, pool);
    EXPECT_EQ(writeSnapshot(*table), before);
    EXPECT_EQ(table->history->undoCount, undo);
  }
}

// Every listed move, played with the mouse on the real table, is taken and
// leads exactly where the list says.
TEST_F(PositionMoves, EveryListedMoveIsTakenWithTheMouse) {
  for (int game = 0; game < GameCount; ++game) {
    for (unsigned seed : {1u, 2u}) {
      SCOPED_TRACE(testing::Message() << gameDef(game).gameName << " deal " << seed);
      deal(game, seed);
      std::mt19937 random(seed);
      for (int step = 0; step < 6; ++step) {
        const std::string here = writeSnapshot(*table);
        CardPool pool(*table);
        const std::vector<PositionMove> moves = listMoves(*table, pool);
        for (const PositionMove& m : moves) {
          std::string error;
          ASSERT_TRUE(readSnapshot(*table, here, error)) << error;
          const int undo = table->history->undoCount;
          playWithMouse(m.action);
          EXPECT_TRUE(SearchState::capture(*table) == m.after) << describe(m.action, *table);
          EXPECT_GE(table->history->undoCount, undo);
        }
        std::string error;
        ASSERT_TRUE(readSnapshot(*table, here, error));
        if (moves.empty()) break;
        playWithMouse(moves[random() % moves.size()].action);
      }
    }
  }
}

// Every action tried on its own, the position laid out anew before each: what
// a listing must find, in the order it finds it.
std::vector<std::pair<PlayerAction, std::uint64_t>> oneByOne(CardTable& t) {
  CardPool pool(t);
  const SearchState start = SearchState::capture(t);
  std::set<std::uint64_t> seen{start.key(t.gameIndex)};
  std::vector<std::pair<PlayerAction, std::uint64_t>> found;
  const int startPick = pyramidSelection;
  // Whether the table shows the start's cards with another card picked.
  auto picksOnly = [&] {
    const int pick = pyramidSelection;
    pyramidSelection = startPick;
    const bool same = SearchState::capture(t) == start;
    pyramidSelection = pick;
    return pick != startPick && same;
  };
  auto eachClick = [&](auto&& act) {
    for (int i = 0; i < t.pileCount; ++i) {
      const int n = t.pile(i)->count;
      if (n == 0) act(static_cast<std::int16_t>(i), std::int16_t{-1});
      for (int k = dynamic_cast<const StackPile*>(t.pile(i)) ? n - 1 : 0; k < n; ++k)
        act(static_cast<std::int16_t>(i), static_cast<std::int16_t>(k));
    }
  };
  auto attempt = [&](const PlayerAction& a) {
    start.restore(t, pool);
    if (!playOnOwnTable(t, a)) return;
    if (a.kind == PlayerAction::Click && a.thenPile < 0 && picksOnly()) {
      // A pick alone is no position: each click after it is.
      eachClick([&](std::int16_t pile, std::int16_t card) {
        PlayerAction both = a;
        both.thenPile = pile;
        both.thenCard = card;
        start.restore(t, pool);
        if (!playOnOwnTable(t, both) || picksOnly()) return;
        t.callIsWon();
        const std::uint64_t key = SearchState::capture(t).key(t.gameIndex);
        if (seen.insert(key).second) found.emplace_back(both, key);
      });
      return;
    }
    t.callIsWon();
    const std::uint64_t key = SearchState::capture(t).key(t.gameIndex);
    if (seen.insert(key).second) found.emplace_back(a, key);
  };
  for (int i = 0; i < t.pileCount; ++i) {
    const auto pile = static_cast<std::int16_t>(i);
    const int n = t.pile(i)->count;
    if (n == 0) attempt({PlayerAction::Click, pile, -1, -1});
    for (int k = dynamic_cast<const StackPile*>(t.pile(i)) ? n - 1 : 0; k < n; ++k) {
      const auto card = static_cast<std::int16_t>(k);
      attempt({PlayerAction::Click, pile, card, -1});
      attempt({PlayerAction::TurnOver, pile, card, -1});
      for (int j = 0; j < t.pileCount; ++j)
        if (j != i) attempt({PlayerAction::Drag, pile, card, static_cast<std::int16_t>(j)});
    }
  }
  // Where the stock's cycle is one position, the card each of its stops
  // brings to the waste's top, played after the clicks that bring it up.
  const TalonTurns turns = turnsToRestingTops(t.gameIndex, start);
  for (int s = 0; s < turns.size; ++s) {
    const std::int8_t clicks = turns.counts[static_cast<std::size_t>(s)];
    start.restore(t, pool);
    for (int k = 0; k < clicks; ++k) playOnOwnTable(t, firstStep(t, {PlayerAction::Click, 0, 0, -1, -1, -1, 1}));
    const auto waste = static_cast<std::int16_t>(t.wasteFirst);
    const auto top = static_cast<std::int16_t>(t.pile(waste)->count - 1);
    PlayerAction a{PlayerAction::Click, waste, top, -1};
    a.turnsFirst = clicks;
    attempt(a);
    a.kind = PlayerAction::Drag;
    for (int j = 0; j < t.pileCount; ++j)
      if (j != waste) {
        a.target = static_cast<std::int16_t>(j);
        attempt(a);
      }
  }
  start.restore(t, pool);
  return found;
}

// A listing tries many actions from one position without laying it out anew
// for each; it finds exactly what trying them one by one finds.
TEST_F(PositionMoves, ListingFindsWhatTryingEachActionFinds) {
  for (int game = 0; game < GameCount; ++game) {
    SCOPED_TRACE(gameDef(game).gameName);
    deal(game, 40 + static_cast<unsigned>(game));
    std::mt19937 random(static_cast<unsigned>(game));
    CardPool pool(*table);
    std::vector<PositionMove> moves = listAllMoves(*table, pool);
    // From positions the automatic moves have been made in, as a search meets them.
    for (int step = 0; step < 8 && !moves.empty(); ++step) {
      moves[random() % moves.size()].after.restore(*table, pool);
      moves = listAllMoves(*table, pool);
      std::vector<std::pair<PlayerAction, std::uint64_t>> listed;
      for (const PositionMove& m : moves) {
        listed.emplace_back(m.action, m.key);
        EXPECT_EQ(m.key, m.after.key(game));
      }
      ASSERT_EQ(listed, oneByOne(*table)) << writeSnapshot(*table);
    }
  }
}

// A talon at rest: each other stop's waste card is lifted once and offered
// to every pile from that stop. The next stop's Eight goes on a black Nine
// (in Demon also on the empty pile, the card lifted again after a drop
// taken) and the last stop's Two goes home, as trying each action on its
// own from a freshly turned table finds.
TEST_F(PositionMoves, TurnedStopsListWhatTryingEachActionFinds) {
  using namespace hand;
  // Waste from its bottom, then the stock from its top; three on the waste.
  const std::vector<CardSpec> talon{{Four, Clubs},  {Jack, Diamonds}, {Eight, Hearts}, {Six, Clubs},
                                    {Ten, Hearts},  {Eight, Diamonds}, {Two, Hearts}};
  const struct {
    const char* game;
    int stock, waste, tableau, foundation;
    int reserve;  // -1 for none
  } cases[] = {
      {"Klondike", 0, 1, 2, 9, -1},
      {"Demon", 0, 1, 3, 7, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    selectEmpty(findGame(c.game));
    table->relayout(640, 521);
    table->turnCount = 3;
    lay(c.foundation, {{Ace, Hearts}});
    if (c.reserve >= 0) lay(c.reserve, {{King, Clubs}});
    lay(c.tableau, {{Nine, Spades}});
    lay(c.tableau + 1, {{Nine, Clubs}});
    lay(c.tableau + 2, {{Queen, Diamonds}});
    for (int i = 0; i < 3; ++i) lay(c.waste, {talon[static_cast<size_t>(i)]});
    for (int i = static_cast<int>(talon.size()) - 1; i >= 3; --i) lay(c.stock, {talon[static_cast<size_t>(i)]});
    CardPool pool(*table);
    ASSERT_GT(turnsToRestingTops(table->gameIndex, SearchState::capture(*table)).size, 0);
    std::vector<std::pair<PlayerAction, std::uint64_t>> listed;
    int turnedDrags = 0;
    for (const PositionMove& m : listAllMoves(*table, pool)) {
      listed.emplace_back(m.action, m.key);
      if (m.action.turnsFirst > 0 && m.action.kind == PlayerAction::Drag) ++turnedDrags;
    }
    EXPECT_GT(turnedDrags, 0);
    EXPECT_EQ(listed, oneByOne(*table));
  }
}

// Random play with the mouse never does a thing the list did not offer.
TEST_F(PositionMoves, RandomPlayNeverMeetsAnUnlistedMove) {
  for (int game = 0; game < GameCount; ++game) {
    SCOPED_TRACE(gameDef(game).gameName);
    deal(game, 700 + static_cast<unsigned>(game));
    std::mt19937 random(static_cast<unsigned>(game));
    int changes = 0;
    std::set<std::uint64_t> listed;
    std::uint64_t before = 0;
    std::string here;
    SearchState listedFrom;
    for (int i = 0; i < 120; ++i) {
      // A pick alone is listed with the click after it, from the position
      // before the pick.
      if (!picksAlone(listedFrom)) {
        CardPool pool(*table);
        listed.clear();
        for (const PositionMove& m : listAllMoves(*table, pool)) listed.insert(m.after.key(table->gameIndex));
        before = key();
        here = writeSnapshot(*table);
        listedFrom = SearchState::capture(*table);
      }
      table_play::randomAction(*table, random);
      if (key() == before || picksAlone(listedFrom)) continue;
      ++changes;
      ASSERT_TRUE(listed.count(key())) << "from\n" << here << "to\n" << writeSnapshot(*table);
    }
    EXPECT_GT(changes, 0);
  }
}

// A lister kept along a line of play, its room taken again at every
// position (and after a forced move cut a listing to one), lists exactly
// what a fresh listing of the same position does, and leaves the table as
// it was.
TEST_F(PositionMoves, AKeptListerListsWhatAFreshListingDoes) {
  // Idiot's listing plays its deal out to find a move to take alone; on
  // this deal that play-out ends at once, where most deals run it to its
  // whole budget at every step.
  constexpr int IdiotGame = 18;
  constexpr unsigned IdiotSeed = 3;
  for (int game = 0; game < GameCount; ++game) {
    SCOPED_TRACE(gameDef(game).gameName);
    deal(game, game == IdiotGame ? IdiotSeed : 40 + static_cast<unsigned>(game));
    CardPool pool(*table);
    MoveLister lister;
    std::mt19937 random(static_cast<unsigned>(game) + 11);
    for (int step = 0; step < 40; ++step) {
      const std::vector<PositionMove> fresh = listMoves(*table, pool);
      const std::string before = writeSnapshot(*table);
      const std::vector<PositionMove>& kept = lister.list(*table);
      EXPECT_EQ(writeSnapshot(*table), before);
      ASSERT_EQ(kept.size(), fresh.size()) << "step " << step;
      for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].action, fresh[i].action) << "step " << step;
        EXPECT_EQ(kept[i].key, fresh[i].key) << "step " << step;
        EXPECT_EQ(kept[i].outcome, fresh[i].outcome) << "step " << step;
        EXPECT_TRUE(kept[i].after == fresh[i].after) << "step " << step;
      }
      if (fresh.empty()) break;
      fresh[random() % fresh.size()].after.restore(*table, pool);
    }
  }
}

}  // namespace

namespace {

// A Pyramid pick changes no card: it is listed only with the click that
// follows it, so no listed position is left holding a pick, and a pair
// leaves the table in one listed move.
TEST_F(PositionMoves, APyramidPickIsListedOnlyWithTheClickAfterIt) {
  deal(PyramidGame, 5);
  CardPool pool(*table);
  std::mt19937 random(5);
  bool pairSeen = false;
  for (int step = 0; step < 6; ++step) {
    const std::string here = writeSnapshot(*table);
    const int cards = cardsOnTable() - pile(31)->count;
    const std::vector<PositionMove> moves = listMoves(*table, pool);
    ASSERT_FALSE(moves.empty());
    for (const PositionMove& m : moves) {
      m.after.restore(*table, pool);
      EXPECT_EQ(pyramidSelection, 0) << describe(m.action, *table);
      if (m.action.thenPile >= 0 && cardsOnTable() - pile(31)->count == cards - 2) pairSeen = true;
    }
    std::string error;
    ASSERT_TRUE(readSnapshot(*table, here, error)) << error;
    moves[random() % moves.size()].after.restore(*table, pool);
  }
  EXPECT_TRUE(pairSeen);
}

}  // namespace
