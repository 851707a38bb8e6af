/*
 * Lists a position's moves by trying the actions on the table itself and keeping each new state,
 * then cuts the list to one where a move is forced. The listing works in a ListingRoom: the free
 * functions make a fresh one for each call, while a MoveLister keeps its own, so later lists reuse
 * the room of earlier states.
 */
#include "engine/solver/position_moves.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/card_table.h"
#include "engine/solver/forced_moves.h"
#include "engine/solver/move_listing.h"
#include "engine/solver/talon_klondike.h"

namespace {

// Lists into room.out.
void listInto(CardTable& t, ListingRoom& room) {
  move_listing::Listing listing(t, room);
  // Goes first: it finds out whether the start has automatic moves waiting, which attempt and
  // dragToEach need to know when a try is refused.
  listing.firstRelease();
  for (int i = 0; i < t.pileCount; ++i) {
    const Pile& p = *t.pile(i);
    if (!table_actions::pressable(p)) continue;
    const auto pile = static_cast<std::int16_t>(i);
    if (p.count == 0) {
      listing.attempt({PlayerAction::Click, pile, -1, -1});
      continue;
    }
    // With seven cards and only the top showing, k starts and ends at 6; otherwise it runs from 0.
    for (int k = room.stacks.showsOnlyTop(p) ? p.count - 1 : 0; k < p.count; ++k) {
      const auto card = static_cast<std::int16_t>(k);
      listing.attempt({PlayerAction::Click, pile, card, -1});
      if (table_actions::isClickPile(p) || ((p.dragMode & DragTop) && k != p.count - 1)) continue;
      if (t.pile(i)->cards[k]->faceDown) listing.attempt({PlayerAction::TurnOver, pile, card, -1});
      listing.dragToEach(i, k);
    }
  }
  listing.turnedTops(turnsToRestingTops(t.gameIndex, room.startState));
}

}  // namespace

std::vector<PositionMove> listAllMoves(CardTable& t, CardPool&) {
  ListingRoom room;
  listInto(t, room);
  return std::move(room.out);
}

std::vector<PositionMove> listMoves(CardTable& t, CardPool& pool) {
  std::vector<PositionMove> moves = listAllMoves(t, pool);
  const int forced = forcedMove(t, moves);
  if (forced < 0) return moves;
  std::vector<PositionMove> alone;
  alone.push_back(std::move(moves[static_cast<std::size_t>(forced)]));
  return alone;
}

MoveLister::MoveLister(const std::atomic<bool>* stop) : room_(std::make_unique<ListingRoom>()), stop_(stop) {}

MoveLister::~MoveLister() = default;

// The list returned is the room's own, so the next call overwrites it.
const std::vector<PositionMove>& MoveLister::list(CardTable& t) {
  listInto(t, *room_);
  std::vector<PositionMove>& moves = room_->out;
  const int forced = forcedMove(t, moves, stop_);
  // With five moves and forced at 3, that move goes to the front and the states of the other four
  // go to spare before the resize drops them.
  if (forced > 0) std::swap(moves[0], moves[static_cast<std::size_t>(forced)]);
  if (forced >= 0) {
    for (std::size_t i = 1; i < moves.size(); ++i) room_->spare.push_back(std::move(moves[i].after));
    moves.resize(1);
  }
  return moves;
}
