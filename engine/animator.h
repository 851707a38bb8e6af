#pragma once

struct Card;
struct Move;
class Pile;
class Canvas;

// One queued card flight.
struct Flight {
  Pile* target = nullptr;
  Pile* source = nullptr;
  bool pending = true;
  Card* card = nullptr;
  Move* sprite = nullptr;  // the MoveCards step it plays; owned by the history
  int destX = 0, destY = 0;
  int stepsLeft = 0;
  int shownX = 0, shownY = 0;  // where the window shows the card now
};

// The queue of card flights the timer plays, one at a time. The rules have
// already moved the cards in the piles' planned contents; the flights carry
// the visible contents after them and keep both piles busy until they land.
class Animator {
 public:
  static constexpr int Capacity = 128;
  Animator() = default;
  ~Animator();
  Animator(const Animator&) = delete;
  Animator& operator=(const Animator&) = delete;

  Move* enqueueChain(Canvas& canvas, Move* chain);
  void enqueueStep(Canvas& canvas, Move* step);
  void tick(Canvas& canvas);
  // Shows the card in the air `fraction` (0..1) of the way from its place at
  // the last tick to its place at the next one. Only the ticks move a flight
  // on; this changes nothing but the window.
  void drawBetweenTicks(Canvas& window, double fraction);
  void dequeue(Canvas& canvas);
  void clear();

  int capacity = Capacity;
  int queued = 0;
  Flight* ring[Capacity] = {};
  int head = 0;

 private:
  void queueFlight(Move* step);
  void lift(Canvas& window, Flight& flight);
  void advance(Canvas& window, Flight& flight);
  void land(Canvas& window, Flight& flight);
  void landFrontAtOnce();
  void settle(Flight& flight);
  void dropFront();
  void runEndCheck(Canvas& canvas);
};
