/*
 * Proves a Golf position lost by playing out each line of play depth first. The position is first
 * read into a fixed layout of ranks and a small spot that says how far play has got. The search
 * then copies that spot for each move, so backing up needs no undoing. Only a search that ends
 * stuck counts as proof; an unreadable table, a spent budget or a stop request answers false.
 */
#include "engine/solver/dead_ends_golf.h"

#include <array>
#include <cstddef>

#include "engine/solver/key_set.h"

namespace {

// The table's piles: the stock, the waste, then the seven tableau piles.
constexpr int Stock = 0, Waste = 1, FirstPile = 2, Piles = 7;
constexpr int MaxHeight = 7, MaxStock = 52, Ranks = 13;

// Four cards share a rank: byte 51 gives 51 / 4 = 12, a King.
int rankOf(std::uint8_t byte) { return (byte & ~SearchState::FaceDownBit) % 52 / 4; }

struct Layout {
  std::array<std::array<int, MaxHeight>, Piles> pile{};  // ranks, bottom first
  std::array<int, MaxStock> stock{};                     // ranks, top first
  int stockCount = 0;
};

struct Spot {
  std::array<int, Piles> height{};
  int turned = 0;  // stock cards turned so far
  int waste = 0;   // the waste's top rank

  std::uint64_t key() const {
    std::uint64_t k = static_cast<std::uint64_t>(turned) << 4 | static_cast<std::uint64_t>(waste);
    // Three bits hold a height up to 7, so a larger MaxHeight would make neighbouring fields
    // overlap and different spots share a key.
    for (const int h : height) k = k << 3 | static_cast<std::uint64_t>(h);
    return k;
  }
};

bool readLayout(const SearchState& s, Layout& layout, Spot& spot) {
  if (s.pileCount() < FirstPile + Piles || s.cardCount(Waste) == 0) return false;
  spot.waste = rankOf(s.card(Waste, s.cardCount(Waste) - 1));
  const int stock = s.cardCount(Stock);
  if (stock > MaxStock) return false;
  // The stock's last card is turned first, so the row is read backwards.
  for (int k = 0; k < stock; ++k) layout.stock[static_cast<std::size_t>(k)] = rankOf(s.card(Stock, stock - 1 - k));
  layout.stockCount = stock;
  for (int p = 0; p < Piles; ++p) {
    const int n = s.cardCount(FirstPile + p);
    if (n > MaxHeight) return false;
    spot.height[static_cast<std::size_t>(p)] = n;
    for (int k = 0; k < n; ++k) layout.pile[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = rankOf(s.card(FirstPile + p, k));
  }
  return true;
}

// The waste takes a card one rank above or below its top, King and Ace
// wrapping round.
bool fits(int rank, int waste) {
  // An Ace on a King gives (0 - 12 + 13) % 13 = 1, a King on an Ace gives 12; equal ranks give 0
  // and are refused.
  const int d = (rank - waste + Ranks) % Ranks;
  return d == 1 || d == Ranks - 1;
}

enum class Outcome { Cleared, Stuck, OutOfBudget };

// Room for the positions a play-out remembers; past it, it remembers no more.
constexpr std::size_t StuckRoom = std::size_t{64} << 20;

class PlayOut {
 public:
  PlayOut(const Layout& layout, std::int64_t budget, const std::atomic<bool>* stop)
      : layout_(layout), left_(budget), stop_(stop) {}

  Outcome from(const Spot& spot) {
    if (--left_ < 0) return Outcome::OutOfBudget;
    if ((left_ & 255) == 0 && stop_ && stop_->load(std::memory_order_relaxed)) {
      // With nothing left, any further call also gives up.
      left_ = 0;
      return Outcome::OutOfBudget;
    }
    bool empty = true;
    for (const int h : spot.height) empty = empty && h == 0;
    if (empty) return Outcome::Cleared;
    const std::uint64_t key = spot.key();
    if (stuck_.contains(key)) return Outcome::Stuck;
    const Outcome o = onward(spot);
    // Running out of budget proves nothing about a spot, so only stuck ones are remembered.
    if (o == Outcome::Stuck) stuck_.insert(key, StuckRoom);
    return o;
  }

 private:
  Outcome onward(const Spot& spot) {
    for (int p = 0; p < Piles; ++p) {
      const int h = spot.height[static_cast<std::size_t>(p)];
      if (h == 0) continue;
      const int rank = layout_.pile[static_cast<std::size_t>(p)][static_cast<std::size_t>(h - 1)];
      if (!fits(rank, spot.waste)) continue;
      Spot next = spot;
      --next.height[static_cast<std::size_t>(p)];
      next.waste = rank;
      // A cleared tableau or a spent budget ends the whole search; only a stuck line lets the next
      // move be tried.
      if (const Outcome o = from(next); o != Outcome::Stuck) return o;
    }
    if (spot.turned < layout_.stockCount) {
      Spot next = spot;
      next.waste = layout_.stock[static_cast<std::size_t>(next.turned++)];
      return from(next);
    }
    return Outcome::Stuck;
  }

  const Layout& layout_;
  std::int64_t left_;
  const std::atomic<bool>* stop_;
  KeySet stuck_;  // positions played out without clearing the tableau
};

}  // namespace

bool golfCannotBeWon(const SearchState& state, std::int64_t budget, const std::atomic<bool>* stop) {
  if (stop && stop->load(std::memory_order_relaxed)) return false;
  Layout layout;
  Spot spot;
  if (!readLayout(state, layout, spot)) return false;
  return PlayOut(layout, budget, stop).from(spot) == Outcome::Stuck;
}
