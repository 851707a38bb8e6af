/*
 * Runs the rules that move cards by themselves on hand-laid tables and compares the returned
 * chain, the score and the piles with what each layout calls for. A layout names the cards it
 * expects to go in the order they are decided, and that list is turned round to match a chain
 * whose head is its newest step. Animated rules change the score and the planned contents at once
 * while the cards stay where they lie, so both views are checked. The Accordion and Interregnum
 * rules move cards immediately and are checked by undoing and redoing their chain. Each layout
 * starts from a new table, except the suit-run cases, which reuse one pile.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/animator.h"
#include "games/click_table.h"
#include "games/game_def.h"
#include "rules/auto_moves.h"

namespace {

using namespace click_test;

// These are the numbers that fresh passes to select. Accordion, Interregnum, Polyandry and Terrace
// also appear in special_click_table.h under other names (0, 19, 24, 41), so a renumbered game has
// to be changed in both places.
constexpr int Accordion = 0, BakersDozen = 3, Club = 8, Demon = 10, FortyThieves = 12, Interregnum = 19,
              Klondike = 20, AgnesI = 21, MissMilligan = 23, Polyandry = 24, SeahavenWide = 27,
              SevenDevils = 29, Microbe = 32, MrsMop = 33, Spider = 35, SirTommy = 38, Strategy = 39,
              Terrace = 41;

// One record of a chain as the tests compare it.
struct Step {
  // Only the first card of a record is kept, and its count not at all, so a move of several cards
  // would compare equal to a move of its first card. That is enough for the single-card steps
  // expected here.
  MoveKind kind;
  const Card* card = nullptr;
  int from = -1, to = -1;
  // Cards compare by address, not by rank and suit, so sending the wrong one of two equal Aces is
  // a mismatch.
  bool operator==(const Step&) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Step. It makes a failed comparison list ranks, suits and pile numbers instead of raw bytes.
void PrintTo(const Step& s, std::ostream* os) {
  *os << "{kind " << static_cast<int>(s.kind);
  if (s.card) *os << ", card " << s.card->rank << "/" << s.card->suit;
  *os << ", " << s.from << "->" << s.to << "}";
}

// A missing pile gives -1, the default of Step, which is why a bare {ScoreUp} equals a score
// record without piles.
int indexOf(const Pile* p) { return p ? p->index : -1; }

// Only reads the chain, which stays with the caller. A null chain gives an empty list, and that is
// how a rule that moved nothing shows up in the comparisons.
std::vector<Step> stepsOf(const Move* chain) {
  std::vector<Step> steps;
  for (; chain; chain = chain->next)
    steps.push_back({chain->kind, chain->cards.empty() ? nullptr : chain->cards[0], indexOf(chain->source),
                     indexOf(chain->target)});
  return steps;
}

// A card the rule is expected to send home, in the order it decides them.
struct Sent {
  const Card* card;
  int from, to;
};

// What an animated rule hands back: the chain newest step first, each card
// behind its score step.
std::vector<Step> newestFirst(const std::vector<Sent>& sent) {
  std::vector<Step> steps;
  // For sent cards x then y the result is move y, score, move x, score. Within a pair the move
  // stands nearer the head, so the rule has to add the score step first and the move in front of
  // it.
  for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
    steps.push_back({MoveCards, it->card, it->from, it->to});
    steps.push_back({ScoreUp});
  }
  return steps;
}

// The setup functions of the case table are not members and receive this fixture by reference, so
// what they lay cards with is public while the rest stays protected.
class AutoMoves : public ClickTable {
 public:
  // What the case tables lay their cards with.
  using ClickTable::lay;
  using ClickTable::pile;
  // Lays rank `from` up to rank `to` of one suit, bottom first.
  void ascending(int index, int suit, int from, int to) {
    // Cards are laid one at a time, each on top of the last, so the highest rank ends on top. With
    // `from` above `to` nothing is laid.
    for (int r = from; r <= to; ++r) lay(index, {{r, suit}});
  }

 protected:
  // An animated rule leaves cards that are planned elsewhere but have not landed. The animator is
  // emptied while the table and its cards still exist, before the base class takes anything down.
  void TearDown() override {
    if (table) table->animator->clear();
    ClickTable::TearDown();
  }
  // A table of its own for each case, the game selected and every pile empty.
  void fresh(int game) {
    // A test calls this once per case in a loop, so moves still pending from the previous case are
    // dropped before their table is destroyed by the assignment below.
    if (table) table->animator->clear();
    table = std::make_unique<CardTable>(1, 64);
    // The global pointer has to follow the new table before select runs, since the previous table
    // is already gone.
    cardTable = table.get();
    select(game);
  }
  // Runs a rule; the history takes the chain so the table frees it.
  std::vector<Step> run(AutoMoveFn rule) {
    // The steps are copied out before push, because the history owns the chain from then on. A
    // rule that moved nothing passes its null chain to push as well.
    Move* chain = rule(window.windowCanvas());
    std::vector<Step> steps = stepsOf(chain);
    table->history->push(chain);
    return steps;
  }
  // Position i of the result belongs to pile i, so the pile numbers of a Sent record can index it
  // directly.
  std::vector<int> plannedCounts() const {
    std::vector<int> counts;
    for (int i = 0; i < table->pileCount; ++i) counts.push_back(table->pile(i)->plannedCount);
    return counts;
  }
};

// The setup is a plain function pointer, so its lambdas can capture nothing and reach the table
// only through the fixture argument.
struct VariantCase {
  const char* what;
  int game;
  AutoMoveFn rule;
  // Lays the cards and names what should go home, in decision order.
  std::vector<Sent> (*setup)(AutoMoves&);
};

// In these layouts lay returns the last card it put down, a third value of true means face down,
// and piles that are not mentioned stay empty. An empty stock or waste is therefore often part of
// the condition being tested.
const VariantCase variantCases[] = {
    {"Klondike: a freed Ace goes to its suit's foundation, the Two stays", Klondike, autoKlondike,
     [](AutoMoves& t) -> std::vector<Sent> {
       // This card keeps the stock from being empty. Without it the game would finish itself and
       // the Two would follow the Ace, as in the next case.
       t.lay(0, {{Nine, Clubs, true}});
       Card* ace = t.lay(3, {{Five, Clubs, true}, {Ace, Hearts}});
       t.lay(4, {{Two, Hearts}});
       return {{ace, 3, 11}};
     }},
    {"Klondike: stock and waste gone and all face up, the game finishes itself", Klondike, autoKlondike,
     [](AutoMoves& t) -> std::vector<Sent> {
       Card* two = t.lay(2, {{Two, Hearts}});
       Card* ace = t.lay(3, {{Ace, Hearts}});
       Card* club = t.lay(4, {{Ace, Clubs}});
       // The Two lies on the earliest pile but goes last: it fits only after the Ace of hearts is
       // sent, and the club Ace on pile 4 is sent before the rule comes back to pile 2.
       return {{ace, 3, 11}, {club, 4, 9}, {two, 2, 11}};
     }},
    {"Klondike: a face-down card left in the tableau stops the finish", Klondike, autoKlondike,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.lay(2, {{Two, Hearts}});
       Card* ace = t.lay(3, {{Ace, Hearts}});
       // Stock and waste are empty as in the case above, so the face-down King alone keeps the Two
       // from following its Ace.
       t.lay(5, {{King, Spades, true}, {Queen, Diamonds}});
       return {{ace, 3, 11}};
     }},
    {"Klondike: an Ace on a busy pile stays", Klondike, autoKlondike,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.lay(3, {{Ace, Hearts}});
       t.pile(3)->busy = 1;
       return {};
     }},
    {"Klondike: a busy foundation is passed over", Klondike, autoKlondike,
     [](AutoMoves& t) -> std::vector<Sent> {
       Card* ace = t.lay(3, {{Ace, Hearts}});
       t.pile(11)->busy = 1;
       // The Ace is not held back when its usual foundation 11 is busy; it starts foundation 9
       // instead. The suit's own place is a preference, not a condition.
       return {{ace, 3, 9}};
     }},
    {"Club: the second Ace of a suit lands four foundations from the first", Club, autoClub,
     [](AutoMoves& t) -> std::vector<Sent> {
       Card* first = t.lay(2, {{Ace, Clubs}});
       Card* second = t.lay(3, {{Ace, Clubs}});
       return {{first, 2, 13}, {second, 3, 17}};
     }},
    {"Seahaven: any card that fits goes, from the cells first", SeahavenWide, autoAny,
     [](AutoMoves& t) -> std::vector<Sent> {
       Card* ace = t.lay(0, {{Ace, Spades}});
       Card* two = t.lay(4, {{Two, Spades}});
       // The Two fits although the Ace has not landed yet, so the rule must judge foundation 14 by
       // its planned top.
       return {{ace, 0, 14}, {two, 4, 14}};
     }},
    {"Seahaven: nothing builds on a busy foundation", SeahavenWide, autoAny,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.lay(14, {{Ace, Spades}});
       t.pile(14)->busy = 1;
       t.lay(4, {{Two, Spades}});
       return {};
     }},
    {"Miss Milligan: a foundation completed in the same call takes no wrapped Ace", MissMilligan, autoAny,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.ascending(10, Spades, Ace, Queen);
       Card* ace = t.lay(2, {{Ace, Spades}});
       Card* king = t.lay(2, {{King, Spades}});
       // The King lies on the Ace, so it goes first and completes foundation 10. The Ace then
       // uncovered starts foundation 11 instead of wrapping round onto that King.
       return {{king, 2, 10}, {ace, 2, 11}};
     }},
    {"Demon: with stock, waste and reserve empty the tableau goes home", Demon, autoWhenReservesEmpty,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.lay(7, {{Five, Diamonds}});
       Card* six = t.lay(3, {{Six, Diamonds}});
       return {{six, 3, 7}};
     }},
    {"Demon: a card left in the reserve keeps the tableau where it is", Demon, autoWhenReservesEmpty,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.lay(7, {{Five, Diamonds}});
       t.lay(3, {{Six, Diamonds}});
       // Pile 2 is the reserve. This one card is the whole difference from the case before, where
       // the same Six went home.
       t.lay(2, {{King, Clubs}});
       return {};
     }},
    {"Agnes: a card of the base rank starts its suit's foundation", AgnesI, autoAgnes,
     [](AutoMoves& t) -> std::vector<Sent> {
       // The Seven already on the first foundation sets the base rank. The hearts Seven then goes
       // to 8 + 2 = 10.
       t.lay(8, {{Seven, Clubs}});
       Card* seven = t.lay(1, {{Seven, Hearts}});
       return {{seven, 1, 10}};
     }},
    {"Seven Devils: Aces of the waste and tableau go, the devil's stays", SevenDevils, autoAces,
     [](AutoMoves& t) -> std::vector<Sent> {
       Card* club = t.lay(1, {{Ace, Clubs}});
       Card* diamond = t.lay(2, {{Ace, Diamonds}});
       t.lay(9, {{Ace, Spades}});
       return {{club, 1, 10}, {diamond, 2, 11}};
     }},
    {"Strategy: only the waste's Aces while the stock has cards", Strategy, autoStrategy,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.lay(0, {{Nine, Clubs, true}});
       Card* ace = t.lay(1, {{Ace, Hearts}});
       // The Two would fit on the Ace once that is planned on foundation 12, but the tableau is
       // not looked at while the stock holds a card.
       t.lay(2, {{Two, Hearts}});
       return {{ace, 1, 12}};
     }},
    {"Strategy: stock and waste empty, the tableau goes home", Strategy, autoStrategy,
     [](AutoMoves& t) -> std::vector<Sent> {
       Card* ace = t.lay(1, {{Ace, Hearts}});
       Card* two = t.lay(2, {{Two, Hearts}});
       return {{ace, 1, 12}, {two, 2, 12}};
     }},
    {"Terrace: nothing before the base card is chosen", Terrace, autoTerrace,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.lay(0, {{Nine, Clubs, true}});
       t.lay(1, {{Five, Hearts}});
       return {};
     }},
    {"Terrace: a card of the base rank goes home", Terrace, autoTerrace,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.lay(0, {{Nine, Clubs, true}});
       // The first foundation card fixes the base rank, here Five. In the case above the
       // foundations are empty, so a Five has nothing to match.
       t.lay(11, {{Five, Spades}});
       Card* five = t.lay(1, {{Five, Hearts}});
       return {{five, 1, 13}};
     }},
    {"Terrace: stock and waste empty and one terrace card, everything that fits goes", Terrace, autoTerrace,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.lay(11, {{Five, Spades}});
       Card* five = t.lay(2, {{Five, Hearts}});
       Card* six = t.lay(19, {{Six, Spades}});
       return {{five, 2, 13}, {six, 19, 11}};
     }},
    {"Terrace: two terrace cards left, only base cards go", Terrace, autoTerrace,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.lay(11, {{Five, Spades}});
       Card* five = t.lay(2, {{Five, Hearts}});
       // The Six of spades would fit on the Five of foundation 11, but the Seven under it makes
       // two terrace cards, one more than the free finish allows.
       t.lay(19, {{Seven, Clubs}, {Six, Spades}});
       return {{five, 2, 13}};
     }},
    {"Polyandry: Tens but the hearts go, face down or up", Polyandry, autoPolyandry,
     [](AutoMoves& t) -> std::vector<Sent> {
       Card* club = t.lay(9, {{Ten, Clubs}});
       t.lay(10, {{Ten, Hearts}});
       Card* diamond = t.lay(11, {{Ten, Diamonds, true}});
       return {{club, 9, 1}, {diamond, 11, 2}};
     }},
    {"Sir Tommy: one Ace of the waste per call", SirTommy, autoSirTommy,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.lay(1, {{Ace, Clubs}});
       Card* ace = t.lay(1, {{Ace, Diamonds}});
       // The club Ace is uncovered once this one is planned away, yet it waits for another call.
       return {{ace, 1, 7}};
     }},
    {"Forty Thieves: a safe Six goes home", FortyThieves, autoSafe,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.lay(12, {{Ace, Clubs}});
       t.ascending(13, Spades, Ace, Five);
       t.ascending(14, Spades, Ace, Five);
       Card* six = t.lay(2, {{Six, Spades}});
       return {{six, 2, 13}};
     }},
    {"Forty Thieves: a Six the other Five may still need stays", FortyThieves, autoSafe,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.lay(12, {{Ace, Clubs}});
       t.ascending(13, Spades, Ace, Five);
       // This foundation stops at Four, so the other Five of spades may still be in play and need
       // the Six to lie on. In the case before both had reached Five.
       t.ascending(14, Spades, Ace, Four);
       t.lay(2, {{Six, Spades}});
       return {};
     }},
    {"Baker's Dozen: a card goes when two foundations reached the rank below", BakersDozen, autoSafe,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.ascending(13, Clubs, Ace, Two);
       t.ascending(14, Diamonds, Ace, Two);
       Card* three = t.lay(0, {{Three, Clubs}});
       return {{three, 0, 13}};
     }},
    // The Four is safe only once the Three is home: the foundations are
    // judged as they are after each card sent, not as the pass found them.
    {"Baker's Dozen: a card sent home makes the one under it safe at once", BakersDozen, autoSafe,
     [](AutoMoves& t) -> std::vector<Sent> {
       t.ascending(13, Clubs, Ace, Two);
       t.ascending(14, Diamonds, Ace, Three);
       // Foundation 16 stays empty on purpose. With all four started, two foundations at Two or
       // higher would already make the Four safe, and the case would no longer depend on the Three
       // going first.
       t.lay(15, {{Ace, Hearts}});
       Card* four = t.lay(0, {{Four, Diamonds}});
       Card* three = t.lay(0, {{Three, Clubs}});
       Card* two = t.lay(1, {{Two, Hearts}});
       return {{three, 0, 13}, {four, 0, 14}, {two, 1, 15}};
     }},
};

TEST_F(AutoMoves, AnimatedVariantsPlanTheirMovesAndOnlyWhenTheOptionIsOn) {
  for (const VariantCase& c : variantCases) {
    SCOPED_TRACE(c.what);
    fresh(c.game);
    const std::vector<Sent> sent = c.setup(*this);
    const TableState before = state();
    const std::vector<int> plannedBefore = plannedCounts();

    // The run with the option off comes first on the same layout, so it also has to leave the
    // planned counts untouched for the run that follows.
    table->autoMoveOn = false;
    EXPECT_TRUE(run(c.rule).empty()) << "moved with AutoMove off";
    EXPECT_EQ(plannedCounts(), plannedBefore);
    EXPECT_EQ(state(), before);

    table->autoMoveOn = true;
    EXPECT_EQ(run(c.rule), newestFirst(sent));
    // A fresh table starts at zero and each card sent home is worth one point.
    EXPECT_EQ(table->score, static_cast<int>(sent.size()));
    // Only the planned contents changed; the cards move when they land.
    TableState visible = state();
    // The score is counted when a move is planned, not when the card lands, so it is the one
    // visible value that may differ here.
    visible.score = before.score;
    EXPECT_EQ(visible, before);
    std::vector<int> expected = plannedBefore;
    // When several cards go to one pile, the last one sent has to be its planned top. In the
    // Klondike finish pile 11 gets the Ace and then the Two, so the Two is expected there and the
    // planned count rises by 2.
    std::vector<const Card*> lastSent(expected.size(), nullptr);
    for (const Sent& s : sent) {
      --expected[static_cast<size_t>(s.from)];
      ++expected[static_cast<size_t>(s.to)];
      lastSent[static_cast<size_t>(s.to)] = s.card;
      EXPECT_EQ(s.card->plannedPile, s.to);
    }
    EXPECT_EQ(plannedCounts(), expected);
    for (const Sent& s : sent) EXPECT_EQ(plannedTop(*pile(s.to)), lastSent[static_cast<size_t>(s.to)]);
  }
}

TEST_F(AutoMoves, SafeMeansNoCardInPlayCouldStillNeedIt) {
  struct Case {
    const char* what;
    int game;
    // List f goes on pile foundationFirst + f. An empty list leaves that foundation unstarted,
    // which matters because some answers depend on whether all of them have been started.
    std::vector<std::vector<CardSpec>> foundations;  // from foundationFirst on
    CardSpec card;
    bool safe;
  };
  const std::vector<CardSpec> spadesToFive = {{Ace, Spades}, {Two, Spades}, {Three, Spades}, {Four, Spades},
                                              {Five, Spades}};
  const std::vector<CardSpec> spadesToFour = {{Ace, Spades}, {Two, Spades}, {Three, Spades}, {Four, Spades}};
  const std::vector<CardSpec> clubsToFour = {{Ace, Clubs}, {Two, Clubs}, {Three, Clubs}, {Four, Clubs}};
  const std::vector<CardSpec> diamondsToFour = {{Ace, Diamonds}, {Two, Diamonds}, {Three, Diamonds},
                                                {Four, Diamonds}};
  const std::vector<CardSpec> clubsToThree = {{Ace, Clubs}, {Two, Clubs}, {Three, Clubs}};
  const std::vector<CardSpec> diamondsToThree = {{Ace, Diamonds}, {Two, Diamonds}, {Three, Diamonds}};
  // The games stand for three ways of building: same suit, any suit and alternating colours. In
  // each, the foundations that matter must show the rank below the card, but once all are started
  // a lag of one more rank is allowed. Spade foundations at Five and Four keep a Six of spades
  // back with three of eight started, and let it go with all eight started.
  const Case cases[] = {
      {"same suit, two packs: both spade foundations must show the Five", FortyThieves,
       {{{Ace, Clubs}}, spadesToFive, spadesToFour}, {Six, Spades}, false},
      {"same suit: both at Five", FortyThieves, {{{Ace, Clubs}}, spadesToFive, spadesToFive}, {Six, Spades}, true},
      {"same suit: all eight started, Five and Four are enough", FortyThieves,
       {{{Ace, Clubs}}, spadesToFive, spadesToFour, {{Ace, Hearts}}, {{Ace, Hearts}}, {{Ace, Diamonds}},
        {{Ace, Diamonds}}, {{Ace, Clubs}}},
       {Six, Spades}, true},
      {"an Ace before the first foundation has a card", FortyThieves, {{}, {{Ace, Spades}}}, {Ace, Spades}, false},
      {"an Ace once the first foundation has a card", FortyThieves, {{{Ace, Clubs}}}, {Ace, Spades}, true},
      {"a Two on the base rank", FortyThieves, {{{Ace, Clubs}}}, {Two, Hearts}, true},
      {"any suit, one pack: one foundation at Four is not enough", BakersDozen, {clubsToFour, {{Ace, Diamonds}}},
       {Five, Hearts}, false},
      {"any suit: two foundations at Four", BakersDozen, {clubsToFour, diamondsToFour}, {Five, Hearts}, true},
      {"any suit: two at Three while one foundation is unstarted", BakersDozen,
       {clubsToThree, diamondsToThree, {{Ace, Hearts}}}, {Five, Hearts}, false},
      {"any suit: all four started, two at Three", BakersDozen,
       {clubsToThree, diamondsToThree, {{Ace, Hearts}}, {{Ace, Spades}}}, {Five, Hearts}, true},
      {"alternating colours: a red Six once both black Fives are home", Klondike,
       {{{Ace, Clubs}, {Two, Clubs}, {Three, Clubs}, {Four, Clubs}, {Five, Clubs}}, {}, {}, spadesToFive},
       {Six, Hearts}, true},
      {"alternating colours: one black Five short", Klondike,
       {{{Ace, Clubs}, {Two, Clubs}, {Three, Clubs}, {Four, Clubs}, {Five, Clubs}}, {}, {}, spadesToFour},
       {Six, Hearts}, false},
      {"alternating colours: red Fours do not count for a red Five", Klondike,
       {{{Ace, Clubs}}, diamondsToFour, {{Ace, Hearts}, {Two, Hearts}, {Three, Hearts}, {Four, Hearts}}},
       {Five, Diamonds}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh(c.game);
    for (size_t f = 0; f < c.foundations.size(); ++f)
      for (const CardSpec& s : c.foundations[f]) lay(table->foundationFirst + static_cast<int>(f), {s});
    Card* card = lay(table->tableauFirst, {c.card});
    // Safety is not the same as fitting. The Two of hearts counts as safe with only the club Ace
    // home, although no foundation could take it yet.
    EXPECT_EQ(isSafeToFoundation(card), c.safe);
  }
}

TEST_F(AutoMoves, ClearRunsTakesOnlyWholePilesOfOneSuitKingToAce) {
  struct Case {
    const char* what;
    int game, pile;
    // This is the pile that receives the run, not a yes-or-no value.
    int discard;  // -1: the run stays
    bool onAnotherCard = false, kingFaceDown = false, oddSeven = false, busy = false;
  };
  const Case cases[] = {
      {"Spider: a complete run", Spider, 2, 1},
      {"Mrs. Mop: a complete run", MrsMop, 0, 13},
      {"Spider: the run lies on another card", Spider, 3, -1, true},
      {"Spider: the King is face down", Spider, 4, -1, false, true},
      {"Spider: a Seven of another suit", Spider, 5, -1, false, false, true},
      {"Spider: the pile is busy", Spider, 6, -1, false, false, false, true},
      {"Microbe: no discard pile, the run stays", Microbe, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh(c.game);
    // The extra card goes down before the run so that it ends up at the bottom, under the King.
    if (c.onAnotherCard) lay(c.pile, {{Five, Hearts}});
    for (int r = King; r >= Ace; --r)
      lay(c.pile, {{r, c.oddSeven && r == Seven ? Clubs : Hearts, c.kingFaceDown && r == King}});
    if (c.busy) pile(c.pile)->busy = 1;
    std::vector<Sent> sent;
    // The King lies at index 0 and the Ace at index 12. Cards leave from the top, so k = 0 names
    // the Ace and k = 12 the King, which therefore ends on top of the discard pile.
    if (c.discard >= 0)
      for (int k = 0; k < 13; ++k) sent.push_back({pile(c.pile)->cards[12 - k], c.pile, c.discard});
    EXPECT_EQ(run(autoClearRuns), newestFirst(sent));
    EXPECT_EQ(table->score, static_cast<int>(sent.size()));
    if (c.discard >= 0) {
      EXPECT_EQ(pile(c.pile)->plannedCount, 0);
      EXPECT_EQ(pile(c.discard)->plannedCount, 13);
      EXPECT_EQ(plannedTop(*pile(c.discard))->rank, King);
    }
  }
}

TEST_F(AutoMoves, SuitRunPiles) {
  struct Case {
    const char* what;
    std::vector<CardSpec> cards;
    bool run;
  };
  // A face-down card is accepted at the bottom but not above it. A pile that passes here can thus
  // still be refused by autoClearRuns, which wants the King face up.
  const Case cases[] = {
      {"empty", {}, false},
      {"one card, even face down", {{Five, Clubs, true}}, true},
      {"descending one suit over a face-down bottom", {{Five, Clubs, true}, {Four, Clubs}, {Three, Clubs}}, true},
      {"another suit", {{Five, Clubs}, {Four, Spades}}, false},
      {"face down above the bottom", {{Five, Clubs}, {Four, Clubs, true}}, false},
      {"no wrap from Ace to King", {{Ace, Clubs}, {King, Clubs}}, false},
      {"ascending", {{Four, Clubs}, {Five, Clubs}}, false},
  };
  // One table serves all the cases, so pile 2 is emptied before each layout; leftover cards would
  // become part of the next run.
  fresh(Spider);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    while (pile(2)->count > 0) pile(2)->pop();
    for (const CardSpec& s : c.cards) lay(2, {s});
    EXPECT_EQ(isSuitRunPile(*pile(2)), c.run);
  }
}

// The bookkeeping rules move at once, whatever the option, in one undo step.
TEST_F(AutoMoves, AccordionShiftsTheRowIntoAGapInTheNextToLastSlot) {
  fresh(Accordion);
  // The option is off to show that this rule does not depend on it.
  table->autoMoveOn = false;
  lay(1, {{Two, Clubs}});
  Card* back = lay(1, {{Three, Clubs}});
  Card* a = lay(2, {{Four, Hearts}});
  Card* b = lay(3, {{Five, Hearts}});
  Card* c = lay(4, {{Six, Hearts}});
  Card* d = lay(6, {{Seven, Hearts}});
  const TableState before = state();

  Move* chain = autoAccordion(window.windowCanvas());
  // The gap is pile 5, before the last slot 6. It is filled from the nearest card backwards, 4 to
  // 5 first and 1 to 2 last, so each target is free when its card arrives; the newest step, from
  // pile 1, heads the list.
  const std::vector<Step> expected = {
      {MoveCards, back, 1, 2}, {MoveCards, a, 2, 3}, {MoveCards, b, 3, 4}, {MoveCards, c, 4, 5}};
  EXPECT_EQ(stepsOf(chain), expected);
  EXPECT_EQ(top(2), back);
  EXPECT_EQ(top(5), c);
  EXPECT_EQ(top(6), d);
  // Pile 1 gives up only its top card, so the Two of clubs stays.
  EXPECT_EQ(pile(1)->count, 1);
  // The helper takes over the chain, which must not be used afterwards. It leaves the table in the
  // redone state, and the last check needs that: with pile 5 filled again the rule has nothing to
  // do.
  expectTableUndoRedo(ChainPtr(chain), before);

  // No gap in the next-to-last slot: nothing.
  EXPECT_EQ(autoAccordion(window.windowCanvas()), nullptr);
}

TEST_F(AutoMoves, InterregnumCompletesTwelveCardFoundationsWithTheirIndicators) {
  fresh(Interregnum);
  table->autoMoveOn = false;
  Card* first = lay(1, {{Nine, Clubs}});
  Card* third = lay(3, {{Jack, Hearts}});
  lay(2, {{Ten, Spades}});
  // Ranks count from 0 for the Ace, so these twelve run from Ten through King and on from Ace to
  // Eight. The missing rank is Nine, which is what the indicator on pile 1 shows. Its suit differs
  // from the foundation's, so suit is no condition.
  for (int k = 0; k < 12; ++k) lay(9, {{(k + 9) % 13, Diamonds}});
  // Eleven cards are one short of the twelve needed, so foundation 10 and its indicator on pile 2
  // stay as they are.
  for (int k = 0; k < 11; ++k) lay(10, {{(k + 10) % 13, Clubs}});
  for (int k = 0; k < 12; ++k) lay(11, {{(k + 11) % 13, Spades}});
  const TableState before = state();

  Move* chain = autoInterregnum(window.windowCanvas());
  // Read from the back: foundation 11 is completed first, then 9, each by a move, a score step and
  // a flip. The flip is the newest of the three, so undo turns the card up before moving it back.
  const std::vector<Step> expected = {{FlipCard, first, 9, -1}, {ScoreUp}, {MoveCards, first, 1, 9},
                                      {FlipCard, third, 11, -1}, {ScoreUp}, {MoveCards, third, 3, 11}};
  EXPECT_EQ(stepsOf(chain), expected);
  EXPECT_EQ(table->score, 2);
  EXPECT_EQ(top(9), first);
  EXPECT_TRUE(first->faceDown);
  EXPECT_EQ(pile(10)->count, 11);
  EXPECT_EQ(pile(2)->count, 1);
  expectTableUndoRedo(ChainPtr(chain), before);
  // Undo turned the indicator face up and redo turned it down again, which shows that the flip is
  // recorded in the chain.
  EXPECT_TRUE(first->faceDown);
}

}  // namespace
