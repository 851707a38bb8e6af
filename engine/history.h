#pragma once
#include <functional>

struct Move;

// The undo and redo stacks of the deal in progress; owns every chain on them.
class History {
 public:
  History() = default;
  ~History();
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  bool push(Move* chain);
  // Puts the chain's steps in front of the newest undoable chain, which then
  // undoes and redoes both together; a plain push when there is none.
  bool joinNewest(Move* chain);
  Move* popUndo();
  Move* popRedo();
  void clear();

  // Told after every change of either stack, so the game can be kept on disk.
  std::function<void()> changed;

  int undoCount = 0;
  Move* undoTop = nullptr;
  Move* redoTop = nullptr;

 private:
  static void freeStack(Move*& top);
  void tell() const {
    if (changed) changed();
  }
};
