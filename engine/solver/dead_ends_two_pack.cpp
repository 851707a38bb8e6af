#include "engine/solver/dead_ends_two_pack.h"

#include <array>
#include <bitset>

#include "cards/pile.h"
#include "games/game_def.h"

namespace {

constexpr int ClubGame = 8;
constexpr int SevenDevilsGame = 29;
constexpr int NoPile = -1;
constexpr int King = 12;
constexpr int Copies = 2;

// Where the cards of a pile may be laid: onto the tableau, onto the reserve.
constexpr unsigned ToTableau = 1, ToReserve = 2;

bool isRed(int suit) { return ((suit + 1) & 2) != 0; }

struct Where {
  int pile = NoPile, index = 0;
};

// Why the check is sound: take a line that wins, and the first move that
// takes a card of those left stuck from its place (a run moved on, or
// laid home one by one, counts for each card it takes, in its order). Up
// to then every stuck card lay where it lies now, and so did every card
// under one. Each rule below that frees a card asks only for what such a
// move needs then: an empty pile is one holding no stuck card, a card laid
// on is on top of a pile it may reach, and each lower card of its suit
// that a card going home needs has a twin at home or free to get there.
class StuckCheck {
 public:
  StuckCheck(int game, const SearchState& s) : game_(game), def_(gameDef(game)), s_(s) {
    for (int p = 0; p < s.pileCount(); ++p) {
      for (int k = 0; k < s.cardCount(p); ++k) {
        const int byte = byteAt(p, k);
        if (byte >= 52) continue;
        auto& copies = where_[static_cast<std::size_t>(byte)];
        for (Where& w : copies)
          if (w.pile == NoPile) {
            w = {p, k};
            break;
          }
      }
    }
  }

  bool anyStuck() {
    // Every card out of its foundation and the stock starts stuck: the
    // stock turns its cards whatever lies anywhere else.
    topStuck_.fill(-1);
    for (int p = 0; p < s_.pileCount(); ++p)
      for (int k = 0; k < s_.cardCount(p); ++k) {
        const bool stuck = !isHome(p) && !inStock(p);
        stuck_[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = stuck;
        if (stuck) topStuck_[static_cast<std::size_t>(p)] = k;
      }
    for (bool freed = true; freed;) {
      freed = false;
      // From the top down, as a card is freed mostly by those over it.
      for (int p = 0; p < s_.pileCount(); ++p)
        for (int k = s_.cardCount(p) - 1; k >= 0; --k)
          if (isStuck({p, k}) && mayLeave({p, k})) {
            stuck_[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = false;
            int& top = topStuck_[static_cast<std::size_t>(p)];
            while (top >= 0 && !isStuck({p, top})) --top;
            freed = true;
          }
    }
    for (int p = 0; p < s_.pileCount(); ++p)
      for (int k = 0; k < s_.cardCount(p); ++k)
        if (isStuck({p, k})) return true;
    return false;
  }

 private:
  int byteAt(int pile, int k) const { return s_.card(pile, k) & ~SearchState::FaceDownBit; }
  bool faceDown(int pile, int k) const { return (s_.card(pile, k) & SearchState::FaceDownBit) != 0; }
  bool isStuck(const Where& w) const {
    return stuck_[static_cast<std::size_t>(w.pile)][static_cast<std::size_t>(w.index)];
  }
  bool inRange(int pile, PileRange r) const { return r.first >= 0 && pile >= r.first && pile <= r.last; }
  bool isHome(int pile) const { return inRange(pile, def_.foundations); }
  bool inStock(int pile) const { return pile == def_.stockPile; }
  bool inTableau(int pile) const { return inRange(pile, def_.tableau); }
  bool inReserve(int pile) const { return inRange(pile, def_.reserve); }

  // Where a pile's cards may be laid other than home, and whether runs
  // move off it (the waste and the Seven Devils reserve give only their
  // top card).
  unsigned targetsOf(int pile) const {
    if (inStock(pile) || inRange(pile, def_.waste)) return game_ == ClubGame ? ToTableau | ToReserve : ToTableau;
    if (inTableau(pile)) return game_ == ClubGame ? ToTableau | ToReserve : ToTableau;
    if (inReserve(pile)) return game_ == ClubGame ? ToReserve : 0;
    return 0;
  }
  // Club builds with the wrap, a King on an Ace; Seven Devils without.
  bool kingOnAce() const { return game_ == ClubGame; }
  bool movesRuns(int pile) const { return inTableau(pile) || (game_ == ClubGame && inReserve(pile)); }
  bool isTarget(int pile, unsigned targets) const {
    return ((targets & ToTableau) && inTableau(pile)) || ((targets & ToReserve) && inReserve(pile));
  }

  // The highest stuck card over a place, or -1 (never in the stock, which
  // turns its cards one by one whatever lies over them).
  int stuckAbove(const Where& w) const {
    const int top = topStuck_[static_cast<std::size_t>(w.pile)];
    return top > w.index ? top : -1;
  }
  bool coveredByStuck(const Where& w) const { return stuckAbove(w) >= 0; }

  // Whether a card may go home: every lower card of its suit has a twin
  // at home, or neither stuck nor under a stuck card.
  bool mayGoHome(int byte) const {
    for (int rank = byte / 4 - 1; rank >= 0; --rank) {
      bool some = false;
      for (const Where& z : where_[static_cast<std::size_t>(rank * 4 + byte % 4)])
        some = some || (z.pile != NoPile && (isHome(z.pile) || (!isStuck(z) && !coveredByStuck(z))));
      if (!some) return false;
    }
    return true;
  }

  bool emptyPileAmong(unsigned targets) const {
    for (int p = 0; p < s_.pileCount(); ++p)
      if (isTarget(p, targets) && topStuck_[static_cast<std::size_t>(p)] < 0) return true;
    return false;
  }

  // Whether the card at `w` (with the cards of its pile up to `upTo` over
  // it) may be laid on the next higher card of the other colour, on top of
  // a pile among `targets` by then. A stuck one must lie there already,
  // clear of stuck cards; a free one must be able to get there; a card at
  // or under the moving cards in their own pile never gets on top.
  bool mayBeLaidOn(const Where& w, int upTo, unsigned targets) const {
    const int byte = byteAt(w.pile, w.index);
    if (byte / 4 == King && !kingOnAce()) return false;
    for (int suit = 0; suit < 4; ++suit) {
      if (isRed(suit) == isRed(byte % 4)) continue;
      for (const Where& y : where_[static_cast<std::size_t>((byte / 4 + 1) % 13 * 4 + suit)]) {
        if (y.pile == NoPile || isHome(y.pile) || coveredByStuck(y)) continue;
        if (y.pile == w.pile && y.index <= upTo) continue;
        if (isStuck(y) ? isTarget(y.pile, targets) : (isTarget(y.pile, targets) || (targetsOf(y.pile) & targets) != 0))
          return true;
      }
    }
    return false;
  }

  bool fitsOn(int pile, int upper, int lower) const {
    if (faceDown(pile, upper) || faceDown(pile, lower)) return false;
    const int a = byteAt(pile, upper), b = byteAt(pile, lower);
    const bool next = a / 4 + 1 == b / 4 || (kingOnAce() && a / 4 == King && b / 4 == 0);
    return next && isRed(a % 4) != isRed(b % 4);
  }

  bool mayLeave(const Where& w) const {
    const int above = stuckAbove(w);
    const unsigned targets = targetsOf(w.pile);
    // Alone off the top, once the free cards over it have gone.
    if (above < 0 && (mayGoHome(byteAt(w.pile, w.index)) || emptyPileAmong(targets) ||
                      mayBeLaidOn(w, w.index, targets)))
      return true;
    if (!movesRuns(w.pile)) return false;
    // In a run: every card from the one taken up to the highest stuck card
    // lies still until it moves, so they must already lie in order.
    const int top = above < 0 ? w.index : above;
    for (int k = w.index; k < top; ++k)
      if (!fitsOn(w.pile, k + 1, k)) return false;
    if (faceDown(w.pile, w.index)) return false;
    for (int g = w.index; g >= 0; --g) {
      if (g < w.index && !fitsOn(w.pile, g + 1, g)) break;
      if (emptyPileAmong(targets) || mayBeLaidOn({w.pile, g}, top, targets)) return true;
    }
    return false;
  }

  int game_;
  const GameDef& def_;
  const SearchState& s_;
  std::array<std::array<Where, Copies>, 52> where_{};
  // Fixed room, as the search asks this of every position it meets.
  std::array<std::bitset<PileCardCapacity>, MaxPiles> stuck_{};
  std::array<int, MaxPiles> topStuck_{};  // the highest stuck card of each pile, or -1
};

}  // namespace

bool twoPackCardStuck(int game, const SearchState& state) {
  if (game != ClubGame && game != SevenDevilsGame) return false;
  return StuckCheck(game, state).anyStuck();
}
