#include "engine/solver/dead_ends_reno.h"

#include <array>

#include "games/game_def.h"

namespace {

constexpr int RenoGame = 11;
constexpr int NoPile = -1;
constexpr int King = 12;

bool isRed(int suit) { return ((suit + 1) & 2) != 0; }

struct Where {
  int pile = NoPile, index = 0;
};

// Why the check is sound: take a line that wins, and the first card of
// those left stuck to leave its place. Every card it waited for left
// before it, so was never stuck, and neither were the cards that lay over
// those: each rule below that frees a card only asks for what such a line
// must have done first.
class StuckCheck {
 public:
  explicit StuckCheck(const SearchState& s) : def_(gameDef(RenoGame)), s_(s) {
    for (int p = 0; p < s.pileCount(); ++p)
      for (int k = 0; k < s.cardCount(p); ++k) {
        const int byte = byteAt(p, k);
        if (byte < 52) where_[static_cast<std::size_t>(byte)] = {p, k};
      }
  }

  bool anyStuck() {
    // Every card out of its foundation starts stuck; the reserve's never
    // stay so, as an empty tableau pile takes any card of it, but they are
    // freed only once the cards over them are.
    stuck_.fill(false);
    for (int byte = 0; byte < 52; ++byte) {
      const int pile = at(byte).pile;
      stuck_[static_cast<std::size_t>(byte)] = pile != NoPile && !isHome(pile);
    }
    for (bool freed = true; freed;) {
      freed = false;
      for (int byte = 0; byte < 52; ++byte)
        if (stuck_[static_cast<std::size_t>(byte)] && mayLeave(byte)) {
          stuck_[static_cast<std::size_t>(byte)] = false;
          freed = true;
        }
    }
    for (int byte = 0; byte < 52; ++byte)
      if (stuck_[static_cast<std::size_t>(byte)]) return true;
    return false;
  }

 private:
  int byteAt(int pile, int k) const { return s_.card(pile, k) & ~SearchState::FaceDownBit; }
  const Where& at(int byte) const { return where_[static_cast<std::size_t>(byte)]; }
  bool inRange(int pile, PileRange r) const { return r.first >= 0 && pile >= r.first && pile <= r.last; }
  bool isHome(int pile) const { return inRange(pile, def_.foundations); }
  bool inTableau(int pile) const { return inRange(pile, def_.tableau); }
  bool inStock(int pile) const { return pile == def_.stockPile; }

  // Whether a card lies under a stuck one that must leave first. The stock
  // turns its cards one by one whatever lies under them; the waste and the
  // reserve give up a card only once those over it have gone. On the
  // tableau a King goes off to an empty pile with all it carries, so only
  // the cards between a card and the next King over it must go home first.
  bool coveredByStuck(const Where& w) const {
    if (inStock(w.pile)) return false;
    const bool tableau = inTableau(w.pile);
    for (int k = w.index + 1; k < s_.cardCount(w.pile); ++k) {
      const int byte = byteAt(w.pile, k);
      if (tableau && byte / 4 == King) return false;
      if (stuck_[static_cast<std::size_t>(byte)]) return true;
    }
    return false;
  }

  // Whether a King lies between the two places of a tableau pile (over
  // `below`, at or under `above`): it can carry the upper card away.
  bool kingBetween(int pile, int below, int above) const {
    for (int k = below + 1; k <= above; ++k)
      if (byteAt(pile, k) / 4 == King) return true;
    return false;
  }

  bool mayLeave(int byte) const {
    const Where& w = at(byte);
    const bool king = byte / 4 == King;
    // A King goes off the tableau onto an empty pile with the cards it carries.
    if (king && inTableau(w.pile)) return true;
    if (coveredByStuck(w)) return false;
    // An empty tableau pile takes the reserve's top card, and a King from anywhere.
    if (w.pile == def_.reserve.first || king) return true;
    if (mayGoHome(byte)) return true;
    // Any other tableau card leaves only home: moved with its whole pile it
    // keeps the cards over it.
    return !inTableau(w.pile) && mayBeLaidOn(byte);
  }

  // Every lower card of its suit can go home first: none stuck, under a
  // stuck card, or under this card in its own pile (the stock aside, which
  // turns a later card over an earlier one, and a tableau pile where a King
  // between them can carry this card away).
  bool mayGoHome(int byte) const {
    const Where& w = at(byte);
    for (int rank = byte / 4 - 1; rank >= 0; --rank) {
      const int lower = rank * 4 + byte % 4;
      const Where& z = at(lower);
      if (z.pile == NoPile || isHome(z.pile)) continue;
      if (stuck_[static_cast<std::size_t>(lower)] || coveredByStuck(z)) return false;
      if (z.pile == w.pile && !inStock(w.pile) && z.index < w.index &&
          !(inTableau(w.pile) && kingBetween(w.pile, z.index, w.index)))
        return false;
    }
    return true;
  }

  // A card other than a King goes off the waste or the stock onto a tableau
  // pile only onto the next higher card of the other colour, once that is
  // on top there. Such a card at home never comes back; one under this card
  // in the waste never gets there first; one in the waste or the reserve
  // gets there only if it leaves; one on the tableau once the cards over it
  // (up to a King, who may carry the rest away) are home.
  bool mayBeLaidOn(int byte) const {
    const Where& w = at(byte);
    for (int suit = 0; suit < 4; ++suit) {
      if (isRed(suit) == isRed(byte % 4)) continue;
      const int higher = (byte / 4 + 1) * 4 + suit;
      const Where& y = at(higher);
      if (y.pile == NoPile || isHome(y.pile) || coveredByStuck(y)) continue;
      if (inStock(y.pile) || inTableau(y.pile)) return true;
      if (y.pile == w.pile && y.index < w.index) continue;
      if (!stuck_[static_cast<std::size_t>(higher)]) return true;
    }
    return false;
  }

  const GameDef& def_;
  const SearchState& s_;
  std::array<Where, 52> where_{};
  std::array<bool, 52> stuck_{};
};

}  // namespace

bool renoCardStuck(const SearchState& state) { return StuckCheck(state).anyStuck(); }
