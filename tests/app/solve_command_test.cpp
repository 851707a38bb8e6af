/*
 * Calls runSolveCommand in the test process and checks its outcomes: status 2 with the usage on
 * standard error for bad arguments, no value for arguments it leaves to the window, and status 0
 * with results on standard output. Output is captured around a call and then searched for fixed
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/solve_command.h"

namespace {

std::optional<int> run(std::vector<std::string> args) {
  args.insert(args.begin(), "solvane");
  std::vector<char*> argv;
  // The pointers lead into the strings of args, so args must not change from here on. The closing
  // null is not counted: run({}) passes a count of 1.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return runSolveCommand(static_cast<int>(args.size()), argv.data());
}

TEST(SolveCommand, BadArgumentsGetTheUsageAndStatusTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {"--solve"},
      {"--solve", "Klondike"},
      {"--solve", "No Such Game", "--deal", "1"},
      {"--solve", "Klondike", "--deal", "x"},
      {"--solve", "Klondike", "--deal", "-1"},
      {"--solve", "Klondike", "--deal", "1", "--jobs", "2"},
      {"--solve", "all", "--deal", "1"},
      {"--census", "Klondike", "--deals", "5-1"},
      {"--census", "Klondike", "--deals", "1-5", "--jobs", "0"},
      {"--census", "Klondike", "--deal", "1"},
      {"--census", "Klondike", "--deals", "1-2", "--seconds", "0"},
      {"--census", "Klondike", "--deals", "1-2", "--colour", "red"},
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(args.size() > 1 ? args[1] + " " + (args.size() > 2 ? args[2] : "") : args[0]);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(args), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("usage: solvane --solve"), std::string::npos);
  }
}

TEST(SolveCommand, LeavesOtherArgumentsToTheWindow) {
  EXPECT_EQ(run({}), std::nullopt);
  EXPECT_EQ(run({"-platform", "offscreen"}), std::nullopt);
}

TEST(SolveCommand, SolvesADealAndCountsACensus) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(run({"--solve", "Cat's Cradle", "--deal", "1"}), 0);
  const std::string solved = testing::internal::GetCapturedStdout();
  // rfind from position 0 matches at the very start or not at all.
  EXPECT_EQ(solved.rfind("Cat's Cradle, deal 1: Can be won", 0), 0u) << solved;
  EXPECT_NE(solved.find("\n1. "), std::string::npos) << solved;

  testing::internal::CaptureStdout();
  EXPECT_EQ(run({"--census", "Cat's Cradle", "--deals", "1-3", "--jobs", "2", "--seconds", "5"}), 0);
  const std::string counted = testing::internal::GetCapturedStdout();
  EXPECT_NE(counted.find("Cat's Cradle"), std::string::npos) << counted;
  // Deals 1-3 make the 3, with zeros in the two columns after it; the spacing is part of the
  // match.
  EXPECT_NE(counted.find("    3     0       0"), std::string::npos) << counted;
}

}  // namespace
