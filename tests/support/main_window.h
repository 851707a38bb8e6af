#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "platform/application.h"

// The real main window at 640 x 521, shown, with every message box answered
// with OK and its text kept in `messages`.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::setMessageHandler([this](const app::MessageRequest& r) {
      messages.push_back(r.text);
      return static_cast<int>(app::IdOk);
    });
    form = std::make_unique<TSolvaneForm>();
    form->setBounds(0, 0, 640, 521);
    form->show();
  }
  void TearDown() override {
    form.reset();
    app::setMessageHandler(nullptr);
  }
  std::unique_ptr<TSolvaneForm> form;
  std::vector<std::string> messages;
};
