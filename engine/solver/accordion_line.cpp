#include "engine/solver/accordion_line.h"

#include <array>
#include <bit>
#include <cstddef>
#include <vector>

// Why playing out on the line's ends alone is exact. The left pile and the
// row read as one line of cards, oldest first: a stock card joins its end
// (the row shifting left when full), and only the last card moves, onto the
// card one or three places before it, which leaves for the discard pile
// (the row shifting right again when it must). The left pile is cut off
// the row at a place that changes how the cards are shown, never what may
// move. So every move reads and changes only the line's last four cards and
// the stock. A card d with three cards after it then lies still, and no card
// before it is read, until the line first comes down to d's place and three
// after it (d taken, or the last card landing next to d): what can be played
// over d up to then, and the three cards it can leave there, follow from d,
// the three cards after it and how far the stock is dealt, whatever lies
// before d. Those outcomes are worked out once for each such five and
// reused wherever they come up again, and every way of playing is still
// followed: nothing is left out, so running out of ways is a proof.

namespace {

constexpr int Stock = 0, LeftPile = 1, LastPlace = 6;
constexpr int MaxCards = 52;

std::uint8_t face(std::uint8_t byte) { return byte & static_cast<std::uint8_t>(~SearchState::FaceDownBit); }

bool matches(unsigned a, unsigned b) { return a / 4 == b / 4 || a % 4 == b % 4; }

// The line's last three cards with the stock cards dealt so far, in one word.
std::uint32_t top(unsigned dealt, unsigned a, unsigned b, unsigned c) { return dealt << 18 | a << 12 | b << 6 | c; }
unsigned dealtOf(std::uint32_t t) { return t >> 18; }
unsigned cardAt(std::uint32_t t, int k) { return t >> (12 - 6 * k) & 63u; }

// Where a word goes in a table of 2^(64 - shift) places: the high bits of
// a product, which every bit of the word stirs (the low bits of a product
// only see the word's low bits, and these, the last card, repeat a lot).
std::size_t placeOf(std::uint32_t word, int shift) {
  return static_cast<std::size_t>((std::uint64_t{word} * 0x9E3779B97F4A7C15u) >> shift);
}

// A set of words, emptied in the time its own entries take.
class WordSet {
 public:
  bool insert(std::uint32_t word) {
    if (2 * (used_.size() + 1) > slots_.size()) grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = placeOf(word, shift_);; i = (i + 1) & mask) {
      if (slots_[i] == word + 1) return false;
      if (slots_[i] == 0) {
        slots_[i] = word + 1;
        used_.push_back(i);
        return true;
      }
    }
  }
  void clear() {
    for (const std::size_t i : used_) slots_[i] = 0;
    used_.clear();
  }

 private:
  void grow() {
    std::vector<std::uint32_t> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 64 : 2 * old.size(), 0);
    shift_ = 64 - std::countr_zero(slots_.size());
    used_.clear();
    for (const std::uint32_t s : old)
      if (s) insert(s - 1);
  }
  std::vector<std::uint32_t> slots_;
  std::vector<std::size_t> used_;
  int shift_ = 64;
};

// Which stretch of a pool of words each word stands for.
struct Range {
  std::uint32_t start = 0, count = 0;
};

class RangeMap {
 public:
  const Range* find(std::uint32_t word) const {
    if (keys_.empty()) return nullptr;
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t i = placeOf(word, shift_);; i = (i + 1) & mask) {
      if (keys_[i] == word + 1) return &values_[i];
      if (keys_[i] == 0) return nullptr;
    }
  }
  // For a word not in the map yet.
  void add(std::uint32_t word, Range range) {
    if (2 * (count_ + 1) > keys_.size()) grow();
    const std::size_t mask = keys_.size() - 1;
    std::size_t i = placeOf(word, shift_);
    while (keys_[i] != 0) i = (i + 1) & mask;
    keys_[i] = word + 1;
    values_[i] = range;
    ++count_;
  }
  void clear() {
    keys_.clear();
    values_.clear();
    count_ = 0;
  }

 private:
  void grow() {
    std::vector<std::uint32_t> oldKeys;
    std::vector<Range> oldValues;
    oldKeys.swap(keys_);
    oldValues.swap(values_);
    keys_.assign(oldKeys.empty() ? 1024 : 2 * oldKeys.size(), 0);
    values_.assign(keys_.size(), {});
    shift_ = 64 - std::countr_zero(keys_.size());
    count_ = 0;
    for (std::size_t i = 0; i < oldKeys.size(); ++i)
      if (oldKeys[i]) add(oldKeys[i] - 1, oldValues[i]);
  }
  std::vector<std::uint32_t> keys_;
  std::vector<Range> values_;
  std::size_t count_ = 0;
  int shift_ = 64;
};

// The room one place of the line works in while what can be played over
// its card is worked out.
struct Level {
  WordSet seen, left;
  std::vector<std::uint32_t> open, results;
};

}  // namespace

// What one deal's stock lets the line come to, kept from one position of
// the deal to the next. Stock cards are counted from the first card of the
// stock the room was made for, so a later position (its stock a tail of
// that one) finds the outcomes worked out before under the same words.
class AccordionPlayOut::Room {
 public:
  Room() : levels_(MaxCards) {}

  // Takes the position's stock (top first): the same deal's stock as before
  // or a tail of it keeps what was worked out; any other starts afresh.
  // Gives how many cards of the kept stock are dealt already.
  unsigned useStock(const std::array<std::uint8_t, MaxCards>& stock, unsigned count) {
    if (count <= stockCount_) {
      const unsigned base = stockCount_ - count;
      bool same = true;
      for (unsigned k = 0; k < count && same; ++k) same = stock_[base + k] == stock[k];
      if (same) return base;
    }
    stock_ = stock;
    stockCount_ = count;
    memo_.clear();
    pool_.clear();
    return 0;
  }

  void setLimits(std::int64_t budget, const PlayOutStop& stop) {
    budget_ = budget;
    stop_ = stop;
    failed_ = false;
  }
  std::int64_t spentPlaces() const { return spentPlaces_; }

  LineOutcome play(const std::vector<std::uint8_t>& line, unsigned base) {
    const std::size_t n = line.size();
    std::vector<std::uint32_t> starts;
    if (n >= 4) {
      // Level by level down from the last card's: what the line can come to
      // over each of its cards, from what it came to over the one after.
      starts.push_back(top(base, line[n - 3], line[n - 2], line[n - 1]));
      for (std::size_t p = n - 4;; --p) {
        over(p, line[p], starts);
        if (failed_) return LineOutcome::Unknown;
        starts = levels_[p].results;
        if (p == 0) break;
      }
      return fromShortLines(starts, 3);
    }
    std::uint32_t first = static_cast<std::uint32_t>(n) << 24 | base << 18;
    for (std::size_t k = 0; k < n; ++k) first |= static_cast<std::uint32_t>(line[k]) << (12 - 6 * k);
    return fromShortLines({first}, 0);
  }

 private:
  // Follows every way of playing from the tops in `starts` over card `d` at
  // place `p`, into levels_[p].results: the tops left when the line first
  // comes down to d's place and three after it.
  void over(std::size_t p, unsigned d, const std::vector<std::uint32_t>& starts) {
    // One level per place, made up front: a level works on while those
    // after it are used.
    Level& level = levels_[p];
    level.seen.clear();
    level.left.clear();
    level.open.clear();
    level.results.clear();
    for (const std::uint32_t s : starts)
      if (level.seen.insert(s)) level.open.push_back(s);
    while (!level.open.empty()) {
      if (spent()) return;
      const std::uint32_t t = level.open.back();
      level.open.pop_back();
      const unsigned dealt = dealtOf(t), a = cardAt(t, 0), b = cardAt(t, 1), c = cardAt(t, 2);
      if (matches(c, b) && level.left.insert(top(dealt, d, a, c))) level.results.push_back(top(dealt, d, a, c));
      if (matches(c, d) && level.left.insert(top(dealt, c, a, b))) level.results.push_back(top(dealt, c, a, b));
      if (dealt == stockCount_) continue;
      // The next stock card puts a at place p + 1 with three after it: once
      // the line comes down to a's place and three again, d has three after it.
      const Range r = overMemo(p + 1, dealt + 1, a, b, c, stock_[dealt]);
      if (failed_) return;
      for (std::uint32_t k = 0; k < r.count; ++k) {
        const std::uint32_t next = pool_[r.start + k];
        if (level.seen.insert(next)) level.open.push_back(next);
      }
    }
  }

  Range overMemo(std::size_t p, unsigned dealt, unsigned d, unsigned a, unsigned b, unsigned c) {
    const std::uint32_t key = dealt << 24 | d << 18 | a << 12 | b << 6 | c;
    if (const Range* known = memo_.find(key)) return *known;
    over(p, d, {top(dealt, a, b, c)});
    if (failed_) return {};
    const std::vector<std::uint32_t>& results = levels_[p].results;
    const Range r{static_cast<std::uint32_t>(pool_.size()), static_cast<std::uint32_t>(results.size())};
    pool_.insert(pool_.end(), results.begin(), results.end());
    memo_.add(key, r);
    return r;
  }

  // The line of at most three cards and nothing before them, followed to the
  // one card with the stock dealt out. A short line is a top word with its
  // length in the bits above the dealt count; `startLength` is given to the tops
  // that have none yet.
  LineOutcome fromShortLines(const std::vector<std::uint32_t>& tops, unsigned startLength) {
    WordSet seen;
    std::vector<std::uint32_t> open;
    auto add = [&](std::uint32_t s) {
      if (seen.insert(s)) open.push_back(s);
    };
    for (const std::uint32_t t : tops) add(t | startLength << 24);
    while (!open.empty()) {
      if (spent()) return LineOutcome::Unknown;
      const std::uint32_t s = open.back();
      open.pop_back();
      const unsigned length = s >> 24 & 3u, dealt = dealtOf(s) & 63u;
      std::array<unsigned, 3> c{cardAt(s, 0), cardAt(s, 1), cardAt(s, 2)};
      if (length == 1 && dealt == stockCount_) return LineOutcome::Won;
      if (length >= 2 && matches(c[length - 1], c[length - 2])) {
        c[length - 2] = c[length - 1];
        c[length - 1] = 0;
        add((length - 1) << 24 | top(dealt, c[0], c[1], c[2]));
        c = {cardAt(s, 0), cardAt(s, 1), cardAt(s, 2)};
      }
      if (dealt == stockCount_) continue;
      if (length < 3) {
        c[length] = stock_[dealt];
        add((length + 1) << 24 | top(dealt + 1, c[0], c[1], c[2]));
        continue;
      }
      const Range r = overMemo(0, dealt + 1, c[0], c[1], c[2], stock_[dealt]);
      if (failed_) return LineOutcome::Unknown;
      for (std::uint32_t k = 0; k < r.count; ++k) add(3u << 24 | pool_[r.start + k]);
    }
    return LineOutcome::Lost;
  }

  bool spent() {
    if (failed_) return true;
    ++spentPlaces_;
    if (--budget_ < 0 || ((budget_ & 4095) == 0 && stop_.due())) failed_ = true;
    return failed_;
  }

  std::array<std::uint8_t, MaxCards> stock_{};
  unsigned stockCount_ = 0;
  std::int64_t budget_ = 0, spentPlaces_ = 0;
  PlayOutStop stop_;
  bool failed_ = false;
  std::vector<Level> levels_;
  RangeMap memo_;
  std::vector<std::uint32_t> pool_;
};

bool PlayOutStop::due() const {
  return (cancel && cancel->load(std::memory_order_relaxed)) || std::chrono::steady_clock::now() >= deadline;
}

AccordionPlayOut::AccordionPlayOut() : room_(std::make_unique<Room>()) {}
AccordionPlayOut::~AccordionPlayOut() = default;

std::int64_t AccordionPlayOut::placesLookedAt() const { return room_->spentPlaces(); }

LineOutcome AccordionPlayOut::outcome(const SearchState& s, std::int64_t budget, const PlayOutStop& stop) {
  if (s.pileCount() <= LastPlace) return LineOutcome::Unknown;
  std::vector<std::uint8_t> line;
  for (int pile = LeftPile; pile <= LastPlace; ++pile)
    for (int k = 0; k < s.cardCount(pile); ++k) line.push_back(face(s.card(pile, k)));
  std::array<std::uint8_t, MaxCards> stock{};
  const int stockCount = s.cardCount(Stock);
  if (stockCount + static_cast<int>(line.size()) > MaxCards) return LineOutcome::Unknown;  // not one deck's cards
  for (int k = 0; k < stockCount; ++k) stock[static_cast<std::size_t>(k)] = face(s.card(Stock, stockCount - 1 - k));
  for (const std::uint8_t c : line)
    if (c >= MaxCards) return LineOutcome::Unknown;
  const unsigned base = room_->useStock(stock, static_cast<unsigned>(stockCount));
  room_->setLimits(budget, stop);
  return room_->play(line, base);
}

LineOutcome accordionLineOutcome(const SearchState& state, std::int64_t budget, const std::atomic<bool>* stop) {
  return AccordionPlayOut().outcome(state, budget, {stop});
}
