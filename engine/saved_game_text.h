#pragma once
#include <string>
#include <string_view>

class CardTable;

// The game in progress as one text: a header with the form's version and the
// decks' deal numbers, the position and its undo and redo history.
//
//   solvane-saved-game 1
//   deal1 1734567890                the one-pack deck's deal number, "-" for none
//   deal2 -                         the same for the two-pack deck
//   solvane-position 1 ... end      the position
//   solvane-history 1 ... end       its history
std::string writeSavedGame(const CardTable& table);

// Why a saved game could not be brought back.
enum class SavedGameFault { None, Damaged, Newer };

// Lays the saved game onto the table. On a fault the table holds no
// trustworthy game any more (the caller deals afresh) and `error` says why.
SavedGameFault readSavedGame(CardTable& table, std::string_view text, std::string& error);
