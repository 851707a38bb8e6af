#pragma once
#include <string>
#include <string_view>

class CardTable;

// A position as text: everything that decides how the deal in progress goes
// on, so that a table read from it plays on exactly as the written one would.
//
// The form, one record per line, words separated by single spaces:
//
//   solvane-position 1            the form's version; readers refuse others
//   game Klondike                 the game's name, as the Select Game menu has it
//   random 123456789              the deal generator's state (Gaps reshuffles, New Game)
//   score 5                       the table's counters
//   turns 1
//   touched 1                     the player has moved in this deal (0 or 1)
//   ended 0                       the end of the deal was announced (0 or 1)
//   pick 0                        the pile of the picked card of a pair (Pyramid), else 0
//   deck1 AS 2H ...               the one-pack and the two-pack deck in dealing
//   deck2 KD QC ...                 order (what Restart deals again)
//   pile 0 2 13 #KS #4D 7C        one line per pile in index order: index, passes
//   ...                             (also the phase of some games), capacity, then
//   end                             its cards from the bottom, '#' before a face-down one
//
// A card is its rank (A 2..9 T J Q K) and suit (C D H S); "GAP" is the gap card.
//
// Both functions work on the calling thread's current table (`cardTable`):
// the Pyramid pick and the generator belong to it. Take a snapshot while no
// flight is queued: a card in the air is on neither pile yet.

// The table's position in the current form.
std::string writeSnapshot(const CardTable& table);

// Lays the position onto the table: selects its game when another one is
// selected, empties the history and the flights, and deals the written cards
// and counters. The caller repaints (`redrawAll`). A snapshot that is not
// exactly a position of a known game is refused with a one-line reason in
// `error` and leaves the table as it was.
bool readSnapshot(CardTable& table, std::string_view text, std::string& error);
