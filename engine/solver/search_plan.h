#pragma once
#include "engine/solver/promise.h"

// The order a game's positions are best searched in.
enum class SearchOrder {
  // Straight down the most promising move, back up when a line is spent:
  // little memory, so it can go on until every position is tried.
  DepthFirst,
  // Always on from the most promising position met so far.
  BestFirst,
  // Down the most promising line for half the budget, then best first on
  // from the line's untried moves, every position met still known.
  LineThenBest,
  // The same line, then best first afresh from the start: a second look
  // unbiased by the first, but only it can prove a loss.
  LineThenFresh,
};

// How a game is searched: the order and what makes a position promising.
struct SearchPlan {
  SearchOrder order = SearchOrder::BestFirst;
  PromiseWeights weights;
};

// By game index; an unknown index gets the common plan.
const SearchPlan& searchPlan(int game);
