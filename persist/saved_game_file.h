#pragma once
#include <optional>
#include <string>

// The game in progress on disk: "solvane-game.txt" beside the settings file,
// replaced whole on every write so a crash leaves the old game or the new one.

std::string savedGamePath();  // empty when no settings folder is known

// Writes the text through a temporary file in the same folder, flushed to the
// disk and renamed over the old file; false (the old file left whole) on failure.
bool storeSavedGame(const std::string& text);
// The saved text, or nothing when there is no saved game.
std::optional<std::string> loadSavedGame();
// Forgets the saved game of a deal that is over or left.
void removeSavedGame();
// Renames a saved game that cannot be brought back out of the way, keeping
// it for the player: returns the new file name, or empty if renaming failed.
std::string setSavedGameAside();

// Larger saved games are damaged: no deal's history comes near this.
inline constexpr long long MaxSavedGameBytes = 16 * 1024 * 1024;
