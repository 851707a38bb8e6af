#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/history.h"
#include "platform/application.h"
#include "platform/headless_window.h"
#include "table_rules.h"

// A table on a headless window with the test's own piles and rules.
class TableFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setMainWindow(&window);
    if (!emptyCard) {
      emptyCard = new Card(EmptyCardRank, EmptyCardRank);
      ownEmptyCard = true;
    }
    table = std::make_unique<CardTable>(1, 64);
    cardTable = table.get();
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
    cardTable = nullptr;
    table.reset();
    if (ownEmptyCard) {
      delete emptyCard;
      emptyCard = nullptr;
    }
    setMainWindow(nullptr);
  }

  struct Said {
    app::MessageRequest request;
    int beepsBefore;  // beeps counted when the box was shown
  };

  HeadlessWindow window{640, 480};
  std::unique_ptr<CardTable> table;
  HandLayout layout;
  std::vector<Said> messages;
  bool ownEmptyCard = false;
};
