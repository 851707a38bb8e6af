#pragma once
#include <QString>
#include <string>

// Player names are kept as the bytes the settings file holds, so that a name
// written in an 8-bit code page stays the same player. On screen they read as
// UTF-8 where they are UTF-8 and as Latin-1 where they are not.
QString shownName(const std::string& name);
