#pragma once
// The listing's own room and steps: shared by the press and click listing
// and the drag listing, which live in files of their own.
#include <cstdint>
#include <vector>

#include "engine/solver/position_moves.h"
#include "engine/solver/search_state.h"
#include "engine/solver/table_actions.h"
#include "engine/solver/table_layout.h"
#include "engine/solver/talon_klondike.h"
#include "games/pyramid_selection.h"

// What a listing works in, kept from one listing to the next.
struct ListingRoom {
  TableLayout start;
  table_actions::OfferStep step;
  std::vector<Pile*> pressable;  // the piles the mouse can reach, in the table's order
  std::vector<Card*> lifted;
  TableLayout turned;  // the start with the stock clicked on, for the waste's turned cards
  SearchState startState, after;
  std::vector<std::uint64_t> startWords, words, seen;
  std::vector<char> same;
  std::vector<PositionMove> out;  // the listing's moves
  std::vector<SearchState> spare;  // states whose room the next moves take
  table_actions::StackKinds stacks;
};

namespace move_listing {

using table_actions::OfferStep;
using table_actions::StackKinds;

// One listing: every action tried from one position, each followed by the
// automatic moves, and the table put back after each.
class Listing {
 public:
  Listing(CardTable& t, ListingRoom& room);

  // A deal starts before any automatic move: the first release, whatever it
  // does, makes them. Any press the mouse can make stands for it.
  void firstRelease();

  // The action tried from the start, kept where it leads somewhere new.
  void attempt(const PlayerAction& a);

  // Drags of the card at k on pile i (with what lies on it) to every other
  // pile. Where a refused drop can add nothing, the cards are lifted once
  // and offered to each pile in turn, as a fresh lift would offer them.
  void dragToEach(int i, int k);

  // Where the stock's cycle plays alike at every stop (talonAtRest), its
  // stops are searched as one position: the card each stop brings to the
  // waste's top is listed from here, played (clicked, or dragged to each
  // other pile) after the stock clicks that bring it up. The stock is
  // clicked round the cycle once, and each stop's card is lifted once and
  // offered to every pile from that stop's layout.
  void turnedTops(const TalonTurns& turns);

 private:
  // The face-up card at k on pile i (with what lies on it) lifted once and
  // offered to each other pile in turn from the position `base` lays out,
  // as a fresh lift would offer it; kept drags carry `turnsFirst`. A drop
  // refused with the table untouched leaves the position as it was, so its
  // automatic moves do what those of the first such drop did, and a drag
  // can add nothing after that one: `autoMovesTried` says whether it has
  // been made (or the position makes none).
  void offerOnceLifted(int i, int k, const TableLayout& base, std::int8_t turnsFirst, bool autoMovesTried);

  // The action on the turned table, kept with its turns; the table is
  // turned again after.
  void attemptTurned(PlayerAction a, std::int8_t turnsFirst);

  // Whether the click changed the pick and nothing else.
  bool picksOnly(int pile);

  // A click that only picks the first card of a pair is listed together
  // with each click after it: a pick alone changes no card, and searched as
  // a position of its own it would double the depth of every line.
  void pairWith(const PlayerAction& first);

  void pairWith(const PlayerAction& first, std::int16_t pile, std::int16_t card);

  // The table's position after the action, kept with it unless an earlier
  // action reached it; the start is laid again.
  void keep(const PlayerAction& a);

  CardTable& t_;
  TableLayout& start_;
  TableLayout& turned_;
  OfferStep& step_;
  std::vector<Pile*>& pressablePiles_;  // no rule hides or shows a pile
  std::vector<Card*>& lifted_;
  SearchState& startState_;
  std::vector<std::uint64_t>& startWords_;  // each pile's word of the key
  std::vector<std::uint64_t>& words_;
  std::vector<char>& same_;  // the piles that lie as at the start
  SearchState& after_;  // each kept position, before it is known to be new
  std::vector<std::uint64_t>& seen_;
  std::vector<PositionMove>& out_;
  std::vector<SearchState>& spare_;
  StackKinds& stacks_;
  bool startAutoMoves_ = false, startAutoTried_ = false;
  int startPick_ = pyramidSelection;
};

}  // namespace move_listing
