#include "engine/solver/dead_ends_scorpion.h"

#include <array>

#include "games/game_def.h"

namespace {

constexpr int ScorpionGame = 34;
constexpr int King = 12;
constexpr int NoPile = -1;

struct Where {
  int pile, index;
};

// Which cards may ever be moved off the card they now lie on, found as the
// least set closed under the rules below; every card outside it keeps its
// link for good. Why each rule holds, taking the first move, in any line of
// play, of a card outside the set (every move before it was of cards in
// the set):
//  - A card moves onto the next higher one of its suit only while that one
//    is on top of another pile. A card still in the stock is dealt on top.
//    A card that lies under another is on top only once the card right on
//    it has moved (cards come only on top, and that card stays on it until
//    moved itself), so that one must be in the set.
//  - Where the next higher card lies above it in its own pile, the two
//    part only by moving a card above the one and not above the other
//    (what lies between them changes by nothing else), so one of those must
//    be in the set.
//  - A face-down card is moved only once it is turned up, on top of its
//    pile, so only after the card right on it has moved.
//  - A King moves onto an empty pile, or from the top of its pile onto the
//    Ace of its suit (the top card's own way, which wraps), taken as
//    above. Where no pile is empty, the first to empty is emptied by moving
//    the card at its foot, so that card must be in the set.
// The stock's cards are dealt on top of whatever lies there, so their
// links are unknown: they are taken to be free.
class FrozenLinks {
 public:
  explicit FrozenLinks(const SearchState& s) : def_(gameDef(ScorpionGame)), s_(s) {
    where_.fill({NoPile, 0});
    for (int p = 0; p < s.pileCount(); ++p)
      for (int k = 0; k < s.cardCount(p); ++k)
        if (const int byte = byteAt(p, k); byte < 52) where_[static_cast<std::size_t>(byte)] = {p, k};
  }

  bool anyWrongLinkFrozen() {
    free_.fill(false);
    bool someEmpty = false;
    for (int p = def_.tableau.first; p <= def_.tableau.last; ++p) someEmpty = someEmpty || s_.cardCount(p) == 0;
    for (int byte = 0; byte < 52; ++byte)
      if (!onTableau(where_[static_cast<std::size_t>(byte)].pile)) free_[static_cast<std::size_t>(byte)] = true;
    for (bool grew = true; grew;) {
      grew = false;
      for (int byte = 0; byte < 52; ++byte) {
        bool& f = free_[static_cast<std::size_t>(byte)];
        if (!f && mayMove(byte, someEmpty)) f = grew = true;
      }
    }
    for (int byte = 0; byte < 52; ++byte)
      if (!free_[static_cast<std::size_t>(byte)] && wronglyLinked(byte)) return true;
    return false;
  }

 private:
  int byteAt(int pile, int k) const { return s_.card(pile, k) & ~SearchState::FaceDownBit; }
  bool onTableau(int pile) const { return pile >= def_.tableau.first && pile <= def_.tableau.last; }
  bool isFree(int pile, int k) const { return free_[static_cast<std::size_t>(byteAt(pile, k))]; }

  // Whether the card lies anywhere but on the next higher card of its suit,
  // or for a King, anywhere but at the foot of a pile.
  bool wronglyLinked(int byte) const {
    const Where at = where_[static_cast<std::size_t>(byte)];
    if (!onTableau(at.pile)) return false;
    if (byte / 4 == King) return at.index > 0;
    return at.index == 0 || byteAt(at.pile, at.index - 1) != byte + 4;
  }

  bool mayMove(int byte, bool someEmpty) const {
    const Where at = where_[static_cast<std::size_t>(byte)];
    if ((s_.card(at.pile, at.index) & SearchState::FaceDownBit) && at.index + 1 < s_.cardCount(at.pile) &&
        !isFree(at.pile, at.index + 1))
      return false;
    if (byte / 4 == King) return someEmpty || someFootMayMove() || mayReach(at, byte % 4);
    return mayReach(at, byte + 4);
  }

  // Whether the card at `at` may some time be laid on `target`.
  bool mayReach(const Where& at, int target) const {
    const Where onto = where_[static_cast<std::size_t>(target)];
    if (!onTableau(onto.pile)) return true;
    if (onto.pile == at.pile && onto.index > at.index) {
      for (int k = at.index + 1; k <= onto.index; ++k)
        if (isFree(at.pile, k)) return true;
      return false;
    }
    return onto.index + 1 == s_.cardCount(onto.pile) || isFree(onto.pile, onto.index + 1);
  }

  bool someFootMayMove() const {
    for (int p = def_.tableau.first; p <= def_.tableau.last; ++p)
      if (s_.cardCount(p) > 0 && isFree(p, 0)) return true;
    return false;
  }

  const GameDef& def_;
  const SearchState& s_;
  std::array<Where, 52> where_;
  std::array<bool, 52> free_{};
};

}  // namespace

bool scorpionLinksFrozen(const SearchState& state) { return FrozenLinks(state).anyWrongLinkFrozen(); }
