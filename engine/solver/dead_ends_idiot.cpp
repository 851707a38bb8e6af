#include "engine/solver/dead_ends_idiot.h"

#include <array>
#include <bit>
#include <cstddef>

#include "engine/solver/wide_key_set.h"

namespace {

// The table's piles: the stock, the discard pile, then the four piles.
constexpr int Stock = 0, Discard = 1, FirstPile = 2, Piles = 4;
constexpr int Cards = 52, Suits = 4, MostRounds = Cards / Piles;
constexpr std::uint8_t AceRank = 0;

int rankOf(std::uint8_t byte) { return byte / 4; }
int suitOf(std::uint8_t byte) { return byte % 4; }
// An Ace ranks above the King.
int strength(std::uint8_t byte) { return rankOf(byte) == AceRank ? 13 : rankOf(byte); }

// Where a card on a pile came from, which is what the position's key
// records of it: one of the cards the pile held at the start (they stay a
// run from its bottom, leaving from the top only), a card moved onto the
// pile while it was empty, or the card a round of the stock laid on it.
enum Origin : std::uint8_t { AtStart = 0, MovedIn = 1, DealtFirst = 2 };

struct Placed {
  std::uint8_t card, origin;
};

// 21 bits: what is left of a pile's cards, each known from the layout.
std::uint64_t pileWord(int atStart, int movedIn, std::uint32_t dealt) {
  const std::uint64_t base = movedIn >= 0 ? 64u + static_cast<std::uint64_t>(movedIn) : static_cast<std::uint64_t>(atStart);
  return base << 14 | dealt;
}

WideKey keyOf(const std::array<std::uint64_t, Piles>& words, int rounds) {
  WideKey k;
  k.low = words[0] | words[1] << 21 | words[2] << 42;
  k.high = words[3] | static_cast<std::uint64_t>(rounds) << 21 | std::uint64_t{1} << 30;
  return k;
}

struct PileSpot {
  std::array<Placed, Cards> cards{};
  int height = 0;
  int atStart = 0;         // of the cards it started with, how many are left
  int movedIn = -1;        // the card moved onto it while empty, if any
  std::uint32_t dealt = 0;  // the rounds whose card still lies on it

  std::uint8_t top() const { return cards[static_cast<std::size_t>(height - 1)].card; }
  void push(std::uint8_t card, std::uint8_t origin) {
    cards[static_cast<std::size_t>(height++)] = {card, origin};
    if (origin == MovedIn) movedIn = card;
    if (origin >= DealtFirst) dealt |= 1u << (origin - DealtFirst);
  }
  std::uint8_t pop() {
    const Placed p = cards[static_cast<std::size_t>(--height)];
    if (p.origin == AtStart) --atStart;
    if (p.origin == MovedIn) movedIn = -1;
    if (p.origin >= DealtFirst) dealt &= ~(1u << (p.origin - DealtFirst));
    return p.card;
  }
  std::uint64_t word() const { return pileWord(atStart, movedIn, dealt); }
};

struct Spot {
  std::array<PileSpot, Piles> pile{};
  int rounds = 0;     // rounds dealt so far
  int discards = 0;   // cards discarded so far
  // By suit, the cards still on the table or in the stock, bit by rank.
  std::array<std::uint16_t, Suits> inPlay{};

  WideKey key() const { return keyOf({pile[0].word(), pile[1].word(), pile[2].word(), pile[3].word()}, rounds); }
};

struct Layout {
  std::array<std::array<int, Piles>, MostRounds> deals{};  // by round, each pile's card (-1: none)
  int rounds = 0;
  int toDiscard = 0;  // cards that must go for a win: all but the Aces in play
};

bool readLayout(const SearchState& s, Layout& layout, Spot& spot) {
  if (s.pileCount() != FirstPile + Piles) return false;
  unsigned seen[Suits] = {};
  auto take = [&](std::uint8_t byte) {
    if (byte >= Cards || (seen[suitOf(byte)] >> rankOf(byte) & 1u)) return false;
    seen[suitOf(byte)] |= 1u << rankOf(byte);
    if (rankOf(byte) != AceRank) ++layout.toDiscard;
    return true;
  };
  const int stock = s.cardCount(Stock);
  layout.rounds = (stock + Piles - 1) / Piles;
  for (int k = 0; k < stock; ++k) {
    const std::uint8_t byte = s.card(Stock, stock - 1 - k);
    if (!take(byte)) return false;
    layout.deals[static_cast<std::size_t>(k / Piles)][static_cast<std::size_t>(k % Piles)] = byte;
  }
  for (int k = stock; k < layout.rounds * Piles; ++k)
    layout.deals[static_cast<std::size_t>(k / Piles)][static_cast<std::size_t>(k % Piles)] = -1;
  for (int p = 0; p < Piles; ++p) {
    PileSpot& pile = spot.pile[static_cast<std::size_t>(p)];
    for (int k = 0; k < s.cardCount(FirstPile + p); ++k) {
      const std::uint8_t byte = s.card(FirstPile + p, k);
      if (!take(byte)) return false;
      pile.push(byte, AtStart);
    }
    pile.atStart = pile.height;
  }
  for (int suit = 0; suit < Suits; ++suit) spot.inPlay[static_cast<std::size_t>(suit)] = static_cast<std::uint16_t>(seen[suit]);
  return true;
}

// The first pile other than `from` whose top card of the suit ranks above
// `card`, or -1.
int higherShowing(const Spot& spot, int from, std::uint8_t card) {
  for (int p = 0; p < Piles; ++p) {
    const PileSpot& pile = spot.pile[static_cast<std::size_t>(p)];
    if (p == from || pile.height == 0) continue;
    const std::uint8_t top = pile.top();
    if (suitOf(top) == suitOf(card) && strength(top) > strength(card)) return p;
  }
  return -1;
}

// Whether the pile's top card may be discarded.
bool mayDiscard(const Spot& spot, int p) {
  const PileSpot& pile = spot.pile[static_cast<std::size_t>(p)];
  return pile.height > 0 && rankOf(pile.top()) != AceRank && higherShowing(spot, p, pile.top()) >= 0;
}

// A discard that can never cost a win, so is taken alone: that of a card
// no lower card of its suit is still in play for (the Twos up to it), or
// any discard once the stock is dealt out. Leave such a card out of a
// winning line (its discard, its moves onto empty piles) and every other
// move stays legal: each pile shows the same card or the one it covered,
// a pile empty with it is empty without it, and the rounds lay the same
// cards on the same piles. The one thing the card could do is let a lower
// card of its suit go: with none left it never can, and with the stock
// dealt out the higher card that lets it go now keeps showing (nothing is
// laid on a showing card any more, a drop only lands on an empty pile, and
// a card leaves only while a higher one of its suit shows), so it lets go
// whatever the card would.
bool discardCostsNothing(const Spot& spot, const Layout& layout, std::uint8_t card) {
  if (spot.rounds == layout.rounds) return true;
  const unsigned lower = ((1u << rankOf(card)) - 1u) & ~1u;  // the Twos up to below the card
  return (spot.inPlay[static_cast<std::size_t>(suitOf(card))] & lower) == 0;
}

enum class Outcome { Won, Stuck, OutOfBudget };

// Room for the positions a play-out remembers, held besides the search's
// own memory, so kept well below it (growing, the table holds little more);
// past it, it remembers no more, and only the budget ends a line that goes
// round in a circle.
constexpr std::size_t SeenRoom = std::size_t{64} << 20;

// Lines longer than this are given up on (as out of budget), to keep the
// stack in bounds: cards moved to and fro between empty piles make long
// lines of positions each new.
constexpr int MostDepth = 1000;

class PlayOut {
 public:
  PlayOut(const Layout& layout, std::int64_t budget, const std::atomic<bool>* stop)
      : layout_(layout), left_(budget), stop_(stop) {}

  // Every position is remembered when first met and never tried again: a
  // run through all that are met without a win holds every position the
  // start can lead to.
  Outcome from(Spot& spot) {
    // Past the start the discards that cost nothing are made straight away,
    // each a position of its own that leads only on; at the start the first
    // of them is the move to note.
    if (depth_ > 0) discardFreely(spot);
    if (spot.discards == layout_.toDiscard) return Outcome::Won;
    if (--left_ < 0) return Outcome::OutOfBudget;
    if ((left_ & 1023) == 0 && stop_ && stop_->load(std::memory_order_relaxed)) {
      left_ = 0;
      return Outcome::OutOfBudget;
    }
    if (seen_.insert(spot.key()) == WideKeySet::Insert::Present || lowestGoneBefore(spot)) return Outcome::Stuck;
    return onward(spot);
  }

  // The move a win found from the start began with.
  const IdiotMove& firstMove() const { return first_; }

 private:
  // Whether a position met already is this one less the lowest card of a
  // suit in play (the stock counts), where that card lies on the table.
  // That position is at least as good: any line from here is played there
  // by leaving out the missing card's moves. Every pile there holds its
  // cards here, in the same order, with nothing above them that is not
  // above them here, so each shows the card shown here or lies empty, and
  // the deals lay the same cards on the same piles. A discard here whose
  // card is still there uses a higher card of its suit, which is not the
  // missing card (that one ranks below every card of its suit still there)
  // and so shows there too. The missing card never comes back and the gap
  // only widens as cards go, so this holds all along the line, which ends
  // in the same win, no longer than here. So this position may be taken as
  // met: a win from here would mean a shorter one from a position met, and
  // so, in the end, one the play-out finds. (The same holds of a position
  // met that is in turn one met less such a card.)
  bool lowestGoneBefore(const Spot& spot) const {
    std::array<std::uint64_t, Piles> words;
    for (std::size_t p = 0; p < Piles; ++p) words[p] = spot.pile[p].word();
    for (int suit = 0; suit < Suits; ++suit) {
      const unsigned others = spot.inPlay[static_cast<std::size_t>(suit)] & ~1u;  // all but the Ace
      if (others == 0) continue;
      const std::uint8_t lowest = static_cast<std::uint8_t>(std::countr_zero(others) * 4 + suit);
      for (std::size_t p = 0; p < Piles; ++p) {
        const PileSpot& pile = spot.pile[p];
        int k = 0;
        while (k < pile.height && pile.cards[static_cast<std::size_t>(k)].card != lowest) ++k;
        if (k == pile.height) continue;
        // A pile's cards from the start leave from the top only: no position
        // lacking one below another is ever met.
        const std::uint8_t origin = pile.cards[static_cast<std::size_t>(k)].origin;
        if (origin == AtStart && k != pile.atStart - 1) break;
        std::array<std::uint64_t, Piles> less = words;
        less[p] = origin == AtStart   ? pileWord(pile.atStart - 1, pile.movedIn, pile.dealt)
                  : origin == MovedIn ? pileWord(pile.atStart, -1, pile.dealt)
                                      : pileWord(pile.atStart, pile.movedIn, pile.dealt & ~(1u << (origin - DealtFirst)));
        if (seen_.contains(keyOf(less, spot.rounds))) return true;
        break;
      }
    }
    return false;
  }

  // The pile whose top card may be discarded at no cost, or -1.
  int freeDiscard(const Spot& spot) const {
    for (int p = 0; p < Piles; ++p)
      if (mayDiscard(spot, p) && discardCostsNothing(spot, layout_, spot.pile[static_cast<std::size_t>(p)].top()))
        return p;
    return -1;
  }

  static void discardFrom(Spot& spot, int p) {
    const std::uint8_t card = spot.pile[static_cast<std::size_t>(p)].pop();
    spot.inPlay[static_cast<std::size_t>(suitOf(card))] &= static_cast<std::uint16_t>(~(1u << rankOf(card)));
    ++spot.discards;
  }

  void discardFreely(Spot& spot) const {
    for (int p = freeDiscard(spot); p >= 0; p = freeDiscard(spot)) discardFrom(spot, p);
  }

  Outcome onward(Spot& spot) {
    // A discard that costs nothing, alone.
    if (const int p = freeDiscard(spot); p >= 0) return discard(spot, p);
    for (int p = 0; p < Piles; ++p)
      if (mayDiscard(spot, p))
        if (const Outcome o = discard(spot, p); o != Outcome::Stuck) return o;
    // Once the stock is dealt out nothing tells the piles apart: one empty
    // pile is as good as another, and a lone card moved changes nothing.
    const bool dealtOut = spot.rounds == layout_.rounds;
    for (int to = 0; to < Piles; ++to) {
      if (spot.pile[static_cast<std::size_t>(to)].height != 0) continue;
      for (int p = 0; p < Piles; ++p) {
        const int height = spot.pile[static_cast<std::size_t>(p)].height;
        if (height > (dealtOut ? 1 : 0))
          if (const Outcome o = move(spot, p, to); o != Outcome::Stuck) return o;
      }
      if (dealtOut) break;
    }
    if (!dealtOut)
      if (const Outcome o = deal(spot); o != Outcome::Stuck) return o;
    return Outcome::Stuck;
  }

  // Tries where the move leads. As a win unwinds each move of its line
  // is noted in turn, the first one last.
  Outcome go(Spot& next, IdiotMove move) {
    if (depth_ >= MostDepth) return Outcome::OutOfBudget;
    ++depth_;
    const Outcome o = from(next);
    --depth_;
    if (o == Outcome::Won) first_ = move;
    return o;
  }

  Outcome discard(Spot& spot, int p) {
    Spot next = spot;
    discardFrom(next, p);
    return go(next, {IdiotMove::Discard, p, -1});
  }

  Outcome move(Spot& spot, int p, int to) {
    Spot next = spot;
    next.pile[static_cast<std::size_t>(to)].push(next.pile[static_cast<std::size_t>(p)].pop(), MovedIn);
    return go(next, {IdiotMove::Shift, p, to});
  }

  Outcome deal(Spot& spot) {
    Spot next = spot;
    const auto& round = layout_.deals[static_cast<std::size_t>(next.rounds)];
    for (int p = 0; p < Piles; ++p)
      if (round[static_cast<std::size_t>(p)] >= 0)
        next.pile[static_cast<std::size_t>(p)].push(static_cast<std::uint8_t>(round[static_cast<std::size_t>(p)]),
                                                     static_cast<std::uint8_t>(DealtFirst + next.rounds));
    ++next.rounds;
    return go(next, {IdiotMove::Deal, -1, -1});
  }

  const Layout& layout_;
  std::int64_t left_;
  const std::atomic<bool>* stop_;
  WideKeySet seen_{SeenRoom};
  int depth_ = 0;
  IdiotMove first_;
};

}  // namespace

std::int64_t idiotPlayBudget(const SearchState& state) {
  constexpr int FirstRoundStock = Cards - Piles;
  constexpr std::int64_t WholeDeal = std::int64_t{1} << 24, Later = std::int64_t{1} << 17;
  const bool start = state.pileCount() > Discard && state.cardCount(Stock) >= FirstRoundStock && state.cardCount(Discard) == 0;
  return start ? WholeDeal : Later;
}

bool idiotCannotBeWon(const SearchState& state, std::int64_t budget, const std::atomic<bool>* stop) {
  if (stop && stop->load(std::memory_order_relaxed)) return false;
  Layout layout;
  Spot spot;
  if (!readLayout(state, layout, spot)) return false;
  return PlayOut(layout, budget, stop).from(spot) == Outcome::Stuck;
}

IdiotMove idiotWinningMove(const SearchState& state, std::int64_t budget, const std::atomic<bool>* stop) {
  Layout layout;
  Spot spot;
  if (!readLayout(state, layout, spot)) return {};
  PlayOut play(layout, budget, stop);
  return play.from(spot) == Outcome::Won ? play.firstMove() : IdiotMove{};
}
