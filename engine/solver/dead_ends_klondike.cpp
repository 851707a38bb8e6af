#include "engine/solver/dead_ends_klondike.h"

#include <array>

#include "engine/solver/talon_cycle.h"
#include "games/game_def.h"
#include "rules/rules.h"

namespace {

constexpr int KlondikeGame = 20, AgnesIGame = 21;
constexpr int NoPile = -1;
// Marks a place on Klondike's talon, by the card's place in its row.
constexpr int TalonRow = -2;
// Marks Klondike's place for a King: a tableau pile once it lies empty.
constexpr int EmptyPile = -3;

bool isRed(int suit) { return ((suit + 1) & 2) != 0; }

// Whether a card of suit `upper` may lie on one of suit `lower` under the
// tableau's suit rule.
bool suitFits(int rules, int upper, int lower) {
  return ((rules & AltColour) && isRed(upper) != isRed(lower)) ||
         ((rules & SameColour) && isRed(upper) == isRed(lower)) || ((rules & SameSuit) && upper == lower);
}

// Left unset until written: the check is made for every position met.
struct Where {
  int pile, index;
};

// A card of a tableau (or reserve) pile and the places it might be laid
// on: each the card that would have to come to the top of its pile. Two
// places for each run foot at most, and a run is at most thirteen cards
// long.
constexpr int MostPlaces = 26;
struct Waiting {
  Where at;
  std::array<Where, MostPlaces> places;
  int placeCount = 0;
  bool overLower = false;  // over a lower card of its suit in its own pile
  bool placeReady = false;  // a talon card with a place that needs nothing moved first
  bool stuck = true;
  // A reserve card: whether it may yet be laid on the tableau, where alone
  // it takes a card.
  bool reachesTableau = false;
};

class StuckCheck {
 public:
  StuckCheck(int game, const SearchState& s) : game_(game), def_(gameDef(game)), s_(s) {
    rules_ = def_.piles->buildRules[static_cast<std::size_t>(def_.tableau.first)];
    where_.fill({NoPile, 0});
    for (int p = 0; p < s.pileCount(); ++p)
      for (int k = 0; k < s.cardCount(p); ++k) {
        const int byte = s.card(p, k) & ~SearchState::FaceDownBit;
        if (byte < 52) where_[static_cast<std::size_t>(byte)] = {p, k};
      }
    // Klondike builds its foundations from the Ace; Agnes from the rank of
    // the card dealt onto the first one.
    const int first = def_.foundations.first;
    if (game != KlondikeGame && s.cardCount(first) > 0) base_ = (s.card(first, 0) & ~SearchState::FaceDownBit) / 4;
    if (game == KlondikeGame && def_.stockPile >= 0 && def_.waste.first >= 0 && s.turnCount() >= 1) readTalon();
  }

  bool anyStuck() {
    for (int p = def_.tableau.first; p <= def_.tableau.last; ++p) gather(p, true);
    // Agnes II's reserve row gives up only its top card, to the tableau or home.
    if (def_.reserve.first >= 0)
      for (int p = def_.reserve.first; p <= def_.reserve.last; ++p) gather(p, false);
    // Its stock deals onto the reserve, from which each card must still
    // find a place on the tableau to take one: such a card is waited on
    // only for that, never stuck itself.
    if (dealsToReserve()) gather(def_.stockPile, false);
    // A card is freed by a place to go no stuck card lies over, or, where
    // no lower card of its suit lies under it, by every lower card of its
    // suit being free to go home some time. The rest wait on one another
    // for good.
    for (bool freed = true; freed;) {
      freed = false;
      markHighest();
      for (int i = 0; i < waitingCount_; ++i) {
        Waiting& w = waiting_[static_cast<std::size_t>(i)];
        if (w.stuck && (!(w.overLower || lowerHeld(byteAt(w.at.pile, w.at.index))) || someFreePlace(w))) {
          w.stuck = false;
          freed = true;
        }
        if (!w.reachesTableau && passesReserve(w.at.pile) && someFreePlace(w)) {
          w.reachesTableau = true;
          freed = true;
        }
      }
      if (freeTalonCards()) freed = true;
    }
    for (int i = 0; i < waitingCount_; ++i)
      if (waiting_[static_cast<std::size_t>(i)].stuck) return true;
    for (int i = 0; i < talonSize_; ++i)
      if (talon_[static_cast<std::size_t>(i)].stuck) return true;
    return false;
  }

 private:
  int byteAt(int pile, int k) const { return s_.card(pile, k) & ~SearchState::FaceDownBit; }
  bool faceUp(int pile, int k) const { return !(s_.card(pile, k) & SearchState::FaceDownBit); }
  int distance(int byte) const { return (byte / 4 - base_ + 13) % 13; }
  bool isFoundation(int pile) const { return pile >= def_.foundations.first && pile <= def_.foundations.last; }
  bool isReserve(int pile) const {
    return def_.reserve.first >= 0 && pile >= def_.reserve.first && pile <= def_.reserve.last;
  }
  bool dealsToReserve() const { return game_ == AgnesIIGame && def_.stockPile >= 0; }
  // Piles whose cards take no card but on the tableau: the reserve, and a
  // stock that deals onto it.
  bool passesReserve(int pile) const { return isReserve(pile) || (dealsToReserve() && pile == def_.stockPile); }

  // Whether `upper` lies on `lower` as a run the tableau lets move.
  bool links(int upper, int lower) const {
    return (upper / 4 + 1) % 13 == lower / 4 && suitFits(rules_, upper % 4, lower % 4);
  }

  // Whether a run whose foot is this card may be laid on an empty pile.
  bool takenByEmpty(int byte) const {
    if (game_ == KlondikeGame) return byte / 4 == 12;
    return byte / 4 == (base_ + 12) % 13;  // Agnes: the rank below the base
  }

  // The highest stuck card of each pile, by its place in the pile.
  void markHighest() {
    highest_.fill(-1);
    for (int i = 0; i < waitingCount_; ++i) {
      const Waiting& w = waiting_[static_cast<std::size_t>(i)];
      int& h = highest_[static_cast<std::size_t>(w.at.pile)];
      if (w.stuck && w.at.index > h) h = w.at.index;
    }
  }
  bool coveredByStuck(const Where& place) const {
    if (place.pile == TalonRow) return talon_[static_cast<std::size_t>(place.index)].stuck;
    if (place.pile == EmptyPile) return !somePileMayEmpty();
    if (highest_[static_cast<std::size_t>(place.pile)] > place.index) return true;
    // The reserve takes no card: a card there is a place only once laid on
    // the tableau, which it never is while each of its own places is shut.
    // (One met free in the gathering has a place that needs nothing first.)
    if (!passesReserve(place.pile)) return false;
    const int i = waitingAt_[static_cast<std::size_t>(byteAt(place.pile, place.index))];
    return i >= 0 && !waiting_[static_cast<std::size_t>(i)].reachesTableau;
  }
  // A pile lies empty only once every card it holds has left, so never
  // while a stuck card lies in it; Klondike deals no card onto an empty pile.
  bool somePileMayEmpty() const {
    for (int p = def_.tableau.first; p <= def_.tableau.last; ++p)
      if (highest_[static_cast<std::size_t>(p)] < 0) return true;
    return false;
  }
  bool someFreePlace(const Waiting& w) const {
    for (int i = 0; i < w.placeCount; ++i)
      if (!coveredByStuck(w.places[static_cast<std::size_t>(i)])) return true;
    return false;
  }
  // Whether a lower card of the suit of `byte` is stuck or lies under a
  // stuck card, and so never goes home.
  bool lowerHeld(int byte) const {
    for (int d = distance(byte) - 1; d >= 0; --d) {
      const int lower = (base_ + d) % 13 * 4 + byte % 4;
      if (const int row = rowOf_[static_cast<std::size_t>(lower)]; row >= 0) {
        if (talon_[static_cast<std::size_t>(row)].stuck) return true;
        continue;
      }
      const Where z = where_[static_cast<std::size_t>(lower)];
      if (z.pile != NoPile && highest_[static_cast<std::size_t>(z.pile)] >= z.index) return true;
    }
    return false;
  }

  // Adds the places a run with its foot at `foot` of `pile` could be laid
  // on; gives false where one needs nothing moved first.
  bool addPlaces(int pile, int foot, int top, Waiting& w) const { return addPlacesOf(byteAt(pile, foot), pile, foot, top, w); }
  bool addPlacesOf(int byte, int pile, int foot, int top, Waiting& w) const {
    if (takenByEmpty(byte)) {
      if (game_ != KlondikeGame || w.placeCount == MostPlaces) return false;
      w.places[static_cast<std::size_t>(w.placeCount++)] = {EmptyPile, 0};
    }
    const int rank = (byte / 4 + 1) % 13;
    for (int suit = 0; suit < 4; ++suit) {
      if (!suitFits(rules_, byte % 4, suit)) continue;
      const Where at = where_[static_cast<std::size_t>(rank * 4 + suit)];
      if (at.pile == NoPile || isFoundation(at.pile)) continue;  // foundations never give a card back
      if (at.pile == pile && pile != def_.stockPile) {
        if (at.index < foot) continue;  // under the run itself
        if (at.index > top) return false;  // over the card: it may go and come back on top elsewhere
        continue;
      }
      if (w.placeCount == MostPlaces) return false;  // more than a run can offer: leave it be
      if (const int row = rowOf_[static_cast<std::size_t>(rank * 4 + suit)]; row >= 0) {
        // Still on the talon: a place once it has left for the tableau.
        w.places[static_cast<std::size_t>(w.placeCount++)] = {TalonRow, row};
        continue;
      }
      if (!onTableauOrReserve(at.pile) && !passesReserve(at.pile)) return false;  // still in the stock
      w.places[static_cast<std::size_t>(w.placeCount++)] = at;
    }
    return true;
  }

  bool onTableauOrReserve(int pile) const {
    return (pile >= def_.tableau.first && pile <= def_.tableau.last) ||
           (def_.reserve.first >= 0 && pile >= def_.reserve.first && pile <= def_.reserve.last);
  }

  // Every card of the pile with where it could go, but for those with a
  // place that needs nothing moved first.
  void gather(int pile, bool runs) {
    const int n = s_.cardCount(pile);
    std::array<int, 4> lowest{13, 13, 13, 13};  // by suit, the least distance met below
    for (int k = 0; k < n; ++k) {
      const int byte = byteAt(pile, k);
      const int d = distance(byte);
      int& low = lowest[static_cast<std::size_t>(byte % 4)];
      Waiting& w = waiting_[static_cast<std::size_t>(waitingCount_)];
      w.at = {pile, k};
      w.placeCount = 0;
      w.overLower = low < d;
      w.stuck = pile != def_.stockPile;
      if (d < low) low = d;
      w.reachesTableau = false;
      if (placesOf(pile, k, runs, w)) waitingAt_[static_cast<std::size_t>(byte)] = waitingCount_++;
    }
  }

  // The places the card at k could be carried to, by some run foot at or
  // below it; false where one is free. The card itself is turned up once it
  // is on top if it lies face down, but a face-down card under it stays so
  // while it is there, and cannot be part of a run.
  bool placesOf(int pile, int k, bool runs, Waiting& w) const {
    for (int foot = k;; --foot) {
      if (!addPlaces(pile, foot, k, w)) return false;
      if (!runs || foot == 0 || !faceUp(pile, foot - 1) || !links(byteAt(pile, foot), byteAt(pile, foot - 1)))
        return true;
    }
  }

  // Klondike's talon as one row of cards in the order they are turned
  // (talon_cycle.h): the row changes only when its waste's top card leaves,
  // since nothing is ever laid on the waste or the stock.
  void readTalon() {
    const TalonCycle row(def_, s_, s_.turnCount(), false);
    if (row.size() > static_cast<int>(talon_.size())) return;
    talonSize_ = row.size();
    perTurn_ = row.perTurn();
    onWaste_ = row.onWaste();
    for (int i = 0; i < talonSize_; ++i) {
      const int byte = row.at(i) & ~SearchState::FaceDownBit;
      if (byte >= 52) {  // not a card of the pack: leave the talon out
        rowOf_.fill(-1);
        talonSize_ = 0;
        return;
      }
      rowOf_[static_cast<std::size_t>(byte)] = i;
      rowBytes_[static_cast<std::size_t>(i)] = byte;
    }
    for (int i = 0; i < talonSize_; ++i) {
      Waiting& w = talon_[static_cast<std::size_t>(i)];
      w.at = {TalonRow, i};
      w.placeCount = 0;
      w.stuck = true;
      // A card whose place needs nothing moved first is held by its turn alone.
      w.placeReady = !addPlacesOf(rowBytes_[static_cast<std::size_t>(i)], TalonRow, i, i, w);
    }
  }

  // Whether the card at place i of the row comes to the waste's top by
  // presses on the stock alone: at a whole number of turns or at the end of
  // the row after a redeal, or on the turns from where the waste lies now.
  bool turnedUpAsItLies(int i) const {
    if ((i + 1) % perTurn_ == 0 || i + 1 == talonSize_) return true;
    return onWaste_ > 0 && i >= onWaste_ - 1 && (i - (onWaste_ - 1)) % perTurn_ == 0;
  }

  // A talon card leaves only from the waste's top. Until some card leaves
  // the talon the row, and so which of its cards come up, stays as it is.
  // A card that does not come up now comes up later in one of three ways.
  // The card after it leaves (that card, or whichever later one lies over
  // it on the waste when it goes, leaving uncovers it). Cards before it
  // leave, r of them, and a redeal's turns stop on it: r is its place plus
  // one, less a whole number of turns. Or a card before it leaves and the
  // turns from there, the card under it first, stop on it. With at most
  // three a turn the last way adds nothing: two cards gone before it let a
  // redeal stop on it already, and where only one has gone, that one came
  // up at a stop or on the turns from where the waste lies now, so the turns
  // on from it stop only on cards a whole number of turns further, which
  // come up that same way. Only cards that may leave count towards r.
  bool comesUp(int i, int freeBefore) const {
    if (turnedUpAsItLies(i)) return true;
    if (i + 1 < talonSize_ && !talon_[static_cast<std::size_t>(i + 1)].stuck) return true;
    if (perTurn_ > 3) return freeBefore > 0;
    return freeBefore >= (i + 1) % perTurn_;  // not at a stop: at least one
  }

  // A talon card that comes up leaves for home once every lower card of its
  // suit may, or onto a place of the tableau no stuck card lies over. Gives
  // whether any card was freed.
  bool freeTalonCards() {
    bool freed = false;
    int freeBefore = 0;  // free cards before the one looked at
    for (int i = 0; i < talonSize_; ++i) {
      Waiting& w = talon_[static_cast<std::size_t>(i)];
      if (w.stuck && comesUp(i, freeBefore) &&
          (w.placeReady || !lowerHeld(rowBytes_[static_cast<std::size_t>(i)]) || someFreePlace(w))) {
        w.stuck = false;
        freed = true;
      }
      if (!w.stuck) ++freeBefore;
    }
    return freed;
  }

  int game_;
  const GameDef& def_;
  const SearchState& s_;
  int rules_ = 0, base_ = 0;
  std::array<Where, 52> where_;
  std::array<int, 52> rowOf_ = filledRows();
  std::array<Waiting, 52> talon_;
  std::array<int, 52> rowBytes_{};
  int talonSize_ = 0, perTurn_ = 1, onWaste_ = 0;
  static std::array<int, 52> filledRows() {
    std::array<int, 52> rows{};
    rows.fill(-1);
    return rows;
  }
  std::array<Waiting, 52> waiting_;
  std::array<int, 52> waitingAt_ = filledRows();  // by card, its place among waiting_, or -1
  std::array<int, MaxPiles> highest_;
  int waitingCount_ = 0;
};

}  // namespace

bool klondikeCardStuck(int game, const SearchState& state) {
  if (game != KlondikeGame && game != AgnesIGame && game != AgnesIIGame) return false;
  return StuckCheck(game, state).anyStuck();
}
