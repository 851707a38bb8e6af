#include "engine/solver/dead_ends_pyramid.h"

#include <array>
#include <bit>
#include <cstddef>
#include <utility>

#include "engine/solver/key_set.h"

namespace {

// The table's piles: the stock, the reserve (the turned card), the waste,
// then the 28 cells from the apex down, row by row.
constexpr int Stock = 0, Reserve = 1, Waste = 2, FirstCell = 3, Cells = 28, Rows = 7;
constexpr int King = 12, PairRankSum = 11;
// The stock's cards in the order they are turned: the waste from the bottom
// up, a slot for the reserve, then the stock from its top down.
constexpr int MaxSide = 25;
constexpr std::uint32_t AllCells = (1u << Cells) - 1;

// Where the cells lie: each one's row, the two cells that cover it, the
// cells it covers, and the cells beyond its two covering cells (covering
// those, near or far).
struct Geometry {
  std::array<int, Cells> row{}, left{}, right{};
  std::array<std::array<int, 2>, Cells> under{};
  std::array<std::uint32_t, Cells> far{};
};

constexpr Geometry makeGeometry() {
  Geometry g;
  for (auto& u : g.under) u = {-1, -1};
  for (int r = 0, c = 0; r < Rows; ++r)
    for (int k = 0; k <= r; ++k, ++c) {
      g.row[c] = r;
      g.left[c] = r + 1 < Rows ? c + r + 1 : -1;
      g.right[c] = r + 1 < Rows ? c + r + 2 : -1;
    }
  std::array<std::uint32_t, Cells> below{};  // every cell that covers it, near or far
  for (int c = Cells - 1; c >= 0; --c) {
    if (g.left[c] < 0) continue;
    for (const int v : {g.left[c], g.right[c]}) {
      below[c] |= (1u << v) | below[v];
      g.under[v][g.under[v][0] < 0 ? 0 : 1] = c;
    }
  }
  for (int c = 0; c < Cells; ++c) {
    const std::uint32_t near = g.left[c] < 0 ? 0 : (1u << g.left[c]) | (1u << g.right[c]);
    g.far[c] = below[c] & ~near;
  }
  return g;
}

constexpr Geometry geometry = makeGeometry();

int rankOf(std::uint8_t byte) { return (byte & ~SearchState::FaceDownBit) % 52 / 4; }

struct Layout {
  std::array<int, Cells> cell{};  // ranks
  std::array<int, MaxSide> side{};
  int sideCount = 0;
};

// A position of the layout: which cells and which side cards are gone, and
// how many side cards have been turned (the last turned one is the reserve).
struct Spot {
  std::uint32_t cellsGone = 0, sideGone = 0;
  int turned = 0;

  std::uint64_t key() const {
    return cellsGone | (std::uint64_t{sideGone} << Cells) | (std::uint64_t(turned) << (Cells + MaxSide));
  }
  bool holds(int c) const { return !(cellsGone & (1u << c)); }
  bool cellFree(int c) const {
    const int l = geometry.left[c];
    return holds(c) && (l < 0 || (!holds(l) && !holds(geometry.right[c])));
  }
  int reserve() const { return turned > 0 && !(sideGone & (1u << (turned - 1))) ? turned - 1 : -1; }
  int wasteTop() const {
    if (turned < 2) return -1;
    const std::uint32_t left = ((1u << (turned - 1)) - 1) & ~sideGone;
    return left ? std::bit_width(left) - 1 : -1;
  }
};

// What the compact model knows of the state, or false where the state is
// not a Pyramid table it can read.
bool readLayout(const SearchState& s, Layout& layout, Spot& spot) {
  if (s.pileCount() < FirstCell + Cells) return false;
  const int waste = s.cardCount(Waste), reserve = s.cardCount(Reserve), stock = s.cardCount(Stock);
  if (reserve > 1 || waste + 1 + stock > MaxSide) return false;
  int n = 0;
  for (int k = 0; k < waste; ++k) layout.side[n++] = rankOf(s.card(Waste, k));
  if (waste > 0 || reserve > 0) {
    if (reserve > 0) layout.side[n] = rankOf(s.card(Reserve, 0));
    else spot.sideGone |= 1u << n;  // an empty reserve slot, over the waste
    ++n;
  }
  spot.turned = n;
  for (int k = stock - 1; k >= 0; --k) layout.side[n++] = rankOf(s.card(Stock, k));
  layout.sideCount = n;
  for (int c = 0; c < Cells; ++c) {
    const int count = s.cardCount(FirstCell + c);
    if (count > 1) return false;
    if (count == 0) spot.cellsGone |= 1u << c;
    else layout.cell[c] = rankOf(s.card(FirstCell + c, 0));
  }
  return true;
}

// Kings leave alone whenever they can be clicked: a King free, or covered
// only by a free card that is picked first. Taking a card away never takes
// a play away from the others, so taking every King at once loses nothing.
void takeKings(const Layout& layout, Spot& spot) {
  for (bool again = true; again;) {
    again = false;
    for (int c = 0; c < Cells; ++c) {
      if (!spot.holds(c) || layout.cell[c] != King) continue;
      bool clickable = spot.cellFree(c);
      if (!clickable) {
        const int l = geometry.left[c], r = geometry.right[c];
        clickable = (spot.holds(l) != spot.holds(r)) && spot.cellFree(spot.holds(l) ? l : r);
      }
      if (clickable) {
        spot.cellsGone |= 1u << c;
        again = true;
      }
    }
    for (const int p : {spot.reserve(), spot.wasteTop()})
      if (p >= 0 && layout.side[p] == King) {
        spot.sideGone |= 1u << p;
        again = true;
      }
  }
}

// The cells that keep their cards for as long as cell `b` keeps its own: a
// card lying on it, or on such a cell, is never free, can only be picked
// up with the card beneath it when that one is free, and so stays, unless
// it is a King, which a pick of the card beneath it lets go alone.
std::uint32_t keptOver(const Layout& layout, const Spot& spot, int b) {
  std::uint32_t kept = 1u << b;
  for (int c = b - 1; c >= 0; --c) {
    const int l = geometry.left[c];
    if (l >= 0 && spot.holds(c) && layout.cell[c] != King && (kept & ((1u << l) | (1u << geometry.right[c]))))
      kept |= 1u << c;
  }
  return kept & ~(1u << b);
}

// Whether the cards in cells a and b can never be free together: one lies
// beyond the other's covering cells, and a covering cell of the upper one
// stays for as long as the lower one does.
bool neverFreeTogether(const Layout& layout, const Spot& spot, int a, int b) {
  if (geometry.far[b] & (1u << a)) std::swap(a, b);
  if (!(geometry.far[a] & (1u << b))) return false;
  return keptOver(layout, spot, b) & ((1u << geometry.left[a]) | (1u << geometry.right[a]));
}

// Every card but a King leaves with a card of the rank that adds up to 13
// with it, so each rank must be matched card for card with its partner
// rank among the pairs that can ever be free together: two cards in the
// waste never are (nothing is laid between them, and only its top card is
// free), nor two cells kept apart (see neverFreeTogether).
bool partnersRunShort(const Layout& layout, const Spot& spot) {
  struct Place {
    int cell = -1;  // or -1 off the pyramid
    bool inWaste = false;
  };
  std::array<std::array<Place, 4>, King> places{};
  std::array<int, King> count{};
  auto note = [&](int rank, Place p) {
    if (rank >= King) return;
    if (count[rank] >= 4) return;
    places[rank][count[rank]++] = p;
  };
  for (int c = 0; c < Cells; ++c)
    if (spot.holds(c)) note(layout.cell[c], {c, false});
  for (int p = 0; p < spot.turned; ++p)
    if (!(spot.sideGone & (1u << p))) note(layout.side[p], {-1, p < spot.turned - 1});
  for (int p = spot.turned; p < layout.sideCount; ++p) note(layout.side[p], {-1, false});
  for (int low = 0; low <= 5; ++low) {
    const int high = PairRankSum - low, n = count[low];
    if (n != count[high]) return true;  // some card has no partner left
    std::array<unsigned, 4> partners{};
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b) {
        const Place x = places[low][a], y = places[high][b];
        const bool bothWaste = x.inWaste && y.inWaste;
        const bool farApart = x.cell >= 0 && y.cell >= 0 && neverFreeTogether(layout, spot, x.cell, y.cell);
        if (!bothWaste && !farApart) partners[a] |= 1u << b;
      }
    const unsigned all = (1u << n) - 1;
    bool open = true;
    for (int a = 0; a < n; ++a) open = open && partners[a] == all;
    if (open) continue;
    // Hall: every set of cards of the low rank reaches as many partners.
    constexpr std::array<int, 16> ones{0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
    for (unsigned set = 1; set <= all; ++set) {
      unsigned reach = 0;
      for (int a = 0; a < n; ++a)
        if (set & (1u << a)) reach |= partners[a];
      if (ones[reach] < ones[set]) return true;
    }
  }
  return false;
}

enum class Outcome { Cleared, Stuck, OutOfBudget };

// Room for the positions a play-out remembers; past it, it remembers no more.
constexpr std::size_t StuckRoom = std::size_t{64} << 20;

class PlayOut {
 public:
  PlayOut(const Layout& layout, std::int64_t budget, const std::atomic<bool>* stop)
      : layout_(layout), left_(budget), stop_(stop) {}

  Outcome from(Spot spot) {
    if (--left_ < 0) return Outcome::OutOfBudget;
    if ((left_ & 255) == 0 && stop_ && stop_->load(std::memory_order_relaxed)) {
      left_ = 0;
      return Outcome::OutOfBudget;
    }
    takeKings(layout_, spot);
    const std::uint32_t allSide = layout_.sideCount >= 32 ? ~0u : (1u << layout_.sideCount) - 1;
    if (spot.cellsGone == AllCells && (spot.sideGone & allSide) == allSide) return Outcome::Cleared;
    const std::uint64_t key = spot.key();
    if (stuck_.contains(key)) return Outcome::Stuck;
    if (partnersRunShort(layout_, spot)) {
      stuck_.insert(key, StuckRoom);
      return Outcome::Stuck;
    }
    const Outcome o = onward(spot);
    if (o == Outcome::Stuck) stuck_.insert(key, StuckRoom);
    return o;
  }

 private:
  // A card that can be picked: the reserve, the waste's top, a free cell.
  struct Free {
    bool side;
    int at, rank;
  };

  // Lines are tried in an order that finds a win soon where there is one:
  // a card paired with the one card still on it, then pairs with the
  // stock's cards first (they are buried by the next turn), the turn last.
  Outcome onward(const Spot& spot) {
    std::array<Free, Cells + 2> free{};
    int n = 0;
    for (const int p : {spot.reserve(), spot.wasteTop()})
      if (p >= 0) free[n++] = {true, p, layout_.side[p]};
    const int firstCell = n;
    for (int c = 0; c < Cells; ++c)
      if (spot.cellFree(c)) free[n++] = {false, c, layout_.cell[c]};
    // A free cell picked frees a card it alone still covers, to pair with.
    for (int a = firstCell; a < n; ++a)
      for (const int c : geometry.under[free[a].at]) {
        if (c < 0 || !spot.holds(c) || layout_.cell[c] + free[a].rank != PairRankSum) continue;
        const int other = geometry.left[c] == free[a].at ? geometry.right[c] : geometry.left[c];
        if (spot.holds(other)) continue;
        Spot next = spot;
        next.cellsGone |= (1u << c) | (1u << free[a].at);
        if (const Outcome o = from(next); o != Outcome::Stuck) return o;
      }
    auto without = [](Spot s, const Free& f) {
      (f.side ? s.sideGone : s.cellsGone) |= 1u << f.at;
      return s;
    };
    for (int a = 0; a < n; ++a)
      for (int b = a + 1; b < n; ++b)
        if (free[a].rank + free[b].rank == PairRankSum)
          if (const Outcome o = from(without(without(spot, free[a]), free[b])); o != Outcome::Stuck) return o;
    if (spot.turned < layout_.sideCount) {
      Spot next = spot;
      ++next.turned;
      return from(next);
    }
    return Outcome::Stuck;
  }

  const Layout& layout_;
  std::int64_t left_;
  const std::atomic<bool>* stop_;
  KeySet stuck_;  // positions played out without clearing the table
};

}  // namespace

bool pyramidCannotBeWon(const SearchState& state, std::int64_t budget, const std::atomic<bool>* stop) {
  if (stop && stop->load(std::memory_order_relaxed)) return false;
  Layout layout;
  Spot spot;
  if (!readLayout(state, layout, spot)) return false;
  return PlayOut(layout, budget, stop).from(spot) == Outcome::Stuck;
}
