#pragma once
#include "engine/solver/search_state.h"

class WastePlayOutMemo;

// Corners: how many cards end up home when the position is played on to the
// end by a simple rule rather than searched. Every card that fits a
// foundation goes up at once, the waste's top card goes onto a tableau pile
// one rank higher, a top card steps aside onto a tableau pile where that
// lets the card under it go home, and a turned card that fits no
// foundation goes where playing on takes most home (the waste, a tableau
// pile one rank higher, or an empty one), the play-outs from each place
// choosing their places so in turn, one level deep; among equals the place
// that buries least. It only weighs positions for the search, which still
// tries every move. 0 in other games.
int cornersPlayOutHome(int game, const SearchState& state, WastePlayOutMemo* memo = nullptr);
