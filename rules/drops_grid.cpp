// Games played on a fixed row or grid of single places.
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "games/click_helpers.h"
#include "rules/drop_helpers.h"
#include "rules/drops_special.h"
#include "rules/rules.h"

const int catsCradleDiagonals[16][6] = {
    {7, 12, 17, 0},        {6, 8, 13, 0},         {9, 7, 10, 0},         {8, 11, 14, 0},
    {3, 11, 16, 0},        {2, 4, 10, 12, 17, 0}, {3, 5, 11, 13, 14, 0}, {4, 12, 15, 0},
    {4, 7, 15, 0},         {5, 6, 8, 14, 16, 0},  {2, 7, 9, 15, 17, 0},  {3, 8, 16, 0},
    {5, 8, 11, 0},         {9, 10, 12, 0},        {6, 11, 13, 0},        {2, 7, 12, 0},
};

namespace {

bool inTableau(int index) { return inRange(index, cardTable->tableauFirst, cardTable->tableauLast); }

// The row's last occupied place is the only one that plays: the last place
// itself, or one whose right neighbour is empty.
bool isLastOccupied(int place) {
  if (place == cardTable->tableauLast) return true;
  const Pile* right = cardTable->pile(place + 1);
  return right && right->count == 0;
}

// Grid cells share a column, a row (cell AND 12: the row times four) or a diagonal.
bool onOneLine(int from, int to) {
  const int a = from - cardTable->tableauFirst, b = to - cardTable->tableauFirst;
  if (a < 0 || a >= 16 || b < 0 || b >= 16) return false;
  if (a % 4 == b % 4 || (a & 12) == (b & 12)) return true;
  for (const int* pile = catsCradleDiagonals[a]; *pile; ++pile)
    if (*pile == to) return true;
  return false;
}

bool everyOtherCellFilled(const Pile* target) {
  for (int i = cardTable->tableauFirst; i <= cardTable->tableauLast; ++i) {
    const Pile* cell = cardTable->pile(i);
    if (cell && cell != target && cell->count == 0) return false;
  }
  return true;
}

}  // namespace

// The covered card goes to the discard pile, so every place keeps one card.
Move* dropAccordion(Move* move) {
  if (isTurnOverRequest(move) || move->count != 1) return nullptr;
  const int source = move->source->index, target = move->target->index;
  if (!inTableau(source) || !inTableau(target) || !isLastOccupied(source)) return nullptr;
  if (target != source - 1 && target != source - 3) return nullptr;
  const Card* covered = lastCard(move->target);
  const Card* card = grabbedCard(move);
  Pile* discard = cardTable->pile(cardTable->foundationFirst);
  if (!covered || !card || !discard || (covered->rank != card->rank && covered->suit != card->suit)) return nullptr;
  return scoreStep(behind(move, takeTopFor(move->target, discard, nullptr)));
}

Move* dropCatsCradle(Move* move) {
  if (isTurnOverRequest(move)) return nullptr;
  const int source = move->source->index, target = move->target->index;
  if (!inTableau(target)) return nullptr;
  Pile* stock = cardTable->pile(cardTable->stockPile);

  if (source == cardTable->wasteFirst) {
    if (move->target->count != 0) return nullptr;
    Move* chain = move;
    // The last gap filled ends the filling phase the stock click started.
    if (stock && stock->passes != 0 && everyOtherCellFilled(move->target)) {
      stock->passes = 0;
      chain = behind(chain, newMove(PileCountReset, stock, nullptr, 0));
    }
    return scoreStep(chain);
  }

  // While the phase lasts only stock cards may move.
  if ((stock && stock->passes != 0) || !inTableau(source)) return nullptr;
  const Card* top = lastCard(move->target);
  const Card* card = grabbedCard(move);
  if (!top || !card || !runFits(move, target)) return nullptr;
  if (sameColour(*card, *top) || !isOneLower(*card, *top, true)) return nullptr;
  return onOneLine(source, target) ? move : nullptr;
}
