/*
 * Puts a player's action into English, recursing once when stock turns come first. Piles are named
 * by number and cards by what lies at the action's pile and place in the table passed in, so that
 * table must still stand as it did before the action.
 */
#include "engine/solver/position_moves.h"

#include <string>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"

namespace {

// Indexed from zero, so rank 9 with suit 3 reads "TS".
constexpr char RankLetters[] = "A23456789TJQK";
constexpr char SuitLetters[] = "CDHS";

void appendCard(std::string& out, const Card* c) {
  // The rank test also keeps the lookup below inside its 13 letters; the suit has no such check
  // and must be 0 to 3.
  if (!c || c->rank > 12) {
    out += "the gap";
    return;
  }
  out += RankLetters[c->rank];
  out += SuitLetters[c->suit];
}

}  // namespace

std::string describe(const PlayerAction& a, const CardTable& t) {
  if (a.turnsFirst > 0) {
    PlayerAction played = a;
    // Without this reset the recursion would never end.
    played.turnsFirst = 0;
    return "turn the stock " + std::to_string(a.turnsFirst) + " times, then " + describe(played, t);
  }
  std::string out;
  const Pile* p = t.pile(a.pile);
  // Null for a missing pile or a place outside it, which a click words as an empty pile.
  const Card* c = p && a.card >= 0 && a.card < p->count ? p->cards[a.card] : nullptr;
  const std::string pileName = "pile " + std::to_string(a.pile);
  switch (a.kind) {
    case PlayerAction::Click:
      if (!c) return "click the empty " + pileName;
      out = "click ";
      appendCard(out, c);
      out += " on " + pileName;
      // A negative second pile means a single click.
      if (a.thenPile >= 0) {
        const Pile* q = t.pile(a.thenPile);
        const Card* d = q && a.thenCard >= 0 && a.thenCard < q->count ? q->cards[a.thenCard] : nullptr;
        if (d) {
          out += ", then ";
          appendCard(out, d);
        } else {
          out += ", then the empty";
        }
        out += " on pile " + std::to_string(a.thenPile);
      }
      return out;
    case PlayerAction::TurnOver:
      out = "turn over ";
      appendCard(out, c);
      return out + " on " + pileName;
    case PlayerAction::Drag:
      out = "drag ";
      appendCard(out, c);
      return out + " from " + pileName + " to pile " + std::to_string(a.target);
  }
  return out;
}
