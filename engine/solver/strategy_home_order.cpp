#include "engine/solver/strategy_home_order.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace {

// The table's piles: the stock, the waste, the eight tableau piles, then
// the foundations.
constexpr int Stock = 0, Waste = 1, FirstPile = 2, Piles = 8, FirstFoundation = 10, Foundations = 4;
constexpr int Cards = 52, Ranks = 13, Suits = 4;

// A pile's last card, as the search meets them: Closed while a card laid
// on it is still to be met, Open when it holds nothing to come yet; else
// when the last card to come on it comes.
constexpr int Closed = -2, Open = -1;

// The points the suits can reach, and room for the positions the search
// remembers having tried in vain.
constexpr int Points = 14 * 14 * 14 * 14;
constexpr std::size_t TriedRoom = std::size_t{4} << 20;

int byteOf(std::uint8_t card) { return (card & ~SearchState::FaceDownBit) % Cards; }

// The search builds the order from its end, the card that goes home last
// first, and so meets each pile's cards bottom first: a card only after
// every card beneath it. A card to come may join a pile all of whose cards
// have been met and came before it; it takes the one whose last card came
// latest. That loses nothing: the other piles it might take end on earlier
// cards, so each stays able to take every card the chosen pile could, and
// the piles left are at least as able as after any other choice.
class HomeOrderSearch {
 public:
  HomeOrderSearch(const SearchState& s, std::int64_t budget, const std::atomic<bool>* stop)
      : left_(budget), stop_(stop) {
    pileOf_.fill(-1);
    comesAt_.fill(-1);
    std::array<bool, Cards> home{};
    for (int f = FirstFoundation; f < FirstFoundation + Foundations; ++f)
      for (int k = 0; k < s.cardCount(f); ++k) home[static_cast<std::size_t>(byteOf(s.card(f, k)))] = true;
    for (int p = 0; p < Piles; ++p) {
      const auto pi = static_cast<std::size_t>(p);
      height_[pi] = s.cardCount(FirstPile + p);
      for (int k = 0; k < height_[pi]; ++k) {
        const auto byte = static_cast<std::size_t>(byteOf(s.card(FirstPile + p, k)));
        pileOf_[byte] = static_cast<std::int8_t>(p);
        placeOf_[byte] = static_cast<std::int8_t>(k);
      }
      last_[pi] = height_[pi] == 0 ? Open : Closed;
    }
    // Cards to come: the waste's from the top, then the stock's. An Ace
    // goes home as it comes: laying it on a pile only makes cards wait.
    int order = 0;
    auto come = [&](int byte) {
      if (byte / 4 == 0) home[static_cast<std::size_t>(byte)] = true;
      else comesAt_[static_cast<std::size_t>(byte)] = static_cast<std::int8_t>(order++);
    };
    for (int k = s.cardCount(Waste) - 1; k >= 0; --k) come(byteOf(s.card(Waste, k)));
    for (int k = s.cardCount(Stock) - 1; k >= 0; --k) come(byteOf(s.card(Stock, k)));
    toCome_ = order;
    for (int suit = 0; suit < Suits; ++suit) {
      auto& h = homeRank_[static_cast<std::size_t>(suit)];
      while (h < Ranks && home[static_cast<std::size_t>(h * 4 + suit)]) ++h;
      next_[static_cast<std::size_t>(suit)] = Ranks;
    }
  }

  StrategyHomeOrder run() {
    StrategyHomeOrder result;
    result.outcome = from();
    result.piles = laid_;
    result.toCome = toCome_;
    return result;
  }

 private:
  // Where the search stands: how far down each suit it has met (which
  // piles are still closed follows from that), and the piles' last cards.
  int reached() const {
    int at = 0;
    for (const int n : next_) at = at * (Ranks + 1) + n;
    return at;
  }
  // The piles' last cards as a set, since piles with nothing left to meet
  // are alike: one byte each, the latest first, a closed pile as 0.
  std::uint64_t lasts() const {
    std::array<int, Piles> sorted{};
    for (std::size_t p = 0; p < Piles; ++p) sorted[p] = last_[p] + 2;
    std::sort(sorted.begin(), sorted.end(), [](int a, int b) { return a > b; });
    std::uint64_t packed = 0;
    for (const int l : sorted) packed = packed << 8 | static_cast<std::uint64_t>(l);
    return packed;
  }
  // Whether each of `a`'s piles ends on a card that came no earlier than
  // the matching one of `b`'s: then `a`'s piles take no card `b`'s could
  // not. Byte by byte, all below 128, with no borrow running over.
  static bool noAbler(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t High = 0x8080808080808080ULL;
    return (((a | High) - b) & High) == High;
  }
  // A position whose piles are no abler than those of one tried in vain
  // at the same point of the suits is lost as well: every way on from it
  // is open to the one tried too.
  bool triedInVain(int at, std::uint64_t piles) const {
    for (const std::uint64_t tried : tried_[static_cast<std::size_t>(at)])
      if (noAbler(piles, tried)) return true;
    return false;
  }
  void rememberInVain(int at, std::uint64_t piles) {
    if (remembered_ >= TriedRoom) return;
    auto& tried = tried_[static_cast<std::size_t>(at)];
    const std::size_t before = tried.size();
    std::erase_if(tried, [&](std::uint64_t t) { return noAbler(t, piles); });
    tried.push_back(piles);
    remembered_ += tried.size() - before;
  }

  StrategyHomeOrder::Outcome from() {
    if (--left_ < 0) return StrategyHomeOrder::OutOfBudget;
    if ((left_ & 255) == 0 && stop_ && stop_->load(std::memory_order_relaxed)) {
      left_ = 0;
      return StrategyHomeOrder::OutOfBudget;
    }
    if (next_ == homeRank_) return StrategyHomeOrder::Found;
    const int at = reached();
    const std::uint64_t piles = lasts();
    if (triedInVain(at, piles)) return StrategyHomeOrder::None;
    for (int suit = 0; suit < Suits; ++suit) {
      const auto si = static_cast<std::size_t>(suit);
      if (next_[si] == homeRank_[si]) continue;
      const auto byte = static_cast<std::size_t>((next_[si] - 1) * 4 + suit);
      const bool onPile = pileOf_[byte] >= 0, toCome = comesAt_[byte] >= 0;
      int pile = -1, before = 0;
      if (onPile) {
        pile = pileOf_[byte];
        const auto pi = static_cast<std::size_t>(pile);
        if (met_[pi] != placeOf_[byte]) continue;  // a card beneath it is not met yet
        before = last_[pi];
        if (++met_[pi] == height_[pi]) last_[pi] = Open;
      } else if (toCome) {
        const int comes = comesAt_[byte];
        for (int q = 0; q < Piles; ++q) {
          const int l = last_[static_cast<std::size_t>(q)];
          if (l != Closed && l < comes && (pile < 0 || l > last_[static_cast<std::size_t>(pile)])) pile = q;
        }
        if (pile < 0) continue;
        before = last_[static_cast<std::size_t>(pile)];
        last_[static_cast<std::size_t>(pile)] = comes;
      }  // else the table lacks the card (one laid out by hand): it holds nothing up
      --next_[si];
      const StrategyHomeOrder::Outcome o = from();
      if (o == StrategyHomeOrder::Found && toCome) laid_[static_cast<std::size_t>(comesAt_[byte])] = static_cast<std::int8_t>(pile);
      ++next_[si];
      if (pile >= 0) last_[static_cast<std::size_t>(pile)] = before;
      if (onPile) --met_[static_cast<std::size_t>(pile)];
      if (o != StrategyHomeOrder::None) return o;
    }
    rememberInVain(at, piles);
    return StrategyHomeOrder::None;
  }

  std::array<std::int8_t, Cards> pileOf_{}, placeOf_{}, comesAt_{}, laid_{};
  int toCome_ = 0;
  std::array<int, Piles> height_{}, met_{}, last_{};
  std::array<int, Suits> homeRank_{}, next_{};  // the lowest rank not home, the lowest met
  std::int64_t left_;
  const std::atomic<bool>* stop_;
  // By point of the suits, the piles of positions tried in vain, none
  // abler than another.
  std::vector<std::vector<std::uint64_t>> tried_ = std::vector<std::vector<std::uint64_t>>(Points);
  std::size_t remembered_ = 0;
};

}  // namespace

StrategyHomeOrder strategyHomeOrder(const SearchState& s, std::int64_t budget, const std::atomic<bool>* stop) {
  if ((stop && stop->load(std::memory_order_relaxed)) || s.pileCount() < FirstFoundation + Foundations)
    return {};
  return HomeOrderSearch(s, budget, stop).run();
}
