#pragma once
#include "engine/solver/search_state.h"

// Scorpion: whether some card lies on the wrong card for good. Cards never
// leave the table, so a deal is won only with every card on the next
// higher of its suit and every King at the foot of a pile. A card's link
// to the card under it (or to the pile's floor) is broken only by moving
// that card itself, which takes the next higher card of its suit on top of
// another pile, or for a King an empty pile. Where a wrong link can only
// be broken after another that can only be broken after it, neither ever
// is, and the game is lost.
bool scorpionLinksFrozen(const SearchState& state);
