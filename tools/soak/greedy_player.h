#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/soak/soak_action.h"

struct GreedyResult {
  bool won = false;
  bool ended = false;      // the deal was reported won or lost
  int moves = 0;           // moves kept
  std::string fault;       // a check of the soak that failed, or empty
  std::vector<Action> played;  // every action performed, tries and take-backs included
};

// Plays one seeded deal through the window's handlers: a move to the
// foundations first, then one that turns a card over, then the stock; every
// move tried that gains nothing is undone. Every action is checked as in the
// soak, and once the deal is won a few more actions make sure the win is not
// announced or counted again.
GreedyResult playGreedyDeal(int game, std::uint32_t seed, int maxMoves);

// The command-line mode: every game with every seed; prints the wins.
int playGreedy(const std::vector<int>& games, const std::vector<int>& seeds, int maxMoves, double timeLimit);
