#pragma once
#include <string>

// "solvane.ini": the options, the game to start with, the window geometry and
// every player's statistics, read at start-up and written at exit.

// The directory the file lives in: the user's configuration directory plus
// "solvane" unless one was set. Tests point it at a directory of their own.
void setSettingsDirectory(const std::string& directory);  // empty: the default again
std::string settingsDirectory();
std::string settingsFilePath();  // empty when no configuration directory is known

// The files this run reads and saves, as the directories stand when asked. A
// settings file that exists but cannot be read is never written over: the
// run reads and saves a stand-in beside it instead. Without a file in the
// settings directory, one in the working directory is read.
struct SettingsFiles {
  std::string read;
  std::string write;
  bool keptUnreadable = false;
};
SettingsFiles settingsFiles();

// Removes the temporary files that saves killed half-way left in the settings
// directory; called at start, before anything is read or written.
void removeStaleSaves();

// Fills only the geometry values the file holds; false if it cannot be opened.
bool readWindowGeometry(int& left, int& top, int& width, int& height);
// Sets the card table's options, player and geometry, the statistics store,
// and selects the saved game; false (changing nothing) if it cannot be opened.
bool readSettings();
// Writes the whole file; false (the old file left whole) if it cannot be written.
bool writeSettings();
// Pyramid, AutoMove on, the first back design and no statistics, then writes.
bool writeFirstRunSettings();

// Window positions and sizes beyond this are read as damaged, like negative
// ones: no desktop is that large, and a table that size would need pictures
// of several gigabytes.
inline constexpr int MaxWindowExtent = 16384;
