#pragma once
#include <string>
#include <string_view>

class CardTable;

// The undo and redo stacks as text, to go with a position of the same table:
//
//   solvane-history 1
//   undo 2                          the undo stack, newest chain first
//   chain 3                         a chain and its number of steps
//   step 0 4 9 2 9.5 9.6            kind, source and target pile (-1: none),
//   step 8 -1 -1 0                    count, then the step's cards, newest step first
//   ...
//   redo 0                          the redo stack, newest chain first
//   end
//
// A step's card is named by where it lies in the written position: pile and
// place ("9.5"), "GAP" for the gap card, "EMPTY" for the empty-pile card and
// "-" for none. Write it while no flight is queued, like the position.
std::string writeHistory(const CardTable& table);

// Replaces the table's history with the written one, resolving the cards on
// the table as it lies now (the position the history was written with). A
// text that does not fit the table is refused with a reason in `error` and
// leaves the history as it was.
bool readHistory(CardTable& table, std::string_view text, std::string& error);
