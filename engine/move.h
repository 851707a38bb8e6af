#pragma once
#include <cstdint>
#include <memory>
#include <vector>

struct Card;
class Pile;
class Bitmap;

enum MoveKind : std::uint8_t {
  MoveCards = 0,
  MoveUnder = 1,
  FlipCard = 2,
  PileCountUp = 6,
  PileCountReset = 7,
  ScoreUp = 8,
};

struct Band {
  int x = 0, y = 0, width = 0, height = 0;
};

// One step of a change to the table. Steps chain through `next`, newest step
// first; whoever holds a chain's first step owns the whole chain.
struct Move {
  MoveKind kind = MoveCards;
  int horizontal = 0;
  int count = 0;
  std::vector<Card*> cards;  // for a run the top card comes first
  Bitmap* image = nullptr;   // not owned
  int extent = 0;
  int prevX = 0, prevY = 0;
  int x = 0, y = 0;
  int grabX = 0, grabY = 0;
  int stepX = 0, stepY = 0;
  Band restoreA, restoreB;
  Pile* source = nullptr;
  Pile* target = nullptr;
  Move* reversed = nullptr;
  Move* next = nullptr;
  Move* older = nullptr;
};

// A new step with room for `count` cards, put in front of `chain`.
Move* newMove(MoveKind kind, Pile* source, Pile* target, int count, Move* chain = nullptr);
// Frees every step of a chain, following `next`.
void freeChain(Move* chain);
// The number of steps in a chain.
int chainLength(const Move* chain);
// Whether `step` is one of the chain's steps.
bool chainContains(const Move* chain, const Move* step);

struct ChainDeleter {
  void operator()(Move* chain) const { freeChain(chain); }
};
using ChainPtr = std::unique_ptr<Move, ChainDeleter>;
