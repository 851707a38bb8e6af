#pragma once
#include "engine/solver/search_state.h"

// Klondike, Agnes I, Agnes II: whether some cards can never leave their
// piles. A card leaves its pile for home, or laid onto another pile, alone
// or with the run above the card it is moved by: onto an empty pile (in
// Klondike only once a pile holding no card that never leaves is empty), or
// onto a card that is then on top of its pile: never one already home or
// one under the run in the same pile, and one under a card of another pile
// only once that card has left. A card cannot go home while a
// lower card of its suit (lower counting up from the foundations' base)
// lies under it, or can never leave its own pile. Where a set of cards
// each waits only for cards of the set, none ever leaves, and the game is
// lost. Klondike's talon cards are of the set too: one leaves from the
// waste's top only, and comes up there only at the turns its place in the
// talon allows, until a card before it, or the card after it, has left.
// Agnes II's reserve, and the stock that deals onto it, take no card: a card
// there is a place to lay one on only once it has itself been laid on the
// tableau, which it never is while every place it could go is shut.
bool klondikeCardStuck(int game, const SearchState& state);
