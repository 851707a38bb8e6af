#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "games/click_table.h"

namespace click_test {

inline constexpr int AccordionGame = 0, CatsCradleGame = 7, GapsTable = 15, InterregnumGame = 19, PolyandryGame = 24,
                     PyramidTable = 25, TerraceGame = 41;

// A fresh table per case for the games with click mechanics of their own.
class SpecialClickTable : public ClickTable {
 protected:
  void fresh(int game) {
    table = std::make_unique<CardTable>(2, 64);
    cardTable = table.get();
    select(game);
  }

  // The same card onto each pile first..last.
  void block(int first, int last, CardSpec want) {
    for (int i = first; i <= last; ++i) lay(i, {want});
  }

  // A rule that refuses must leave the table exactly as it was.
  template <typename Rule>
  void expectRefused(Rule rule, Card* clicked) {
    const TableState before = state();
    ChainPtr chain(rule(clicked));
    EXPECT_EQ(chain, nullptr);
    EXPECT_EQ(state(), before);
  }
};

}  // namespace click_test
