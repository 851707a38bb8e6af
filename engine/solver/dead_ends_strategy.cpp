#include "engine/solver/dead_ends_strategy.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

#include "engine/solver/key_set.h"
#include "engine/solver/strategy_home_order.h"
#include "games/game_def.h"

namespace {

// The table's piles: the stock, the waste, the eight tableau piles, then
// the foundations.
constexpr int Stock = 0, Waste = 1, FirstPile = 2, Piles = 8, FirstFoundation = 10, Foundations = 4;

// The first `piles` of `lowest` hold the lowest card of one suit on each
// pile. A card of that suit at `rank` must go where the lowest is higher;
// the pile whose lowest is the nearest above keeps the most room for the
// cards after it. -1 where no pile will do; else that pile, its lowest now
// the card.
template <std::size_t N>
int layOnNearestAbove(std::array<int, N>& lowest, int piles, int rank) {
  int best = -1;
  for (int p = 0; p < piles; ++p)
    if (lowest[static_cast<std::size_t>(p)] > rank &&
        (best < 0 || lowest[static_cast<std::size_t>(p)] < lowest[static_cast<std::size_t>(best)]))
      best = p;
  if (best >= 0) lowest[static_cast<std::size_t>(best)] = rank;
  return best;
}
constexpr int Cards = 52, Ranks = 13;

int byteOf(std::uint8_t card) { return (card & ~SearchState::FaceDownBit) % Cards; }
std::uint64_t bit(int byte) { return std::uint64_t{1} << byte; }

// The cards of a suit from a rank up: each waits for all below it.
constexpr std::array<std::uint64_t, Cards> makeFromRankUp() {
  std::array<std::uint64_t, Cards> up{};
  for (int byte = 0; byte < Cards; ++byte)
    for (int rank = byte / 4; rank < Ranks; ++rank) up[static_cast<std::size_t>(byte)] |= std::uint64_t{1} << (rank * 4 + byte % 4);
  return up;
}
constexpr std::array<std::uint64_t, Cards> fromRankUp = makeFromRankUp();

std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 31;
  x *= 0x7fb5d329728ea185ULL;
  x ^= x >> 27;
  x *= 0x81dadef4bc2dd44dULL;
  return x ^ (x >> 33);
}

// Room for the positions a play-out remembers; past it, it remembers no more.
constexpr std::size_t StuckRoom = std::size_t{64} << 20;

// The tableau as the play-out builds it, with what each card waits for
// kept at hand: a card waits for the cards above it on its pile and for
// the cards of its suit below it not yet home.
class Placements {
 public:
  // How the play-out orders the piles a card may go onto.
  enum class Order {
    PileByPile,  // the lowest-numbered pile first, an empty one last
    Nearest,     // onto the nearest card above it, of its suit first
  };

  Placements(const SearchState& s, Order order, std::int64_t budget, const std::atomic<bool>* stop)
      : order_(order), left_(budget), stop_(stop) {
    pileOf_.fill(-1);
    for (int p = 0; p < Piles; ++p)
      for (int k = 0; k < s.cardCount(FirstPile + p); ++k) push(p, byteOf(s.card(FirstPile + p, k)));
    // Cards to come: the waste's from the top, then the stock's. An Ace
    // goes home as it comes, and nothing waits on it before then.
    for (int k = s.cardCount(Waste) - 1; k >= 0; --k) come(byteOf(s.card(Waste, k)));
    for (int k = s.cardCount(Stock) - 1; k >= 0; --k) come(byteOf(s.card(Stock, k)));
    for (int f = FirstFoundation; f < FirstFoundation + Foundations && f < s.pileCount(); ++f)
      for (int k = 0; k < s.cardCount(f); ++k) home_ |= bit(byteOf(s.card(f, k)));
    later_[static_cast<std::size_t>(comeCount_)] = 0;
    for (int i = comeCount_ - 1; i >= 0; --i)
      later_[static_cast<std::size_t>(i)] = later_[static_cast<std::size_t>(i + 1)] | bit(toCome_[static_cast<std::size_t>(i)]);
    wasteFirst_ = s.cardCount(Waste) > 0 && byteOf(s.card(Waste, s.cardCount(Waste) - 1)) / 4 != 0;
  }

  StrategyPlayOut run() {
    StrategyPlayOut result;
    const auto o = waitsInACircle() ? StrategyPlayOut::Stuck : from(0);
    result.outcome = o;
    if (o == StrategyPlayOut::Cleared && wasteFirst_) result.firstPile = firstPile_;
    return result;
  }

 private:
  // Whether some card already waits for itself. Every such circle runs
  // through a card lying on one that waits for it.
  bool waitsInACircle() const {
    for (std::size_t p = 0; p < Piles; ++p)
      for (int k = 1; k < height_[p]; ++k)
        if (waitingOn(below_[p][static_cast<std::size_t>(k - 1)]) & bit(cards_[p][static_cast<std::size_t>(k)])) return true;
    return false;
  }
  void come(int byte) {
    if (byte / 4 == 0) home_ |= bit(byte);
    else toCome_[static_cast<std::size_t>(comeCount_++)] = byte;
  }
  void push(int p, int byte) {
    const auto pi = static_cast<std::size_t>(p);
    const int h = height_[pi]++;
    cards_[pi][static_cast<std::size_t>(h)] = byte;
    below_[pi][static_cast<std::size_t>(h)] = (h > 0 ? below_[pi][static_cast<std::size_t>(h - 1)] : 0) | bit(byte);
    hash_[pi][static_cast<std::size_t>(h)] = mix((h > 0 ? hash_[pi][static_cast<std::size_t>(h - 1)] : 0x9e3779b97f4a7c15ULL) + static_cast<std::uint64_t>(byte) + 1);
    pileOf_[static_cast<std::size_t>(byte)] = static_cast<std::int8_t>(p);
    place_[static_cast<std::size_t>(byte)] = static_cast<std::int8_t>(h);
  }
  void pop(int p) {
    const auto pi = static_cast<std::size_t>(p);
    pileOf_[static_cast<std::size_t>(cards_[pi][static_cast<std::size_t>(--height_[pi])])] = -1;
  }

  // Every card that waits, however far round, for a card of `start`
  // (them included): through the cards it lies under and its suit's lower
  // cards not yet home.
  std::uint64_t waitingOn(std::uint64_t start) const {
    std::uint64_t reach = start, todo = start;
    while (todo) {
      const int byte = std::countr_zero(todo);
      todo &= todo - 1;
      std::uint64_t add = fromRankUp[static_cast<std::size_t>(byte)];
      if (const int p = pileOf_[static_cast<std::size_t>(byte)]; p >= 0)
        add |= below_[static_cast<std::size_t>(p)][static_cast<std::size_t>(place_[static_cast<std::size_t>(byte)])];
      add &= ~reach & ~home_;
      reach |= add;
      todo |= add;
    }
    return reach;
  }

  // On every pile each suit has to run downwards, so, suit by suit, the
  // cards to come each need a pile whose lowest card of their suit is
  // higher. Giving each the pile whose lowest is the nearest above keeps
  // the most room for the cards after it: if even that fails, every
  // placement does.
  bool aSuitRunsOutOfPiles(int next) const {
    std::array<std::array<int, Piles>, 4> lowest;
    for (auto& bySuit : lowest) bySuit.fill(Ranks);
    for (std::size_t p = 0; p < Piles; ++p)
      for (int k = 0; k < height_[p]; ++k) {
        const int byte = cards_[p][static_cast<std::size_t>(k)];
        int& low = lowest[static_cast<std::size_t>(byte % 4)][p];
        low = std::min(low, byte / 4);
      }
    for (int i = next; i < comeCount_; ++i) {
      const int byte = toCome_[static_cast<std::size_t>(i)];
      if (layOnNearestAbove(lowest[static_cast<std::size_t>(byte % 4)], Piles, byte / 4) < 0) return true;
    }
    return false;
  }

  std::uint64_t key() const {
    std::array<std::uint64_t, Piles> words{};
    for (std::size_t p = 0; p < Piles; ++p)
      words[p] = height_[p] == 0 ? 0 : hash_[p][static_cast<std::size_t>(height_[p] - 1)];
    std::sort(words.begin(), words.end());
    std::uint64_t k = 0;
    for (const std::uint64_t w : words) k = mix(k ^ w);
    return k;
  }

  StrategyPlayOut::Outcome from(int next) {
    if (--left_ < 0) return StrategyPlayOut::OutOfBudget;
    if ((left_ & 255) == 0 && stop_ && stop_->load(std::memory_order_relaxed)) {
      left_ = 0;
      return StrategyPlayOut::OutOfBudget;
    }
    // A card placed over a pile holding anything it waits for, however
    // far round, waits for itself: it never goes home. So each pile's
    // cards and all they wait for are barred to the cards to come, and
    // since piles only grow till the stock is spent, so are they later.
    std::array<std::uint64_t, Piles> barred{};
    std::uint64_t barredEverywhere = ~std::uint64_t{0};
    int empty = -1;
    for (int p = 0; p < Piles; ++p) {
      const auto pi = static_cast<std::size_t>(p);
      if (height_[pi] == 0) {
        if (empty < 0) empty = p;
        barredEverywhere = 0;
        continue;
      }
      barred[pi] = waitingOn(below_[pi][static_cast<std::size_t>(height_[pi] - 1)]);
      barredEverywhere &= barred[pi];
    }
    // The layout so far waits in no circle (each placement was checked),
    // so with no card left to come it plays out.
    if (next == comeCount_) return StrategyPlayOut::Cleared;
    if (barredEverywhere & later_[static_cast<std::size_t>(next)]) return StrategyPlayOut::Stuck;
    if (aSuitRunsOutOfPiles(next)) return StrategyPlayOut::Stuck;
    const std::uint64_t k = key();
    if (stuck_.contains(k)) return StrategyPlayOut::Stuck;
    const int byte = toCome_[static_cast<std::size_t>(next)], rank = byte / 4, suit = byte % 4;
    // Piles the card may go onto, in the play-out's order; an empty pile,
    // room kept for later, last.
    std::array<std::pair<int, int>, Piles> choices{};
    int count = 0;
    for (int p = 0; p < Piles; ++p) {
      const auto pi = static_cast<std::size_t>(p);
      int score;
      if (height_[pi] == 0) {
        if (p != empty) continue;  // empty piles are alike
        score = 100;
      } else {
        if (barred[pi] & bit(byte)) continue;
        const int top = cards_[pi][static_cast<std::size_t>(height_[pi] - 1)], topRank = top / 4;
        score = order_ == Order::PileByPile ? p
                : topRank > rank                ? (top % 4 == suit ? 0 : 10) + topRank - rank
                                                : 40 + rank - topRank;
      }
      choices[static_cast<std::size_t>(count++)] = {score, p};
    }
    std::stable_sort(choices.begin(), choices.begin() + count);
    for (int i = 0; i < count; ++i) {
      const int p = choices[static_cast<std::size_t>(i)].second;
      push(p, byte);
      const auto o = from(next + 1);
      pop(p);
      if (o == StrategyPlayOut::Stuck) continue;
      if (o == StrategyPlayOut::Cleared && next == 0) firstPile_ = p;
      return o;
    }
    stuck_.insert(k, StuckRoom);
    return StrategyPlayOut::Stuck;
  }

  std::array<std::array<int, Cards>, Piles> cards_{};
  std::array<std::array<std::uint64_t, Cards>, Piles> below_{};  // each card and all below it
  std::array<std::array<std::uint64_t, Cards>, Piles> hash_{};   // each card and all below it, as one word
  std::array<int, Piles> height_{};
  std::array<std::int8_t, Cards> pileOf_{}, place_{};
  std::array<int, Cards> toCome_{};
  std::array<std::uint64_t, Cards + 1> later_{};  // the cards to come from each one on
  int comeCount_ = 0, firstPile_ = -1;
  std::uint64_t home_ = 0;
  bool wasteFirst_ = false;
  Order order_;
  std::int64_t left_;
  const std::atomic<bool>* stop_;
  KeySet stuck_;  // layouts played through without clearing the table
};

}  // namespace

// Strategy's tableau piles only wait: a card comes onto them from the waste
// and leaves only for its suit's foundation, built up from the Ace. Cards
// still in the stock or on the waste are taken as ready at any time, and
// every card that can go up does at once: each card has one place to go, so
// putting it there never takes anything from another card. If even this
// leaves a card behind, no play can clear the table.
bool strategyPilesStick(int game, const SearchState& s) {
  const GameDef& def = gameDef(game);
  std::array<std::uint8_t, 52> ready{};  // by card byte
  int readyCount = 0;
  for (const int pile : {static_cast<int>(def.stockPile), static_cast<int>(def.waste.first)})
    for (int k = 0; k < s.cardCount(pile); ++k) {
      ready[(s.card(pile, k) & ~SearchState::FaceDownBit) % 52] = 1;
      ++readyCount;
    }
  std::array<int, 4> next{};  // the rank each suit's foundation takes next
  for (int f = def.foundations.first; f <= def.foundations.last; ++f)
    if (const int n = s.cardCount(f); n > 0) next[(s.card(f, 0) & ~SearchState::FaceDownBit) % 4] = n;
  auto fits = [&](int byte) { return next[static_cast<std::size_t>(byte % 4)] == byte / 4; };
  std::array<int, MaxPiles> left{};
  int waiting = 0;
  for (int p = def.tableau.first; p <= def.tableau.last; ++p) waiting += left[static_cast<std::size_t>(p)] = s.cardCount(p);
  for (bool moved = true; moved && waiting + readyCount > 0;) {
    moved = false;
    for (int byte = 0; byte < 52; ++byte)
      if (ready[static_cast<std::size_t>(byte)] && fits(byte)) {
        ready[static_cast<std::size_t>(byte)] = 0;
        --readyCount;
        ++next[static_cast<std::size_t>(byte % 4)];
        moved = true;
      }
    for (int p = def.tableau.first; p <= def.tableau.last; ++p) {
      int& n = left[static_cast<std::size_t>(p)];
      for (int byte; n > 0 && fits(byte = (s.card(p, n - 1) & ~SearchState::FaceDownBit) % 52); --n, --waiting) {
        ++next[static_cast<std::size_t>(byte % 4)];
        moved = true;
      }
    }
  }
  return waiting + readyCount > 0;
}

// Strategy keeps every card but the Aces on the tableau until the stock is
// spent, and a card above a lower one of its suit buries it for good, so on
// every pile each suit must run downwards. Suit by suit, the cards still to
// come (the waste's, then the stock's from the top) must each find a pile
// whose lowest card of that suit is higher. Taking the pile whose lowest is
// the nearest above keeps the most room for the cards after it.
bool strategyCardHasNoPile(int game, const SearchState& s) {
  const GameDef& def = gameDef(game);
  const int first = def.tableau.first, piles = def.tableau.last - first + 1;
  std::array<std::array<int, MaxPiles>, 4> lowest;  // by suit, then pile
  for (auto& bySuit : lowest) bySuit.fill(13);
  for (int p = 0; p < piles; ++p)
    for (int k = 0; k < s.cardCount(first + p); ++k) {
      const int byte = (s.card(first + p, k) & ~SearchState::FaceDownBit) % 52;
      int& low = lowest[static_cast<std::size_t>(byte % 4)][static_cast<std::size_t>(p)];
      if (byte / 4 < low) low = byte / 4;
    }
  auto comes = [&](int byte) {
    const int rank = byte / 4;
    if (rank == 0) return true;  // an Ace goes up at once
    return layOnNearestAbove(lowest[static_cast<std::size_t>(byte % 4)], piles, rank) >= 0;
  };
  for (int k = s.cardCount(def.waste.first) - 1; k >= 0; --k)
    if (!comes((s.card(def.waste.first, k) & ~SearchState::FaceDownBit) % 52)) return true;
  for (int k = s.cardCount(def.stockPile) - 1; k >= 0; --k)
    if (!comes((s.card(def.stockPile, k) & ~SearchState::FaceDownBit) % 52)) return true;
  return false;
}

StrategyPlayOut playStrategyOut(const SearchState& s, std::int64_t budget, bool prove, const std::atomic<bool>* stop) {
  if ((stop && stop->load(std::memory_order_relaxed)) || s.pileCount() < FirstFoundation + Foundations) return {};
  // Each order alone now and then wanders deep into a lost corner that
  // another walks past, so each has a short look first; the last look
  // plays every placement through, the only one that can prove a loss.
  using Order = Placements::Order;
  for (const Order order : {Order::PileByPile, Order::Nearest}) {
    const StrategyPlayOut quick = Placements(s, order, budget / 8, stop).run();
    if (quick.outcome != StrategyPlayOut::OutOfBudget) return quick;
  }
  if (!prove) return {};
  return Placements(s, Order::PileByPile, budget - budget / 4, stop).run();
}

bool strategyCannotBeWon(int game, const SearchState& s, std::int64_t budget, const std::atomic<bool>* stop) {
  if (strategyCardHasNoPile(game, s) || strategyPilesStick(game, s)) return true;
  // Trying the orders the cards may go home in settles most positions
  // cheaply either way; the play-out of the placements is left for the
  // few it leaves open.
  switch (strategyHomeOrder(s, StrategyHomeOrderBudget, stop).outcome) {
    case StrategyHomeOrder::Found: return false;
    case StrategyHomeOrder::None: return true;
    case StrategyHomeOrder::OutOfBudget: break;
  }
  return playStrategyOut(s, budget, true, stop).outcome == StrategyPlayOut::Stuck;
}
