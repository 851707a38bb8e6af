#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "platform/application.h"
#include "support/hand_table.h"
#include "table_rules.h"

// A table on a headless window with the test's own piles and rules.
class TableFixture : public hand::HandTable {
 protected:
  void SetUp() override {
    HandTable::SetUp();
    window.front.setSize(640, 480);  // exactly the table area
    table->relayout(640, 521);
    table->renderer->prepare(table->cardWidth, table->cardHeight, 55);
    TableRules::install(*table);
    messages.clear();
    app::setMessageHandler([this](const app::MessageRequest& r) {
      messages.push_back({r, app::beepCount()});
      return static_cast<int>(app::IdOk);
    });
  }
  void TearDown() override {
    app::setMessageHandler(nullptr);
    TableRules::reset();
    HandTable::TearDown();
  }

  struct Said {
    app::MessageRequest request;
    int beepsBefore;  // beeps counted when the box was shown
  };

  HandLayout layout;
  std::vector<Said> messages;
};
