// Games whose foundations start in a way of their own: Interregnum's keyed by
// indicator cards, Polyandry's Tens and spread piles, Terrace's chosen base.
#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/move.h"
#include "games/click_helpers.h"
#include "games/clicks_special.h"

namespace {

Pile* pileAt(int index) { return cardTable->pile(index); }

bool validCard(const Card* card) { return card && pileOf(card); }

// One stock card onto each pile first..last in turn, until the stock runs out.
Move* dealAcross(int first, int last) {
  const int stock = cardTable->stockPile;
  if (pileAt(stock)->count == 0 || cardTable->anyBusy(first, last) || isBusy(stock)) return nullptr;
  Move* chain = nullptr;
  for (int i = first; i <= last && pileAt(stock)->count > 0; ++i) chain = inFront(moveTop(stock, i), chain);
  return chain;
}

Move* countUp(Pile* pile, Move* chain) {
  ++pile->passes;
  return newMove(PileCountUp, pile, nullptr, 0, chain);
}

// Interregnum: indicators 1..8, foundation i + 8 keyed by indicator i, which
// closes it as its 13th card, face down; tableau 17..24.
constexpr int IndicatorFirst = 1, IndicatorLast = 8, KeyedFirst = 9, KeyedLast = 16, IndicatorOffset = 8;
constexpr int KeyedFullBeforeIndicator = 12;

// The indicator joins its foundation as the closing card.
Move* closeWithIndicator(int foundation) {
  const int indicator = foundation - IndicatorOffset;
  Move* move = moveTop(indicator, foundation);
  if (!move) return nullptr;
  Card* card = move->cards[0];
  card->faceDown = 1;
  return flipRecord(card, pileAt(foundation), scored(move));
}

bool isRankAbove(const Card* card, const Card* below) { return card->rank == (below->rank + 1) % 13; }

int keyedFoundationFor(const Card* card) {
  for (int i = KeyedFirst; i <= KeyedLast; ++i) {
    const Pile* indicator = pileAt(i - IndicatorOffset);
    if (pileAt(i)->count == 0 && indicator->count > 0 && isRankAbove(card, indicator->cards[indicator->count - 1]))
      return i;
  }
  int best = -1;
  for (int i = KeyedFirst; i <= KeyedLast; ++i) {
    const Pile* pile = pileAt(i);
    if (pile->count < 1 || pile->count > KeyedFullBeforeIndicator) continue;
    if (!isRankAbove(card, pile->cards[pile->count - 1])) continue;
    if (best == -1 || pile->count < pileAt(best)->count) best = i;
  }
  return best;
}

Move* playToKeyedFoundation(Card* card) {
  if (cardTable->anyBusy(KeyedFirst, KeyedLast)) return nullptr;
  const int target = keyedFoundationFor(card);
  if (target == -1) return nullptr;
  Move* chain = scored(moveCardTo(card, target));
  if (chain && pileAt(target)->count == KeyedFullBeforeIndicator)
    chain = inFront(closeWithIndicator(target), chain);
  return chain;
}

// Polyandry: foundations 1..8 (4 the Queen of hearts building up, 5 the Jack
// of hearts building down, the rest from a Ten down); tableau 9..24; the
// stock's passes counts the piles spread from the empty stock.
constexpr int PolyFoundationFirst = 1, PolyFoundationLast = 8, JackOfHeartsPile = 5;
constexpr int PolyTableauFirst = 9, PolyTableauLast = 24;
constexpr int Ten = 9, Hearts = 2;

// The pile's top card waits on the empty stock while the cards under it go
// one each onto the piles after it, then comes back alone.
Move* spreadNextPile() {
  Pile* stock = pileAt(cardTable->stockPile);
  const int spread = PolyTableauFirst + stock->passes;
  if (spread > PolyTableauLast || isBusy(stock->index) || cardTable->anyBusy(PolyTableauFirst, PolyTableauLast))
    return nullptr;
  Move* chain = nullptr;
  if (pileAt(spread)->count >= 2) {
    chain = moveTop(spread, stock->index);
    const int piles = PolyTableauLast - PolyTableauFirst + 1;
    for (int k = 1; pileAt(spread)->count > 0; k = k % (piles - 1) + 1) {
      const int target = PolyTableauFirst + (spread - PolyTableauFirst + k) % piles;
      Move* move = moveTop(spread, target);
      if (!move) break;
      chain = inFront(move, chain);
    }
    chain = inFront(moveTop(stock->index, spread), chain);
  }
  return countUp(stock, chain);
}

Move* playPolyandry(Card* card) {
  Move* move = nullptr;
  if (card->rank == Ten) {
    move = sendBest(card, JackOfHeartsPile, JackOfHeartsPile);
    if (!move && card->suit != Hearts) move = placeBase(card, PolyFoundationFirst, PolyFoundationLast, 0);
  }
  if (!move) move = sendBest(card, PolyFoundationFirst, PolyFoundationLast);
  return scored(move);
}

// Terrace: the stock's passes is the phase: 0 while the player chooses the
// base card among piles 2..5, 1 for the first pass, 2 after the one redeal.
constexpr int TerraceStock = 0, TerraceWaste = 1, ChoiceFirst = 2, ChoiceLast = 5;
constexpr int DealtFirst = 6, DealtLast = 10, TerraceTableauFirst = 2, TerraceTableauLast = 10;
constexpr int TerraceFoundationFirst = 11, TerraceFoundationLast = 18, TerraceReserve = 19;
constexpr int ChoosingBase = 0, SecondPass = 2;

// The chosen card opens foundation 11 and fixes the base rank; the stock
// refills its place and deals the rest of the tableau.
Move* chooseBase(Card* card) {
  const int from = card->pileIndex;
  if (from < ChoiceFirst || from > ChoiceLast || isBusy(from) || isBusy(TerraceStock) ||
      cardTable->anyBusy(DealtFirst, TerraceFoundationFirst) || !isOnTop(card) || card == emptyCard)
    return nullptr;
  Move* chain = scored(moveCardTo(card, TerraceFoundationFirst));
  if (!chain) return nullptr;
  chain = inFront(moveTop(TerraceStock, from), chain);
  for (int i = DealtFirst; i <= DealtLast; ++i) chain = inFront(moveTop(TerraceStock, i), chain);
  return countUp(pileAt(TerraceStock), chain);
}

Move* clickTerraceStock(Card* card) {
  Pile* stock = pileAt(TerraceStock);
  if (isBusy(TerraceWaste)) return nullptr;
  if (stock->count == 0) {
    if (card != emptyCard) return nullptr;
    if (stock->passes >= SecondPass) return nullptr;
    return countUp(stock, redeal(false));
  }
  if (stock->passes >= SecondPass && pileAt(TerraceWaste)->count > 0) return nullptr;
  return moveTop(TerraceStock, TerraceWaste);
}

Move* playTerrace(Card* card) {
  if (isBusy(TerraceFoundationFirst)) return nullptr;
  Move* move = nullptr;
  if (card->rank == baseRank()) move = placeBase(card, TerraceFoundationFirst, TerraceFoundationLast, 4);
  if (!move) move = sendBest(card, TerraceFoundationFirst, TerraceFoundationLast);
  if (move) return scored(move);
  if (card->pileIndex == TerraceReserve) return nullptr;
  return sendBest(card, TerraceTableauFirst, TerraceTableauLast);
}

}  // namespace

Move* clickInterregnum(Card* card) {
  if (!validCard(card) || card == emptyCard) return nullptr;
  const int from = card->pileIndex;
  if (from == cardTable->stockPile) return dealAcross(cardTable->tableauFirst, cardTable->tableauLast);
  if (liesOnFoundation(card) || isBusy(from) || !isOnTop(card)) return nullptr;
  if (inRange(from, IndicatorFirst, IndicatorLast)) {
    const int foundation = from + IndicatorOffset;
    if (pileAt(foundation)->count != KeyedFullBeforeIndicator || isBusy(foundation)) return nullptr;
    return closeWithIndicator(foundation);
  }
  if (!inRange(from, cardTable->tableauFirst, cardTable->tableauLast)) return nullptr;
  return playToKeyedFoundation(card);
}

Move* clickPolyandry(Card* card) {
  if (!validCard(card)) return nullptr;
  if (liesOnStock(card)) {
    // The empty stock spreads a pile; while it holds cards it deals them.
    if (pileOf(card)->count == 0) return card == emptyCard ? spreadNextPile() : nullptr;
    return dealAcross(PolyTableauFirst, PolyTableauLast);
  }
  if (card == emptyCard || !passesOpening(card)) return nullptr;
  if (!inRange(card->pileIndex, PolyTableauFirst, PolyTableauLast)) return nullptr;
  return playPolyandry(card);
}

Move* clickTerrace(Card* card) {
  if (!validCard(card)) return nullptr;
  if (pileAt(TerraceStock)->passes == ChoosingBase) return chooseBase(card);
  if (liesOnFoundation(card) || isBusy(card->pileIndex)) return nullptr;
  if (liesOnStock(card)) return clickTerraceStock(card);
  if (card == emptyCard || !isOnTop(card)) return nullptr;
  return playTerrace(card);
}
