#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The program's few options, answered before any window opens: the text to
// print for --help or --version, or nothing when the game should start.
// Options it does not know are left to Qt (-platform, -style...).
std::optional<QString> commandLineReply(const QStringList& arguments);

// What the program is asked to start with. Empty fields leave the start as
// the settings and the clock make it.
struct StartRequest {
  std::optional<int> game;            // game index instead of the one the settings name
  std::optional<std::uint32_t> deal;  // deal number instead of the clock's second
  // The clock reading a start-up without a deal number shuffles by; tests pin it.
  std::optional<std::uint32_t> clockSecond;
  // Whether the request names a deal of its own, so a saved game is not resumed.
  bool namesADeal() const { return game || deal; }
};

// The command line read for the start: the request, or the mistake to print
// and the exit code when the program should end at once.
struct CommandLine {
  StartRequest start;
  std::optional<int> exitCode;
  QString message;
};

// `arguments` includes the program name first, as QCoreApplication gives it.
CommandLine readCommandLine(const QStringList& arguments);

// A deal number as the player or the command line writes it: 0 to 4294967295.
std::optional<std::uint32_t> parseDealNumber(const QString& text);
// A game by its menu name, in any letter case.
std::optional<int> parseGameName(const QString& name);
