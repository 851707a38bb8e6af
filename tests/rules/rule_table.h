#pragma once
#include "support/hand_table.h"

namespace rule_test {

using namespace hand;

// A card table of its own for rule tests, every pile of the game emptied
// for hand-made cards, drags made the way the table makes them.
class RuleTable : public HandTable {
 protected:
  void select(int game) { selectEmpty(game); }
};

}  // namespace rule_test
