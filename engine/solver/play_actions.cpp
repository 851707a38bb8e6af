/*
 * Plays listed actions for real, either on a search's own table or on screen with history and
 * redraw. One action may stand for several steps: stock clicks first, then a click or drag, then
 * perhaps a second click. Both players peel these off by calling themselves until a single step is
 * left, which is checked, performed and followed by the automatic moves.
 */
#include "engine/solver/position_moves.h"

#include <vector>

#include "engine/card_table.h"
#include "engine/history.h"
#include "engine/solver/table_actions.h"
#include "games/pyramid_selection.h"

using namespace table_actions;

PlayerAction firstStep(const CardTable& t, const PlayerAction& a) { return a.turnsFirst > 0 ? stockClick(t) : a; }

std::vector<PlayerAction> spelledOut(CardTable& t, const std::vector<PlayerAction>& actions) {
  std::vector<PlayerAction> steps;
  for (const PlayerAction& a : actions) {
    // The table moves on with each step, so every stock click is made out from the position it is
    // played in; the caller's table ends where the line does.
    for (int k = 0; k < a.turnsFirst; ++k) {
      steps.push_back(stockClick(t));
      playOnOwnTable(t, steps.back());
    }
    steps.push_back(withoutTurns(a));
    playOnOwnTable(t, steps.back());
  }
  return steps;
}

bool playOnOwnTable(CardTable& t, const PlayerAction& a) {
  if (a.turnsFirst > 0) {
    OfferStep step;
    for (int k = 0; k < a.turnsFirst; ++k)
      if (!turnStockOnOwnTable(t, step)) return false;
    return playOnOwnTable(t, withoutTurns(a));
  }
  if (a.thenPile >= 0) return playOnOwnTable(t, firstClick(a)) && playOnOwnTable(t, secondClick(a));
  if (!canStart(t, a)) return false;
  OfferStep step;
  const bool accepted = actOnOwnTable(t, a, step);
  // The window makes the automatic moves after every release, taken or not.
  return autoMovesOnOwnTable(t) || accepted;
}

bool playOnScreen(CardTable& t, const PlayerAction& a) {
  if (a.turnsFirst > 0) {
    // Each stock click its own undoable move, as the player would make it.
    for (int k = 0; k < a.turnsFirst; ++k)
      if (!playOnScreen(t, stockClick(t))) return false;
    return playOnScreen(t, withoutTurns(a));
  }
  if (a.thenPile >= 0) return playOnScreen(t, firstClick(a)) && playOnScreen(t, secondClick(a));
  // A step refused here ends the whole action, but stock clicks or a first click already played
  // stay on the table.
  if (t.animating || !canStart(t, a)) return false;
  const int pickBefore = pyramidSelection;
  OfferStep step;
  Chains chains = perform(t, a, step);
  // A pick can change the selection without giving a chain, so that counts as taken too.
  const bool accepted = chains.any() || pyramidSelection != pickBefore;
  t.history->push(chains.chain[0]);
  t.history->push(chains.chain[1]);
  t.refresh();
  t.touched = true;
  t.runAutoMove();
  t.checkEnd(t.windowCanvas());
  return accepted;
}
