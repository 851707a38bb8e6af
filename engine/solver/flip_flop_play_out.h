#pragma once
#include "engine/solver/search_state.h"

class WastePlayOutMemo;

// Flip-Flop: how many cards end up home when the position is played on to
// the end by a simple rule rather than searched. Every top card that fits a
// foundation of its suit goes up at once; a turned card that fits none goes
// onto the column from which playing on takes most home (the play-outs from
// each column choosing theirs so in turn, a few levels deep); once the stock
// is spent, the columns are turned under whenever nothing else goes home,
// for as long as that is allowed. A good position is one that plays out
// well, so this is what the search weighs its moves by. 0 in other games.
int flipFlopPlayOutHome(int game, const SearchState& state, WastePlayOutMemo* memo = nullptr);
