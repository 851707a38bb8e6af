#pragma once
#include "engine/solver/search_state.h"

class WastePlayOutMemo;

// Terrace: how many cards end up home when the position is played on to the
// end by a simple rule rather than searched. Every card that fits a
// foundation goes up at once (the terrace's top first); a run moves across
// the columns where that empties a column or lays bare a card that goes
// home; a turned card that fits nowhere home is laid where playing on from
// there takes most home (on a column it builds on, an empty column, or left
// on the waste), the play-outs from each choice choosing so in turn a level
// shallower; once stock and waste are spent the terrace's cards are laid so
// too. A good position is one that plays out well, so this is what the
// search weighs its moves by. 0 in other games and before the base is
// chosen.
int terracePlayOutHome(int game, const SearchState& state, WastePlayOutMemo* memo = nullptr);
