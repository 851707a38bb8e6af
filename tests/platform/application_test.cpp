/*
 * Installs a message handler and a help hook and checks that the app functions pass their
 * arguments to them. Both are global and capture local variables, so each test removes its own
 * before it ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/application.h"

namespace {

TEST(Application, TestsAnswerMessageBoxesAndCountBeeps) {
  std::vector<app::MessageRequest> seen;
  app::setMessageHandler([&](const app::MessageRequest& r) {
    seen.push_back(r);
    return static_cast<int>(app::IdCancel);
  });
  // The count may already be above zero, so only the difference is checked.
  const int beeps = app::beepCount();
  EXPECT_EQ(app::messageBox("Couldn't write to the INI file.", "Solvane Error", app::MbIconExclamation),
            app::IdCancel);
  app::beep();
  app::setMessageHandler(nullptr);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Couldn't write to the INI file.");
  EXPECT_EQ(seen[0].caption, "Solvane Error");
  EXPECT_EQ(seen[0].flags, static_cast<unsigned>(app::MbIconExclamation));
  EXPECT_EQ(app::beepCount(), beeps + 1);
}

TEST(Application, HelpCallsReachTheHook) {
  std::vector<std::string> topics;
  app::setHelpHook([&](const std::string& k) { topics.push_back(k); });
  app::helpContents();
  app::helpJump("auldlang");
  app::setHelpHook(nullptr);
  app::helpJump("ignored");
  // The contents page arrives as an empty topic.
  EXPECT_EQ(topics, (std::vector<std::string>{"", "auldlang"}));
}

}  // namespace
