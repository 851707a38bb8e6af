#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/solver/search_state.h"

class CardTable;

// One thing a player can do at a position, as the mouse would do it.
struct PlayerAction {
  enum Kind : std::uint8_t {
    Click,     // a press on a click pile or a double-click: the game's click action
    TurnOver,  // a press on a face-down card of a drag pile
    Drag,      // the card (with all above it on a run pile) dragged onto `target`
  };
  Kind kind = Click;
  std::int16_t pile = 0;
  std::int16_t card = -1;  // index in the pile; -1 for the empty pile's mark
  std::int16_t target = -1;
  // A second click right after the first, where the first only picks a card
  // for a pair (Pyramid): the partner, or anything else the pick allows.
  // thenPile -1 for none; thenCard as `card`.
  std::int16_t thenPile = -1;
  std::int16_t thenCard = -1;
  // Stock clicks made first, each with its automatic moves, to bring the
  // card up (a turned card played from the waste, listed as one move).
  std::int8_t turnsFirst = 0;
  bool operator==(const PlayerAction&) const = default;
};

// The action in words, for the command line and the tests: "drag 7H from
// pile 3 to pile 9", "click KS on pile 0", "click the empty pile 0", "click
// 5H on pile 20, then 8S on pile 2".
std::string describe(const PlayerAction& action, const CardTable& table);

// What an action leads to: the position after it and the automatic moves.
struct PositionMove {
  PlayerAction action;
  SearchState after;
  int outcome = 0;  // what the game's end check says after it: 0 going on, 1 won, else lost
  std::uint64_t key = 0;  // after.key(game), worked out once
};

// Carries out an action on a table of the calling thread's own, the way the
// window would (the same Move chains, then the automatic moves with AutoMove
// as the table has it, flights landed at once), keeping no history. Gives
// whether the rules accepted it.
bool playOnOwnTable(CardTable& table, const PlayerAction& action);

// The stock click the action starts with, where it makes turns first;
// else the action itself.
PlayerAction firstStep(const CardTable& table, const PlayerAction& action);

// The actions, played from the table's position on a table of the calling
// thread's own, one step each: every action with turns first as its stock
// clicks and then itself. The table is left where they lead.
std::vector<PlayerAction> spelledOut(CardTable& table, const std::vector<PlayerAction>& actions);

// Carries out an action on the table in play through the same steps, as an
// ordinary undoable move: the chain goes on the history, the automatic moves
// fly and the end check runs. Gives whether the rules accepted it.
bool playOnScreen(CardTable& table, const PlayerAction& action);

// Every distinct position the player can reach with one action from the
// table's position, each with one action that reaches it. Works on a table
// of the calling thread's own and leaves it as it found it.
std::vector<PositionMove> listAllMoves(CardTable& table, CardPool& pool);

// The moves a search needs to try: listAllMoves, less those a kept move
// provably does as well as (see forcedMove).
std::vector<PositionMove> listMoves(CardTable& table, CardPool& pool);

// listMoves with the room it works in kept from one listing to the next,
// for a search that lists a position at every step; once `stop` is set a
// listing soon gives up looking for a move to take alone.
class MoveLister {
 public:
  explicit MoveLister(const std::atomic<bool>* stop = nullptr);
  ~MoveLister();
  MoveLister(const MoveLister&) = delete;
  MoveLister& operator=(const MoveLister&) = delete;

  // listMoves of the table's position; the moves last until the next list.
  const std::vector<PositionMove>& list(CardTable& table);

 private:
  std::unique_ptr<struct ListingRoom> room_;
  const std::atomic<bool>* stop_;
};
