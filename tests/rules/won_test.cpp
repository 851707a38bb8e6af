/*
 * Checks the functions that judge whether a game is won. They take no arguments and read the
 * selected table: 1 means won, 0 still open, and -1, in games that can be recognised as stuck,
 * lost. Most tests pass WonCase rows to run, which selects the game, lays the position and
 * compares both the verdict and the function wired to that game. Two of the functions also recount
 * the score, which gets tests of its own. At the end come the helpers for single piles and the
 * table of all games.
 */
#include <array>
#include <functional>
#include <vector>

#include "games/game_def.h"
#include "rules/auto_moves.h"
#include "rules/end_of_game.h"
#include "rules/end_table.h"

using namespace end_test;

namespace {

// arrange is a function, not a layout, so that a row can start from a shared position and then
// spoil it by one card.
struct WonCase {
  const char* what;
  int game;
  IsWonFn variant;
  std::function<void()> arrange;
  int expected;
};

// The values index gameCallbacks and are passed to select, so they must keep to that table's
// order.
enum Game {
  Accordion = 0,
  BeleagueredCastle = 4,
  CatsCradle = 7,
  Gaps = 15,
  Golf = 16,
  HeadsAndTails = 17,
  Idiot = 18,
  Klondike = 20,
  Pyramid = 25,
  Scrooge = 26,
  CurdsAndWhey = 31,
  MrsMop = 33,
  Scorpion = 34,
  Spider = 35,
  SirTommy = 38,
  Strategy = 39,
  Sultan = 40,
};

class WonTest : public EndTable {
 protected:
  void run(const std::vector<WonCase>& cases) {
    for (const WonCase& c : cases) {
      SCOPED_TRACE(c.what);
      // Has to come before arrange, because select empties the piles the position is laid on.
      select(c.game);
      c.arrange();
      EXPECT_EQ(table->callbacks.isWon, c.variant) << "the game is not wired to this variant";
      EXPECT_EQ(c.variant(), c.expected);
    }
  }

  // Moves the top card of one pile onto another.
  void shift(int from, int to) { pile(to)->push(pile(from)->pop()); }

  // Gaps: the cells of one row from its first position on; a Gap entry and
  // every position after the list stay empty.
  static constexpr CardSpec Gap{-1, -1};
  // Cells are numbered through the rows from pile 1, with pile 0 left out: row 0 starts at pile 1,
  // and row 2's thirteenth cell is pile 13 * 2 + 13 = 39.
  void layRow(int row, const std::vector<CardSpec>& cells) {
    for (size_t k = 0; k < cells.size(); ++k)
      if (cells[k].rank >= 0) pile(13 * row + 1 + static_cast<int>(k))->push(card(cells[k]));
  }
  static std::vector<CardSpec> suitFromTwo(int suit) {
    std::vector<CardSpec> row;
    for (int r = Two; r <= King; ++r) row.push_back({r, suit});
    return row;
  }
  // Every row a Two of the next suit, then Three to King of its own: all 48
  // cards dealt, every gap behind a King.
  static std::vector<CardSpec> blockedRow(int row) {
    std::vector<CardSpec> cells = suitFromTwo(row);
    // Only the first card changes suit. The four Twos trade rows, so no row is solved and no card
    // is used twice.
    cells[0].suit = (row + 1) % 4;
    return cells;
  }
  void layBlockedGaps() {
    for (int row = 0; row < 4; ++row) layRow(row, blockedRow(row));
  }
};

TEST_F(WonTest, AllFoundationsNeedAnEmptyStockAndThirteenCardsOnEach) {
  run({
      {"Klondike, every suit home", Klondike, wonAllFoundations, [&] { fillSuits(9, 12); }, 1},
      {"Klondike, a King still in the tableau", Klondike, wonAllFoundations,
       [&] {
         fillSuits(9, 12);
         // Foundation 12 is left with twelve cards while the stock stays empty, so the count alone
         // decides.
         shift(12, 2);
       },
       0},
      {"Klondike, a card back on the stock", Klondike, wonAllFoundations,
       [&] {
         fillSuits(9, 12);
         // The Klondike stock is pile 0. In Beleaguered Castle below, pile 0 is a foundation, so a
         // check for an empty pile 0 would spoil that win.
         shift(9, 0);
       },
       0},
      {"Beleaguered Castle has no stock", BeleagueredCastle, wonAllFoundations, [&] { fillSuits(0, 3); }, 1},
      {"Heads and Tails, two packs home", HeadsAndTails, wonAllFoundations, [&] { fillSuits(24, 31); }, 1},
      {"Heads and Tails, a foundation with a fourteenth card", HeadsAndTails, wonAllFoundations,
       [&] {
         fillSuits(24, 31);
         // The count must be exactly thirteen; a foundation with more is not accepted as full.
         lay(24, {{King, Clubs}});
       },
       0},
  });
}

TEST_F(WonTest, EmptiedTables) {
  // Most of these functions judge by card counts, so layAny may put down cards that make no sense
  // in play. Accordion is won with one card left on the row, hence 51 on the discard instead of
  // 52. Pyramid is tried at piles 3 and 30, the first and last cell, to catch a loop that stops
  // short at either end.
  run({
      {"Accordion, 51 cards on the discard", Accordion, wonAccordion,
       [&] {
         layAny(7, 51);
         layAny(2, 1);
       },
       1},
      {"Accordion, one pile still on the row", Accordion, wonAccordion,
       [&] {
         layAny(7, 50);
         layAny(2, 1);
         layAny(3, 1);
       },
       0},
      {"Accordion, the stock not yet spread", Accordion, wonAccordion,
       [&] {
         layAny(7, 51);
         layAny(0, 1);
       },
       0},
      {"Cat's Cradle, stock and waste empty", CatsCradle, wonCatsCradle,
       [&] {
         // The columns may still hold cards when Cat's Cradle is won; the win is decided by stock
         // and waste.
         for (int i = 2; i <= 17; ++i) layAny(i, 3);
       },
       1},
      {"Cat's Cradle, a card on the waste", CatsCradle, wonCatsCradle, [&] { layAny(1, 1); }, 0},
      {"Cat's Cradle, a card on the stock", CatsCradle, wonCatsCradle, [&] { layAny(0, 1); }, 0},
      {"Scrooge, everything on the building piles", Scrooge, wonScrooge, [&] { fillSuits(5, 8); }, 1},
      {"Scrooge, a card left in a cell", Scrooge, wonScrooge, [&] { fillSuits(5, 8); layAny(1, 1); }, 0},
      {"Scrooge, a tableau card left", Scrooge, wonScrooge, [&] { layAny(12, 1); }, 0},
      {"Scrooge, a stock card left", Scrooge, wonScrooge, [&] { layAny(0, 1); }, 0},
      {"Pyramid, all discarded", Pyramid, wonPyramid, [&] { layAny(31, 52); }, 1},
      {"Pyramid, the apex left", Pyramid, wonPyramid, [&] { layAny(3, 1); }, 0},
      {"Pyramid, a waste card left", Pyramid, wonPyramid, [&] { layAny(2, 1); }, 0},
      {"Pyramid, the bottom row's last cell", Pyramid, wonPyramid, [&] { layAny(30, 1); }, 0},
  });
}

TEST_F(WonTest, SultanWantsAQueenOnEveryFoundationButTheCentre) {
  auto queens = [&] {
    // Pile 6, the centre, gets a King and must not be held against the win. The Jack under each
    // top card lets a case uncover it with a single pop.
    for (int i = 2; i <= 10; ++i) lay(i, {{Jack, i % 4}, {i == 6 ? King : Queen, i % 4}});
  };
  run({
      {"all Queens", Sultan, wonSultan, queens, 1},
      {"a Jack on top", Sultan, wonSultan,
       [&] {
         queens();
         pile(9)->pop();
       },
       0},
      {"a card on the waste", Sultan, wonSultan,
       [&] {
         queens();
         layAny(1, 1);
       },
       0},
      {"an empty foundation", Sultan, wonSultan,
       [&] {
         queens();
         while (pile(3)->count) shift(3, 11);
       },
       0},
  });
}

TEST_F(WonTest, KingRunsMayMixSuits) {
  auto mixedRun = [&](int index) {
    // Rank modulo 4 changes the suit at each step: the King gets suit 0, the Queen suit 3, the
    // Jack suit 2.
    for (int r = King; r >= Ace; --r) lay(index, {{r, r % 4}});
  };
  run({
      {"Spider, one mixed King-to-Ace run, the rest cleared", Spider, wonKingRuns, [&] { mixedRun(2); }, 1},
      {"Spider, two runs", Spider, wonKingRuns,
       [&] {
         mixedRun(2);
         layRun(11, Hearts, King, 13, -1);
         // Cards on pile 1 don't stand in the way of a win, unlike a card on the stock.
         layAny(1, 26);
       },
       1},
      {"Spider, the King face down", Spider, wonKingRuns,
       [&] {
         mixedRun(2);
         // Index 0 is the bottom card, here the King. isRunPile accepts a face-down bottom card,
         // so the win has to check this one separately.
         pile(2)->cards[0]->faceDown = 1;
       },
       0},
      {"Spider, the Ace missing", Spider, wonKingRuns,
       [&] {
         mixedRun(2);
         // The Ace now lies alone on column 3, and twelve cards are no complete run.
         shift(2, 3);
       },
       0},
      {"Spider, a card on the stock", Spider, wonKingRuns,
       [&] {
         mixedRun(2);
         layAny(0, 1);
       },
       0},
      {"Spider, thirteen cards out of order", Spider, wonKingRuns,
       [&] {
         // King, then Ace up to Jack, then an Ace: thirteen cards with the right ones at both
         // ends, so only a look at the cards between can refuse the pile.
         lay(2, {{King, Clubs}});
         layRun(2, Hearts, Ace, 11);
         lay(2, {{Ace, Spades}});
       },
       0},
      {"Mrs. Mop has no stock", MrsMop, wonKingRuns, [&] { mixedRun(5); }, 1},
  });
}

TEST_F(WonTest, SuitRunsWantOneSuitPerPile) {
  run({
      {"Scorpion, four suits in order", Scorpion, wonSuitRuns,
       [&] {
         // Suit s goes to column 1 + s; the last argument makes the ranks fall from King to Ace.
         for (int s = 0; s < 4; ++s) layRun(1 + s, s, King, 13, -1);
       },
       1},
      {"Scorpion, a mixed run", Scorpion, wonSuitRuns,
       [&] {
         for (int r = King; r >= Ace; --r) lay(1, {{r, r % 4}});
       },
       0},
      {"Curds and Whey, a run", CurdsAndWhey, wonSuitRuns, [&] { layRun(12, Diamonds, King, 13, -1); }, 1},
      {"Curds and Whey, a run with a card under the King", CurdsAndWhey, wonSuitRuns,
       [&] {
         // The thirteen diamonds are in order, but the Two under them makes fourteen cards, and
         // the pile no longer starts with its King.
         lay(12, {{Two, Clubs}});
         layRun(12, Diamonds, King, 13, -1);
       },
       0},
  });
}

TEST_F(WonTest, SuitRunsRecountTheScoreFromTheSequences) {
  select(Scorpion);
  // A score that no recount of this layout gives, so adding to the old value instead of replacing
  // it would show.
  table->score = 99;
  // From the top down: 5C on 6C (2), 6C on 2S breaks, 7H-8H-9H (3), then a
  // face-down card ends the walk.
  lay(1, {{Four, Hearts, true}, {Nine, Hearts}, {Eight, Hearts}, {Seven, Hearts}, {Two, Spades}, {Six, Clubs},
          {Five, Clubs}});
  lay(2, {{King, Spades}});
  lay(3, {{Three, Diamonds, true}, {Two, Diamonds}});
  // The Nine and Eight of diamonds add 2, and the Ten of clubs breaks off the run. Columns 2 and 3
  // add nothing, since a card without a neighbour in sequence doesn't count. With 2 + 3 from the
  // first column that makes 7.
  lay(4, {{Ten, Clubs}, {Nine, Diamonds}, {Eight, Diamonds}});
  EXPECT_EQ(wonSuitRuns(), 0);
  EXPECT_EQ(table->score, 7);

  select(Scorpion);
  for (int s = 0; s < 4; ++s) layRun(1 + s, s, King, 13, -1);
  EXPECT_EQ(wonSuitRuns(), 1);
  // Complete runs count all their cards: four times thirteen.
  EXPECT_EQ(table->score, 52);
}

TEST_F(WonTest, GolfIsLostWhenNoTableauCardFollowsTheWaste) {
  // The waste shows a Five, so a Four or a Six would be playable. The tops are Nine, Jack and
  // another Five, and equal rank is not enough. The Two lies covered and plays no part.
  auto blocked = [&] {
    lay(1, {{Five, Clubs}});
    lay(2, {{Nine, Diamonds}});
    lay(3, {{Two, Hearts}, {Jack, Spades}});
    lay(8, {{Five, Hearts}});
  };
  run({
      {"tableau cleared, stock left", Golf, wonGolf,
       [&] {
         // Cards left on the stock don't matter once the tableau is cleared.
         layAny(0, 5);
         layAny(1, 3);
       },
       1},
      {"no tableau card one above or below", Golf, wonGolf, blocked, -1},
      {"one above", Golf, wonGolf,
       [&] {
         blocked();
         lay(5, {{Six, Hearts}});
       },
       0},
      {"one below", Golf, wonGolf,
       [&] {
         blocked();
         lay(5, {{Four, Spades}});
       },
       0},
      {"the stock still holds cards", Golf, wonGolf,
       [&] {
         blocked();
         // The tableau is as stuck as before, but turning a stock card can still help, so the game
         // isn't lost yet.
         layAny(0, 1);
       },
       0},
      // The waste takes an Ace on a King and a King on an Ace.
      {"an Ace on a King", Golf, wonGolf,
       [&] {
         lay(1, {{King, Clubs}});
         lay(2, {{Ace, Hearts}});
       },
       0},
      {"a King on an Ace", Golf, wonGolf,
       [&] {
         lay(1, {{Ace, Clubs}});
         lay(2, {{King, Hearts}});
       },
       0},
  });
}

TEST_F(WonTest, IdiotEndsWithFourAcesOrFourSuits) {
  // One suit per pile means no top card can be discarded under a higher one of its suit. All four
  // piles hold a card, so there is no free place to move to either.
  auto fourSuits = [&] {
    lay(2, {{Ace, Clubs}});
    lay(3, {{Four, Diamonds}, {King, Diamonds}});
    lay(4, {{Two, Hearts}});
    lay(5, {{Nine, Spades}});
  };
  run({
      {"four single Aces", Idiot, wonIdiot,
       [&] {
         // Both this position and the next show four suits. What makes it a win is that each Ace
         // lies alone.
         for (int s = 0; s < 4; ++s) lay(2 + s, {{Ace, s}});
         layAny(1, 48);
       },
       1},
      {"four Aces, one with a card under it", Idiot, wonIdiot,
       [&] {
         for (int s = 0; s < 4; ++s) lay(2 + s, {{Ace, s}});
         // Puts the King beneath the Ace, so the tops are the same as in the won case and only the
         // pile's count differs.
         pile(2)->insertBottom(card({King, Clubs}));
       },
       -1},
      {"four suits showing", Idiot, wonIdiot, fourSuits, -1},
      {"two tops of one suit", Idiot, wonIdiot,
       [&] {
         fourSuits();
         // The Three covers the Nine of spades, so piles 4 and 5 both show hearts and the lower
         // one can still go.
         lay(5, {{Three, Hearts}});
       },
       0},
      {"an empty pile", Idiot, wonIdiot,
       [&] {
         fourSuits();
         // Pile 4 is now free to take a card, which keeps the game open although the remaining
         // tops differ in suit.
         shift(4, 1);
       },
       0},
      {"the stock still holds cards", Idiot, wonIdiot,
       [&] {
         fourSuits();
         layAny(0, 4);
       },
       0},
  });
}

TEST_F(WonTest, SirTommyIsLostWhenNoTopCardBuildsOnAFoundation) {
  // The foundations wait for a Six or a Two of any suit, while the columns show two Nines and a
  // Queen. The Two of clubs lies under the Queen, so a check that looks below the top cards would
  // wrongly find a move.
  auto blocked = [&] {
    layRun(6, Clubs, Ace, 5);
    lay(7, {{Ace, Diamonds}});
    lay(8, {{Ace, Hearts}});
    lay(9, {{Ace, Spades}});
    lay(2, {{Nine, Diamonds}});
    lay(3, {{Nine, Clubs}});
    lay(5, {{Two, Clubs}, {Queen, Hearts}});
  };
  run({
      {"every foundation full", SirTommy, wonSirTommy, [&] { fillSuits(6, 9); }, 1},
      {"nothing builds", SirTommy, wonSirTommy, blocked, -1},
      {"a Six of another suit on the Five", SirTommy, wonSirTommy,
       [&] {
         blocked();
         lay(4, {{Six, Hearts}});
       },
       0},
      {"a Two on the waste", SirTommy, wonSirTommy,
       [&] {
         blocked();
         // The waste's top card counts as playable, just like a column's.
         lay(1, {{Two, Spades}});
       },
       0},
      {"the stock still holds cards", SirTommy, wonSirTommy,
       [&] {
         blocked();
         layAny(0, 1);
       },
       0},
      {"an Ace on top and a foundation free", SirTommy, wonSirTommy,
       [&] {
         blocked();
         // Moves the Ace of spades from its foundation to column 4. It builds on nothing but can
         // open the empty pile, so this needs a check besides the one for a card one higher.
         shift(9, 4);
       },
       0},
      {"a card still flying", SirTommy, wonSirTommy,
       [&] {
         blocked();
         // While a foundation is still busy the verdict stays at 0, although the cards are the
         // same as in the lost position.
         pile(6)->busy = 1;
       },
       0},
  });
}

TEST_F(WonTest, StrategyIsLostWhenNoTableauCardFitsItsSuit) {
  // The Six of diamonds is one higher than the clubs' Five but of another suit, and the Four of
  // hearts skips two ranks over its Ace. Judged without suits, this position would look playable.
  auto blocked = [&] {
    layRun(10, Clubs, Ace, 5);
    lay(11, {{Ace, Diamonds}});
    lay(12, {{Ace, Hearts}});
    lay(13, {{Ace, Spades}});
    lay(2, {{Six, Diamonds}});
    lay(9, {{Three, Hearts}, {Four, Hearts}});
  };
  run({
      {"every foundation full", Strategy, wonStrategy, [&] { fillSuits(10, 13); }, 1},
      {"only other suits one higher", Strategy, wonStrategy, blocked, -1},
      {"the Six of the foundation's suit", Strategy, wonStrategy,
       [&] {
         blocked();
         lay(5, {{Six, Clubs}});
       },
       0},
      {"a card on the waste", Strategy, wonStrategy,
       [&] {
         blocked();
         // layAny gives an Ace here, but its rank doesn't matter: the game isn't called lost until
         // the waste is empty.
         layAny(1, 1);
       },
       0},
      {"an Ace on top and a foundation free", Strategy, wonStrategy,
       [&] {
         blocked();
         shift(13, 3);
       },
       0},
  });
}

TEST_F(WonTest, GapsWonLostAndRecounted) {
  auto solved = [&] {
    for (int row = 0; row < 4; ++row) layRow(row, suitFromTwo(row));
  };
  run({
      {"every row in order", Gaps, wonGaps,
       [&] {
         solved();
         // gapCard on pile 0 marks a redeal still available. Rows in order win with it there,
         // while for stuck rows it turns -1 into 0.
         pile(0)->push(gapCard);
       },
       1},
      {"every gap behind a King, no redeal left", Gaps, wonGaps, [&] { layBlockedGaps(); }, -1},
      {"every gap behind a King, a redeal left", Gaps, wonGaps,
       [&] {
         layBlockedGaps();
         pile(0)->push(gapCard);
       },
       0},
      {"a gap at a row's start takes a Two", Gaps, wonGaps,
       [&] {
         std::vector<CardSpec> row0 = blockedRow(0);
         // The twelve cards move one cell to the right and the row is then full, so its only gap
         // is the first cell.
         row0.insert(row0.begin(), Gap);
         layRow(0, row0);
         for (int row = 1; row < 4; ++row) layRow(row, blockedRow(row));
       },
       0},
      {"a gap behind a Queen", Gaps, wonGaps,
       [&] {
         std::vector<CardSpec> row0 = blockedRow(0);
         // Goes in just before the King, so the order is Queen, gap, King. The gap can take the
         // King of the Queen's suit, which keeps the game open.
         row0.insert(row0.end() - 1, Gap);
         layRow(0, row0);
         for (int row = 1; row < 4; ++row) layRow(row, blockedRow(row));
       },
       0},
      {"two gaps side by side behind a King", Gaps, wonGaps,
       [&] {
         for (int row = 0; row < 3; ++row) layRow(row, blockedRow(row));
         std::vector<CardSpec> row3 = blockedRow(3);
         // Index 10 is the Queen, since the row starts with a Two at index 0. Her cell in row 2
         // was that row's only gap, so all 48 cards stay in play and row 3 gets two gaps.
         pile(13 * 2 + 13)->push(card(row3[10]));  // the Queen fills row 2's last cell
         // The row now ends Jack, King, and two empty cells follow. The second gap has no card to
         // its left but another gap, so it is as dead as the first.
         row3.erase(row3.begin() + 10);
         layRow(3, row3);
       },
       -1},
      {"two gaps side by side behind a Jack", Gaps, wonGaps,
       [&] {
         for (int row = 0; row < 3; ++row) layRow(row, blockedRow(row));
         std::vector<CardSpec> row3 = blockedRow(3);
         pile(13 * 2 + 13)->push(card(row3[10]));
         // Drops both Queen and King, so that the row ends with the Jack, two gaps and the King
         // put back in the last cell. The first gap can take a Queen, hence 0.
         row3.erase(row3.begin() + 10, row3.end());
         row3.push_back(Gap);
         row3.push_back(Gap);
         row3.push_back({King, Spades});
         layRow(3, row3);
       },
       0},
  });
}

TEST_F(WonTest, GapsScoreCountsTheCardsInPlaceWhateverItShowed) {
  select(Gaps);
  // The recount replaces this 7; adding to it would give 22.
  table->score = 7;
  // Hearts lie in row 0 here: a row belongs to the suit of the Two that starts it, not to a fixed
  // one. In the rows below, the count ends at the first card out of order or the first gap.
  layRow(0, suitFromTwo(Hearts));                                         // 12
  layRow(1, {{Two, Diamonds}, {Three, Diamonds}, {Five, Diamonds}});        // 2
  layRow(2, {{Three, Clubs}, {Four, Clubs}});                               // 0: no Two first
  layRow(3, {{Two, Spades}, Gap, {Four, Spades}});                          // 1
  pile(0)->push(gapCard);
  EXPECT_EQ(wonGaps(), 0);
  EXPECT_EQ(table->score, 15);
}

TEST_F(WonTest, RunPileTests) {
  select(Spider);
  struct RunCase {
    const char* what;
    std::vector<CardSpec> bottomFirst;
    bool run, suitRun;
  };
  // The bottom card may lie face down, the others may not. An empty pile is no run, while a single
  // card is one. The last row keeps a King from following an Ace.
  const std::vector<RunCase> cases = {
      {"empty", {}, false, false},
      {"a single face-down card", {{Five, Hearts, true}}, true, true},
      {"one suit down", {{Nine, Hearts, true}, {Eight, Hearts}, {Seven, Hearts}}, true, true},
      {"mixed suits down", {{Nine, Hearts}, {Eight, Spades}, {Seven, Hearts}}, true, false},
      {"a face-down card above the bottom", {{Nine, Hearts}, {Eight, Hearts, true}}, false, false},
      {"a rank skipped", {{Nine, Hearts}, {Seven, Hearts}}, false, false},
      {"going up", {{Seven, Hearts}, {Eight, Hearts}}, false, false},
      {"no wrap below the Ace", {{Ace, Hearts}, {King, Hearts}}, false, false},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.what);
    Pile* p = pile(2);
    while (p->count) p->pop();
    for (const CardSpec& s : c.bottomFirst) p->push(card(s));
    EXPECT_EQ(isRunPile(*p), c.run);
    EXPECT_EQ(isSuitRunPile(*p), c.suitRun);
  }
}

TEST_F(WonTest, FitsAnyFoundationWantsItsSuitOneBelow) {
  select(Strategy);
  lay(10, {{Four, Clubs}});
  // The face-down Two would take the Three of diamonds if it were turned up, so that case tests
  // nothing but the face.
  lay(11, {{Ace, Diamonds}, {Two, Diamonds, true}});
  lay(12, {{King, Hearts}});
  struct FitCase {
    const char* what;
    CardSpec card;
    bool fits;
  };
  const std::vector<FitCase> cases = {
      {"its suit one higher", {Five, Clubs}, true},
      {"another suit one higher", {Five, Spades}, false},
      {"two higher", {Six, Clubs}, false},
      {"on a face-down top", {Three, Diamonds}, false},
      {"no wrap onto a King", {Ace, Hearts}, false},
      {"an Ace and an empty foundation", {Ace, Spades}, false},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fitsAnyFoundation(card(c.card), 10, 13), c.fits);
  }
  // Both ends of the range belong to it, so 10 to 10 tries one pile.
  EXPECT_TRUE(fitsAnyFoundation(card({Five, Clubs}), 10, 10));
  EXPECT_FALSE(fitsAnyFoundation(card({Five, Clubs}), 11, 13)) << "the range limits the piles tried";
}

TEST_F(WonTest, EveryGameHasItsVariant) {
  const IsWonFn all = wonAllFoundations;
  // Entries are matched by position, so a new game needs its entry at its own number. One left out
  // at the end would become null and fail the comparison.
  const std::array<IsWonFn, GameCount> expected = {
      wonAccordion, all, all, all, all, all, all, wonCatsCradle, all, all,               // 0-9
      all, all, all, all, all, wonGaps, wonGolf, all, wonIdiot, all,                     // 10-19
      all, all, all, all, all, wonPyramid, wonScrooge, all, all, all,                    // 20-29
      all, wonSuitRuns, wonKingRuns, wonKingRuns, wonSuitRuns, wonKingRuns, wonKingRuns,  // 30-36
      all, wonSirTommy, wonStrategy, wonSultan, all,                                     // 37-41
  };
  for (int game = 0; game < GameCount; ++game) EXPECT_EQ(gameCallbacks[game].isWon, expected[game]) << game;
}

}  // namespace
