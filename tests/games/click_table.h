#pragma once
#include "support/hand_table.h"

namespace click_test {

using namespace hand;

// A selected game on a table of its own, with hand-made cards laid on its
// piles, for the click rules.
class ClickTable : public HandTable {};

}  // namespace click_test
