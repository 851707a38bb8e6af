/*
 * Gives whole argument lists, program name first, to commandLineReply and checks which are
 * answered with text and which get no reply, so that the game starts.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

struct LineCase {
  QStringList arguments;
  const char* replyHas;  // null: the game starts
};

TEST(CommandLine, AnswersHelpAndVersionAndLeavesEverythingElseToTheGame) {
  const LineCase cases[] = {
      {{"solvane"}, nullptr},
      {{"solvane", "-platform", "xcb", "-style", "fusion"}, nullptr},  // Qt's own options
      {{"solvane", "--version"}, "Solvane 2.1\n"},
      {{"solvane", "-v"}, "Solvane 2.1\n"},
      {{"solvane", "-platform", "offscreen", "--help"}, "-v, --version"},
      {{"solvane", "-h"}, "-v, --version"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const auto reply = commandLineReply(c.arguments);
    if (!c.replyHas) {
      EXPECT_FALSE(reply.has_value());
      continue;
    }
    // Must be an ASSERT: the next line reads the reply, which has to exist.
    ASSERT_TRUE(reply.has_value());
    // Only a part is compared, so the help text may grow without breaking this.
    EXPECT_TRUE(reply->contains(QString::fromUtf8(c.replyHas))) << reply->toStdString();
  }
}

}  // namespace
