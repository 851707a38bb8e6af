#pragma once
#include <optional>

// The command-line uses of the program, which need no window system:
//   solvane --solve "GAME" --deal N [--seconds S]
//   solvane --census "GAME" --deals A-B [--jobs J] [--seconds S]
// GAME is a name from the Select Game menu ("all" for every game in the
// census); N is the deal the program makes at start-up when the clock reads
// N seconds. Gives the exit status when the arguments ask for one of these
// (2 with a usage message for bad ones), nothing when they do not.
std::optional<int> runSolveCommand(int argc, char** argv);
