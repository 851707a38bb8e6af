#pragma once
#include <vector>

#include "persist/stats_store.h"
#include "platform/application.h"
#include "support/hand_table.h"

namespace end_test {

using namespace hand;

// A selected game on a headless window, every pile emptied so a test can lay
// out the position it needs by hand; message boxes are answered and kept.
class EndTable : public HandTable {
 protected:
  void SetUp() override {
    HandTable::SetUp();
    statsStore = &stats;
    app::setMessageHandler([this](const app::MessageRequest& r) {
      said.push_back(r);
      return static_cast<int>(app::IdOk);
    });
  }
  void TearDown() override {
    app::setMessageHandler(nullptr);
    statsStore = nullptr;
    HandTable::TearDown();
  }

  void select(int game) { selectEmpty(game); }
  // Ace to King of suit (i - first) mod 4 on each pile of first..last.
  void fillSuits(int first, int last) {
    for (int i = first; i <= last; ++i) layRun(i, (i - first) % 4, Ace, 13);
  }
  // Any n cards; for piles whose contents only count.
  void layAny(int index, int n) {
    for (int k = 0; k < n; ++k) pile(index)->push(card({k % 13, k / 13 % 4}));
  }

  StatsStore stats;
  std::vector<app::MessageRequest> said;
};

}  // namespace end_test
