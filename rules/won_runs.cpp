/*
 * Tells whether a deal is over in games that end with the tableau laid out in King-to-Ace
 * sequences. Both checks walk the tableau, skip empty piles and want thirteen cards from a King to
 * an Ace in the others. wonSuitRuns also recounts the table's score and redraws on every call, won
 * or not.
 */
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "rules/auto_moves.h"
#include "rules/end_of_game.h"

namespace {

constexpr int Ace = 0, King = 12;

// A whole suit laid down from the King to the Ace.
bool isKingToAce(const Pile& pile) {
  return pile.count == 13 && pile.cards[0]->rank == King && pile.cards[12]->rank == Ace;
}

// Every card lying in a same-suit descending sequence of two or more face-up
// cards counts one point.
int suitSequenceScore(const Pile& pile) {
  int score = 0;
  bool aboveWasPaired = false;
  for (int i = pile.count - 1; i >= 1; --i) {
    const Card* card = pile.cards[i];
    const Card* under = pile.cards[i - 1];
    if (card->faceDown || under->faceDown) break;
    const bool paired = card->suit == under->suit && card->rank == under->rank - 1;
    // The first pair brings in two cards, each further pair only the card under it: 7, 6, 5 of one
    // suit give 2 + 1 = 3.
    if (paired) score += aboveWasPaired ? 1 : 2;
    aboveWasPaired = paired;
  }
  return score;
}

}  // namespace

bool isRunPile(const Pile& pile) {
  if (pile.count <= 0) return false;
  for (int i = 1; i < pile.count; ++i)
    if (pile.cards[i]->faceDown || pile.cards[i]->rank != pile.cards[i - 1]->rank - 1) return false;
  return true;
}

int wonKingRuns() {
  const CardTable& t = *cardTable;
  if (!stockIsEmpty()) return DealGoesOn;
  for (int i = t.tableauFirst; i <= t.tableauLast && i >= 0; ++i) {
    const Pile* pile = t.pile(i);
    if (!pile || pile->count == 0) continue;
    // isRunPile checks faces from the second card on, so the King at the bottom needs its own
    // check.
    if (!isKingToAce(*pile) || pile->cards[0]->faceDown || !isRunPile(*pile)) return DealGoesOn;
  }
  return DealWon;
}

int wonSuitRuns() {
  CardTable& t = *cardTable;
  int score = 0;
  bool finished = true;
  for (int i = t.tableauFirst; i <= t.tableauLast && i >= 0; ++i) {
    const Pile* pile = t.pile(i);
    if (!pile || pile->count == 0) continue;
    score += suitSequenceScore(*pile);
    if (!isKingToAce(*pile) || !isSuitRunPile(*pile)) finished = false;
  }
  t.score = score;
  t.refresh();
  return finished ? DealWon : DealGoesOn;
}
