#pragma once
#include "engine/solver/search_state.h"

class CardTable;

// How deep the cards the foundations take next lie: for each suit, the cards
// lying above the lowest card of it not yet home, in whatever tableau or
// reserve pile holds it, and half those above the card after it, summed over
// the suits. Each of those cards has to move before that suit can go on.
int cardsAboveNextHome(const SearchState& state, const CardTable& table);
