#pragma once
#include <string>

#include "cards/card.h"
#include "cards/pile.h"
#include "engine/card_table.h"

// Every card of the table, pile by pile, as text: two tables are equal when
// the same cards lie on the same piles in the same order and face.
inline std::string tableText() {
  std::string s;
  for (int i = 0; i < cardTable->pileCount; ++i) {
    const Pile* p = cardTable->pile(i);
    s += std::to_string(i) + ":";
    for (int k = 0; k < p->count; ++k) {
      const Card* c = p->cards[k];
      s += std::to_string(c->rank * 4 + c->suit) + (c->faceDown ? "d " : " ");
    }
    s += "|";
  }
  return s;
}
