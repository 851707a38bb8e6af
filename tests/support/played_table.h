#pragma once
#include "platform/application.h"
#include "support/hand_table.h"

// A hand table whose games are played to their end: every message box the
// end of a deal shows is answered with OK.
class PlayedTable : public hand::HandTable {
 protected:
  void SetUp() override {
    HandTable::SetUp();
    app::setMessageHandler([](const app::MessageRequest&) { return static_cast<int>(app::IdOk); });
  }
  void TearDown() override {
    app::setMessageHandler(nullptr);
    HandTable::TearDown();
  }
};
