/*
 * Deals the solitaire games onto a table behind a headless window and checks which cards land on
 * which piles. The fixture builds a table with a seeded shuffle for each test; select() picks a
 * game, moveToFront() or moveToBack() may arrange its deck, and newDeal() lays the cards out in
 * the order the deck then has. The first tests walk data tables whose short strings are expanded
 * by parseShape() and parsePositions(); the later ones set up particular runs of cards. Cards are
 * mostly compared by pointer with deck entries, which tells the two copies in a double deck apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/deck.h"
#include "cards/pile.h"
#include "cards/random.h"
#include "engine/card_table.h"
#include "engine/history.h"
#include "games/game_def.h"
#include "games/pyramid_selection.h"
#include "platform/headless_window.h"
#include "platform/window.h"

namespace {

// Ranks count from zero, so Five is 4. The Jack has no name here and is written Queen - 1, which
// is 10.
constexpr int Ace = 0, Two = 1, Three = 2, Four = 3, Five = 4, Queen = 11, King = 12;
// AnySuit lies outside 0 to 3, so it cannot match a real suit; the homes table uses it where only
// the rank is fixed.
constexpr int Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3, AnySuit = -1;

// A table ready to deal: its own window and special cards, a fixed deck order.
class DealTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!emptyCard) {
      emptyCard = new Card(EmptyCardRank, EmptyCardRank);
      ownSpecialCards = true;
    }
    if (!gapCard) gapCard = new Card(GapCardRank, GapCardRank);
    setMainWindow(&window);
    table = std::make_unique<CardTable>(1, 64);
    cardTable = table.get();
    // The seed is set before both shuffles, so a test sees the same card order in each run and a
    // failure can be repeated.
    seedRandom(20240601);
    table->oneDeck->shuffle();
    table->twoDecks->shuffle();
  }
  // Undoes SetUp() in reverse. The global pointer is cleared before the table it points to is
  // destroyed, and the special cards go last because piles can still hold them, as pile 0 of Gaps
  // does with gapCard.
  void TearDown() override {
    cardTable = nullptr;
    table.reset();
    setMainWindow(nullptr);
    if (ownSpecialCards) {
      delete emptyCard;
      delete gapCard;
      emptyCard = gapCard = nullptr;
    }
  }

  // Selects a game without dealing, so a test can arrange the deck first.
  void select(int game) {
    ASSERT_TRUE(table->selectGame(game));
    ASSERT_GT(table->pileCount, 0) << "no piles built for game " << game;
  }
  // Deals from the deck as it stands. A test that wants its own card order calls select(),
  // arranges the deck and then calls newDeal() itself.
  void deal(int game) {
    select(game);
    table->newDeal();
  }
  // The deck in use depends on the selected game, with 52 cards for some and 104 for others, so
  // select() has to come before any arranging.
  Deck& deck() { return *table->deck; }
  Pile& pile(int i) { return *table->pile(i); }

  // Brings the first not yet placed card of each (rank, suit) to the front,
  // in the order given.
  void moveToFront(const std::vector<std::pair<int, int>>& wanted) {
    // Slots are filled in ascending order and swapInto() searches from the slot onwards, so a pair
    // listed twice takes the second copy the second time instead of pulling the first one out of
    // its slot.
    for (int k = 0; k < static_cast<int>(wanted.size()); ++k) swapInto(k, wanted[static_cast<size_t>(k)]);
  }
  // The same at the back: the last listed card becomes the deck's last.
  void moveToBack(const std::vector<std::pair<int, int>>& wanted) {
    // The listed cards take the last slots in order: four cards in a deck of 52 go to positions
    // 48, 49, 50 and 51.
    const int n = deck().size();
    for (int k = 0; k < static_cast<int>(wanted.size()); ++k)
      swapInto(n - static_cast<int>(wanted.size()) + k, wanted[static_cast<size_t>(k)]);
  }

  // Declared before table, so it is destroyed after it: members go in reverse order of
  // declaration.
  HeadlessWindow window{640, 480};
  std::unique_ptr<CardTable> table;
  // Records that SetUp() created the special cards; while it is false TearDown() leaves them
  // alone.
  bool ownSpecialCards = false;

 private:
  // Swaps instead of inserting, so the deck keeps the same set of cards and just two positions
  // change. A card that is already in its slot is swapped with itself.
  void swapInto(int at, std::pair<int, int> card) {
    for (int i = at; i < deck().size(); ++i) {
      const Card* c = deck().entry(i);
      if (c->rank == card.first && c->suit == card.second) {
        std::swap(deck().entry(at), deck().entry(i));
        return;
      }
    }
    // Not found after the slot: look before it (cards placed at the back).
    for (int i = 0; i < at; ++i) {
      const Card* c = deck().entry(i);
      if (c->rank == card.first && c->suit == card.second) {
        std::swap(deck().entry(at), deck().entry(i));
        return;
      }
    }
    FAIL() << "card not in deck";
  }
};

// "a" or "a-b".
std::pair<int, int> parseRange(const std::string& s) {
  // Both ends are inclusive, and a lone number gives a range of one: "21-27" becomes {21, 27} and
  // "51" becomes {51, 51}, so callers can loop from first to second in either case.
  const auto dash = s.find('-');
  if (dash == std::string::npos) return {std::atoi(s.c_str()), std::atoi(s.c_str())};
  return {std::atoi(s.substr(0, dash).c_str()), std::atoi(s.substr(dash + 1).c_str())};
}

// One pile's expected contents: card count and face-down flags from the bottom.
struct PileShape {
  int count = 0;
  // Empty for an empty pile, which is also what downPattern() returns for one.
  std::string down;  // one 'd' or 'u' per card
};

// Tokens "piles=n" (each pile n cards, all face up), "piles=n/k" (the bottom k
// face down), "piles=n/dudu" (pattern from the bottom) and "piles~n" (n cards
// over the range in all, face up). Piles not named are empty.
struct Expected {
  // Keyed by pile number. A missing key means the pile must be empty, not that it goes unchecked.
  std::map<int, PileShape> piles;
  // An inclusive pile range and the number of cards expected over the whole of it.
  std::vector<std::pair<std::pair<int, int>, int>> totals;
};

// Turns a shape string into expectations. For "0=71 2-12=3/1", pile 0 gets 71 cards face up, and
// piles 2 to 12 get 3 cards each with the flags "duu", since only the bottom card is face down.
Expected parseShape(const std::string& text) {
  Expected e;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    const auto op = token.find_first_of("=~");
    const auto range = parseRange(token.substr(0, op));
    const std::string rest = token.substr(op + 1);
    const auto slash = rest.find('/');
    // Without a slash the position is npos, so substr() takes the whole rest as the count.
    const int n = std::atoi(rest.substr(0, slash).c_str());
    if (token[op] == '~') {
      e.totals.push_back({range, n});
      continue;
    }
    // Starts with all cards face up; the part after a slash, if there is one, then replaces or
    // overwrites these flags.
    std::string down(static_cast<size_t>(n), 'u');
    if (slash != std::string::npos) {
      const std::string pattern = rest.substr(slash + 1);
      // The first character tells the two forms apart. A letter means the pattern is taken as it
      // stands, so "4/dudu" must spell out all four cards; a number turns that many cards from the
      // bottom face down.
      if (pattern[0] == 'd' || pattern[0] == 'u')
        down = pattern;
      else
        std::fill_n(down.begin(), std::atoi(pattern.c_str()), 'd');
    }
    for (int i = range.first; i <= range.second; ++i) e.piles[i] = {n, down};
  }
  return e;
}

// Written bottom card first, the same direction as PileShape::down, so the two strings can be
// compared directly.
std::string downPattern(const Pile& p) {
  std::string s;
  for (int k = 0; k < p.count; ++k) s += p.cards[k]->faceDown ? 'd' : 'u';
  return s;
}

struct GameShape {
  int game;
  // Counts the piles that stay empty too: game 0 has 8 piles although its deal fills only pile 0.
  int piles;
  // The counts add up to the whole deck except where cards are set aside. For game 20 that is 24 +
  // 1 + 2 + 3 + 4 + 5 + 6 + 7 = 52.
  const char* shape;
};

// What every game's deal leaves on each pile, stocks included.
const GameShape gameShapes[GameCount] = {
    {0, 8, "0=52"},
    {1, 9, "0=44 1-4=1 5-8=1"},
    {2, 9, "0=48 5-8=1"},
    {3, 17, "0-12=4"},
    {4, 12, "0-3=1 4-11=6"},
    {5, 26, "0-5=6 6-21=1"},
    {6, 10, "0=48 6-9=1"},
    {7, 18, "0=36 2-17=1"},
    {8, 21, "0=71 2-12=3/1"},
    {9, 11, "0=46 2-6=1 7=1"},
    {10, 11, "0=34 2=13/12 3-6=1 7=1"},
    {11, 11, "0=35 2=13/12 3-6=1"},
    {12, 20, "0=64 2-11=4"},
    {13, 20, "0=64 2-11=4"},
    {14, 20, "0=74 2-11=3/1"},
    {15, 53, "0=3 1-52~48"},
    {16, 9, "0=16 1=1 2-8=5"},
    {17, 32, "0-7=11 8-23=1"},
    {18, 6, "0=48 2-5=1"},
    {19, 25, "0=88 1-8=1 17-24=1"},
    {20, 13, "0=24 2=1 3=2/1 4=3/2 5=4/3 6=5/4 7=6/5 8=7/6"},
    {21, 12, "0=23 1=7 2=6 3=5 4=4 5=3 6=2 7=1 8=1"},
    {22, 19, "0=16 1-7=1 8=7 9=6 10=5 11=4 12=3 13=2 14=1 15=1"},
    {23, 18, "0=96 2-9=1"},
    {24, 25, "0=86 4-5=1 9-24=1"},
    {25, 32, "0=24 3-30=1"},
    {26, 13, "0=4 5-8=1 9-12=11"},
    {27, 18, "1-2=1 4-13=5"},
    {28, 16, "4-11=6 12-15=1"},
    {29, 18, "0=69 2=7/6 3=6/5 4=5/4 5=4/3 6=3/2 7=2/1 8=1 9=7"},
    {30, 22, "0-16=3 17=1"},
    {31, 13, "0-12=4"},
    {32, 13, "0=60 1-11=4/dudu"},
    {33, 14, "0-12=8"},
    {34, 8, "0=3 1-4=7/3 5-7=7"},
    {35, 12, "0=70 2-4=3/2 5-8=4/3 9-11=3/2"},
    {36, 9, "0=31 2-8=3/2"},
    {37, 16, "0=96 8-15=1"},
    {38, 10, "0=52"},
    {39, 14, "0=52"},
    {40, 19, "0=87 2-10=1 11-18=1"},
    {41, 20, "0=89 2-5=1 19=11"},
};

// The cards every deal of a game sets on given piles (piles first..last).
struct Home {
  // Each pile from first to last must hold exactly one card of this rank, and of this suit unless
  // it is AnySuit.
  int game, first, last, rank, suit;
};
// Rows of one game stand together so that they are checked against a single deal. Game 40 plays
// with two decks, so each King appears twice, on two different piles.
const Home homes[] = {
    {1, 1, 4, Ace, AnySuit},    {4, 0, 3, Ace, AnySuit},    {6, 6, 6, Ace, Spades},    {6, 7, 7, Two, Spades},
    {6, 8, 8, Three, Spades},   {6, 9, 9, Four, Spades},    {24, 4, 4, Queen, Hearts}, {24, 5, 5, Queen - 1, Hearts},
    {28, 12, 12, Ace, Clubs},   {28, 13, 13, Ace, Diamonds}, {28, 14, 14, Ace, Hearts}, {28, 15, 15, Ace, Spades},
    {37, 8, 15, Ace, AnySuit},  {40, 2, 2, King, Spades},   {40, 3, 3, Ace, Hearts},   {40, 4, 4, King, Spades},
    {40, 5, 5, King, Diamonds}, {40, 6, 6, King, Hearts},   {40, 7, 7, King, Diamonds}, {40, 8, 8, King, Clubs},
    {40, 9, 9, King, Hearts},   {40, 10, 10, King, Clubs},
};

// Which deck positions (bottom card first) end on a pile.
struct Order {
  int game, pile;
  // Ranges separated by spaces; the k-th position they expand to belongs to the pile's k-th card.
  const char* positions;
};
// A pile filled in two rounds has two ranges. In game 35, piles 2 to 11 first take three cards
// each, positions 0 to 29, then piles 5 to 8 take one more each. Pile 5 therefore holds 9 to 11
// and then 30, and the stock starts at 34.
const Order orders[] = {
    {20, 2, "0"},         {20, 3, "1-2"},       {20, 8, "21-27"},     {20, 0, "28-51"},
    {35, 2, "0-2"},       {35, 5, "9-11 30"},   {35, 8, "18-20 33"},  {35, 11, "27-29"},  {35, 0, "34-103"},
    {31, 0, "0-3"},       {31, 1, "4-7"},       {22, 8, "0-6"},       {22, 14, "27"},     {22, 15, "28"},
    {22, 1, "29"},        {22, 7, "35"},        {22, 0, "36-51"},     {10, 2, "0-12"},    {10, 7, "13"},
    {10, 3, "14"},        {10, 0, "18-51"},     {41, 19, "0-10"},     {41, 5, "14"},      {5, 0, "0-5"},
    {5, 21, "51"},        {27, 1, "0"},         {27, 2, "1"},         {27, 4, "2-6"},     {26, 5, "0"},
    {26, 9, "4-14"},      {9, 7, "51"},         {16, 1, "51"},        {16, 0, "35-50"},   {30, 17, "51"},
};

// Expands the ranges in the order written, so "9-11 30" gives 9, 10, 11, 30.
std::vector<int> parsePositions(const std::string& text) {
  std::vector<int> out;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    const auto r = parseRange(token);
    for (int i = r.first; i <= r.second; ++i) out.push_back(i);
  }
  return out;
}

using Snapshot = std::vector<std::vector<std::pair<const Card*, int>>>;
// Records the card pointers and face-down flags of each pile from the bottom. Empty piles keep an
// empty entry, so two snapshots are equal only if the same cards lie in the same places, turned
// the same way.
Snapshot snapshot(const CardTable& t) {
  Snapshot s(static_cast<size_t>(t.pileCount));
  for (int i = 0; i < t.pileCount; ++i) {
    const Pile* p = t.pile(i);
    for (int k = 0; k < p->count; ++k) s[static_cast<size_t>(i)].push_back({p->cards[k], p->cards[k]->faceDown});
  }
  return s;
}

TEST_F(DealTest, EveryGameDealsItsLayoutAndEveryCardOnce) {
  for (const GameShape& g : gameShapes) {
    SCOPED_TRACE(gameDef(g.game).gameName);
    deal(g.game);
    ASSERT_EQ(table->pileCount, g.piles);

    const Expected e = parseShape(g.shape);
    for (int i = 0; i < table->pileCount; ++i) {
      bool inTotal = false;
      // Piles inside a "~" range are left to the loop below, because which of them are empty
      // depends on the deck order.
      for (const auto& t : e.totals) inTotal |= i >= t.first.first && i <= t.first.second;
      if (inTotal) continue;
      const auto it = e.piles.find(i);
      const PileShape want = it == e.piles.end() ? PileShape{} : it->second;
      EXPECT_EQ(pile(i).count, want.count) << "pile " << i;
      EXPECT_EQ(downPattern(pile(i)), want.down) << "pile " << i;
    }
    // For Gaps, 48 cards over 52 cells with at most one in each leaves exactly four cells empty,
    // wherever the Aces happened to be.
    for (const auto& t : e.totals) {
      int sum = 0;
      for (int i = t.first.first; i <= t.first.second; ++i) {
        sum += pile(i).count;
        EXPECT_LE(pile(i).count, 1) << "cell " << i;
        EXPECT_EQ(downPattern(pile(i)), std::string(static_cast<size_t>(pile(i).count), 'u'));
      }
      EXPECT_EQ(sum, t.second);
    }

    // Each deck card lies once, where it says it lies; only Gaps sets some aside.
    std::map<const Card*, int> seen;
    for (int i = 0; i < table->pileCount; ++i)
      for (int k = 0; k < pile(i).count; ++k) {
        const Card* c = pile(i).cards[k];
        // One gapCard object lies several times on the same pile, so it would fail the uniqueness
        // check and cannot record a single position.
        if (c == gapCard) continue;
        EXPECT_EQ(seen.count(c), 0u) << "card twice, pile " << i;
        seen[c] = i;
        EXPECT_EQ(c->pileIndex, i);
        EXPECT_EQ(c->indexInPile, k);
      }
    int aside = 0;
    // Goes through the deck from the other side to find the cards that no pile holds.
    for (int d = 0; d < deck().size(); ++d) {
      const Card* c = deck().entry(d);
      if (seen.count(c)) continue;
      ++aside;
      EXPECT_EQ(c->pileIndex, -1);
      EXPECT_EQ(c->rank, Ace) << "only Gaps' Aces stay off the table";
    }
    EXPECT_EQ(aside, g.game == GapsGame ? 4 : 0);
    // Fails if a pile holds a card that is not from this deck: such a card raises seen without
    // being one of the deck's entries.
    EXPECT_EQ(static_cast<int>(seen.size()) + aside, deck().size());

    EXPECT_EQ(table->turnCount, g.game == 20 ? 3 : 1) << "only Klondike turns three";
    EXPECT_EQ(table->history->undoTop, nullptr) << "a deal is not undoable";
  }
}

TEST_F(DealTest, CardsPickedOutLandOnTheirHomes) {
  for (const Home& h : homes) {
    SCOPED_TRACE(gameDef(h.game).gameName);
    // Rows that follow each other for the same game reuse the deal already on the table.
    if (table->gameIndex != h.game) deal(h.game);
    for (int i = h.first; i <= h.last; ++i) {
      // Must be fatal, since the checks after it read cards[0].
      ASSERT_EQ(pile(i).count, 1) << "pile " << i;
      EXPECT_EQ(pile(i).cards[0]->rank, h.rank) << "pile " << i;
      if (h.suit != AnySuit) {
        EXPECT_EQ(pile(i).cards[0]->suit, h.suit) << "pile " << i;
      }
    }
  }
}

TEST_F(DealTest, CardsGoOutInDeckOrderPileByPile) {
  for (const Order& o : orders) {
    SCOPED_TRACE(std::string(gameDef(o.game).gameName) + ", pile " + std::to_string(o.pile));
    if (table->gameIndex != o.game) deal(o.game);
    const std::vector<int> want = parsePositions(o.positions);
    ASSERT_EQ(pile(o.pile).count, static_cast<int>(want.size()));
    // For game 5, pile 21 is the last of the 16 single cards that follow six piles of six, so it
    // holds position 36 + 15 = 51.
    for (size_t k = 0; k < want.size(); ++k) EXPECT_EQ(pile(o.pile).cards[k], deck().entry(want[k])) << "card " << k;
  }
}

TEST_F(DealTest, SameDeckDealsTheSameLayoutAgain) {
  for (int game = 0; game < GameCount; ++game) {
    SCOPED_TRACE(gameDef(game).gameName);
    deal(game);
    const Snapshot first = snapshot(*table);
    // Disturb the table as play would: move a card and turn another.
    for (int i = 0; i < table->pileCount; ++i)
      if (pile(i).count > 1) {
        // The pile has more than one card, so after the pop a bottom card is still there to be
        // turned below. The modulo sends the card to pile 0 when the last pile was chosen.
        Card* c = pile(i).pop();
        c->faceDown = 1;
        pile((i + 1) % table->pileCount).push(c);
        pile(i).cards[0]->faceDown ^= 1;
        break;
      }
    // The deck has not been shuffled in between, so any difference from the first layout must come
    // from state that the new deal failed to reset.
    table->newDeal();
    EXPECT_EQ(snapshot(*table), first);
  }
}

TEST_F(DealTest, AuldLangSyneSendsAcesHomeAndTamOShanterDealsThem) {
  for (int game : {AuldLangSyneGame, 2}) {
    SCOPED_TRACE(gameDef(game).gameName);
    select(game);
    // The Ace at position 1 separates the two games: one skips it when filling piles 5 to 8, the
    // other deals it there like any other card.
    moveToFront({{Two, Clubs}, {Ace, Diamonds}, {Three, Clubs}, {Four, Clubs}, {Five, Clubs}});
    table->newDeal();
    if (game == AuldLangSyneGame) {
      EXPECT_EQ(pile(1).cards[0], deck().entry(1));
      // Position 1 is absent because that Ace has gone to pile 1, so the four piles take positions
      // 0, 2, 3 and 4.
      const std::vector<int> dueGotNext{0, 2, 3, 4};
      for (int i = 5; i <= 8; ++i) EXPECT_EQ(pile(i).cards[0], deck().entry(dueGotNext[static_cast<size_t>(i - 5)]));
      for (int k = 0; k < pile(0).count; ++k) EXPECT_NE(pile(0).cards[k]->rank, Ace);
      EXPECT_EQ(table->score, 4);
    } else {
      // Here the Ace of diamonds stays in sequence and ends up on pile 6.
      for (int i = 5; i <= 8; ++i) EXPECT_EQ(pile(i).cards[0], deck().entry(i - 5));
      for (int i = 1; i <= 4; ++i) EXPECT_EQ(pile(i).count, 0);
      EXPECT_EQ(table->score, 0);
    }
  }
}

TEST_F(DealTest, KingFirstGroupsPutKingsAtTheBottom) {
  struct Case {
    int game;
    std::vector<std::pair<int, int>> group;
    std::vector<int> bottomFirst;  // deck positions
  };
  // The expected orders follow from swapping each King, in deck order, with the lowest slot not
  // yet holding one. Queen, King, Jack, King swaps 1 with 0, giving 1, 0, 2, 3, and then 3 with
  // slot 1, giving 1, 3, 2, 0. The other cards therefore do not keep their order. The last case
  // has no King and stays as dealt.
  const Case cases[] = {
      {3, {{Queen, Clubs}, {King, Clubs}, {Queen - 1, Clubs}, {King, Diamonds}}, {1, 3, 2, 0}},
      {3, {{Two, Clubs}, {Three, Clubs}, {Four, Clubs}, {King, Spades}}, {3, 1, 2, 0}},
      {30, {{Queen, Clubs}, {King, Clubs}, {King, Diamonds}}, {1, 2, 0}},
      {30, {{King, Clubs}, {Two, Clubs}, {King, Diamonds}}, {0, 2, 1}},
      {30, {{Two, Clubs}, {Three, Clubs}, {Four, Clubs}}, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(gameDef(c.game).gameName);
    select(c.game);
    moveToFront(c.group);
    table->newDeal();
    ASSERT_EQ(pile(0).count, static_cast<int>(c.bottomFirst.size()));
    for (size_t k = 0; k < c.bottomFirst.size(); ++k) EXPECT_EQ(pile(0).cards[k], deck().entry(c.bottomFirst[k]));
  }
}

TEST_F(DealTest, ShamrocksCapsEveryFanAtThree) {
  deal(30);
  // Pile 17 is included although it is dealt a single card: the limit belongs to the fan, not to
  // the number of cards dealt.
  for (int i = 0; i <= 17; ++i) EXPECT_EQ(pile(i).capacity, 3) << "pile " << i;
  EXPECT_EQ(pile(18).capacity, 13);
}

TEST_F(DealTest, GapsLeavesTheAcesOutAndShowsThreeRedeals) {
  select(GapsGame);
  // Aces in the first and last deck positions put a gap at both ends of the layout, cells 1 and
  // 52.
  moveToFront({{Ace, Clubs}});
  moveToBack({{Ace, Hearts}});
  table->newDeal();
  for (int cell = 1; cell <= 52; ++cell) {
    // Cell n belongs to deck position n - 1 even after an Ace has been left out; the later cards
    // do not move up to close the gap.
    const bool ace = deck().entry(cell - 1)->rank == Ace;
    EXPECT_EQ(pile(cell).count, ace ? 0 : 1) << "cell " << cell;
  }
  EXPECT_EQ(pile(1).count, 0);
  EXPECT_EQ(pile(52).count, 0);
  ASSERT_EQ(pile(0).count, 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(pile(0).cards[k], gapCard);
}

TEST_F(DealTest, BeleagueredCastleFindsAcesLateAndEarly) {
  for (bool acesLast : {true, false}) {
    SCOPED_TRACE(acesLast ? "Aces last" : "Aces first");
    select(4);
    // Deliberately not in suit order: the foundations must take the Aces in the order the deck has
    // them, so pile 0 gets spades here.
    const std::vector<std::pair<int, int>> aces{{Ace, Spades}, {Ace, Clubs}, {Ace, Hearts}, {Ace, Diamonds}};
    acesLast ? moveToBack(aces) : moveToFront(aces);
    table->newDeal();
    const int at = acesLast ? 48 : 0;
    for (int j = 0; j < 4; ++j) EXPECT_EQ(pile(j).cards[0], deck().entry(at + j)) << "foundation " << j;
    for (int i = 4; i <= 11; ++i) EXPECT_EQ(pile(i).count, 6) << "pile " << i;
    if (!acesLast) {
      // With the Aces on top of the deck, the first card left for the tableau is the fifth,
      // position 4.
      EXPECT_EQ(pile(4).cards[0], deck().entry(4));
    }
  }
}

TEST_F(DealTest, SultanGivesKingsTheirSlotsInTurnAndOneAceOfHearts) {
  select(40);
  // The repeated pairs bring both copies from the double deck forward. The Kings of clubs go to
  // piles 8 and 10 in that order, while the second Ace of hearts finds its one home taken and goes
  // to pile 11.
  moveToFront({{King, Clubs}, {Ace, Hearts}, {Ace, Hearts}, {King, Clubs}, {King, Hearts}});
  table->newDeal();
  EXPECT_EQ(pile(8).cards[0], deck().entry(0));
  EXPECT_EQ(pile(3).cards[0], deck().entry(1));
  EXPECT_EQ(pile(11).cards[0], deck().entry(2)) << "the second Ace of hearts is an ordinary card";
  EXPECT_EQ(pile(10).cards[0], deck().entry(3));
  EXPECT_EQ(pile(6).cards[0], deck().entry(4));
}

TEST_F(DealTest, PolyandrySendsOnlyTheFirstQueenAndJackOfHeartsHome) {
  select(24);
  // The second Queen and Jack find piles 4 and 5 occupied and become the first two ordinary cards,
  // on piles 9 and 10.
  moveToFront({{Queen, Hearts}, {Queen - 1, Hearts}, {Queen, Hearts}, {Queen - 1, Hearts}});
  table->newDeal();
  EXPECT_EQ(pile(4).cards[0], deck().entry(0));
  EXPECT_EQ(pile(5).cards[0], deck().entry(1));
  EXPECT_EQ(pile(9).cards[0], deck().entry(2));
  EXPECT_EQ(pile(10).cards[0], deck().entry(3));
}

TEST_F(DealTest, SeahavenNarrowKeepsTheAcesOnTheirFoundations) {
  select(28);
  // The Ace at the front must be skipped, which makes the Two at position 1 the first card of pile
  // 4; the Ace at the back must be found after all other cards.
  moveToFront({{Ace, Spades}, {Two, Clubs}});
  moveToBack({{Ace, Diamonds}});
  table->newDeal();
  for (int suit = 0; suit < 4; ++suit) {
    ASSERT_EQ(pile(12 + suit).count, 1);
    const Card* ace = pile(12 + suit).cards[0];
    // The card's own record of its place has to agree with the pile that holds it, so a later step
    // that overwrote it would show up here.
    EXPECT_EQ(ace->pileIndex, 12 + suit);
    EXPECT_EQ(ace->indexInPile, 0);
    EXPECT_EQ(ace->faceDown, 0);
  }
  EXPECT_EQ(pile(4).cards[0], deck().entry(1));
  for (int i = 4; i <= 11; ++i)
    for (int k = 0; k < pile(i).count; ++k) EXPECT_NE(pile(i).cards[k]->rank, Ace);
}

TEST_F(DealTest, PyramidDealForgetsTheSelection) {
  // A selection left over from earlier play; any nonzero value would do, since the deal must bring
  // it back to 0.
  pyramidSelection = 17;
  deal(PyramidGame);
  EXPECT_EQ(pyramidSelection, 0);
}

TEST_F(DealTest, KlondikeTurnCountDoesNotOutliveItsGame) {
  deal(20);
  EXPECT_EQ(table->turnCount, 3);
  // Switches games on the same table, so the count of 3 from the first game would remain if
  // selecting or dealing did not set it again.
  deal(23);
  EXPECT_EQ(table->turnCount, 1);
}

}  // namespace
