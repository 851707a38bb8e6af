#pragma once
#include "platform/color.h"

#include "cards/pile.h"

// The eleven pile kinds. They differ only in geometry and drawing; contents,
// flags and redraw bookkeeping are the base's.

// A squared stack: only the top card shows.
class StackPile : public Pile {
 public:
  StackPile(int x, int y);
  int draw(Canvas& canvas, bool onlyIfDirty) override;
  void drawCard(Canvas& canvas, Card* card, int zoom, int px = 0, int py = 0) override;
  Card* cardAt(int px, int py) override;
  bool isHorizontal() const override { return true; }
  bool isReversed() const override { return false; }
  void cardPosition(const Card* card, int& px, int& py) override;
  void cardTopLeft(int i, int& px, int& py) override;
  void cardBottomRight(int i, int& px, int& py) override;
  int eraseCards(Canvas& canvas, int from, int to) override;
  int prepareStrip(Bitmap& bitmap, int px, int py, Canvas& canvas, int& outX, int& outY, int from,
                   int to) override;
  int renderCards(Bitmap& bitmap, int px, int py, int& outX, int& outY, int from, int to) override;

  static constexpr TColor SelectionColour = 0x00C8FF;  // amber

 private:
  void drawSelectionFrame(Canvas& canvas);
};

// What the four fan families share: the draw frame, the strip operations
// over the area of a run of cards, and the hit tests along the fan.
class FanPile : public Pile {
 public:
  using Pile::Pile;
  int draw(Canvas& canvas, bool onlyIfDirty) override { return drawFanFrame(canvas, onlyIfDirty); }
  void cardPosition(const Card* card, int& px, int& py) override;
  void cardBottomRight(int i, int& px, int& py) override;
  int eraseCards(Canvas& canvas, int from, int to) override;
  int prepareStrip(Bitmap& bitmap, int px, int py, Canvas& canvas, int& outX, int& outY, int from,
                   int to) override;
  int renderCards(Bitmap& bitmap, int px, int py, int& outX, int& outY, int from, int to) override;

 protected:
  // The rectangle cards from .. to cover.
  TRect area(int from, int to);
  int alongFan(const TRect& r) const { return isHorizontal() ? r.width() : r.height(); }
  // Hit tests of the fans whose top card lies at the far end, and of those
  // whose top card lies at the near end (the area ends at card farIndex).
  // A point on the outline is outside.
  Card* cardAtTopFar(int px, int py);
  // The distance between neighbouring cards as they lie now.
  virtual int fanStep() const { return spread; }
  Card* cardAtTopNear(int px, int py, int farIndex);
  // Copies r from source to the same place of dest; returns 1.
  static int copyToWindow(Canvas& dest, Canvas& source, const TRect& r);
  // Sizes the bitmap to r and fills it with green.
  static void sizeStrip(Bitmap& bitmap, const TRect& r);
  // The trail kinds' cards all move when the top leaves: clear the whole
  // area the cards covered at the last drawing.
  void clearFormerTrail(Canvas& canvas) { eraseCards(canvas, count - drawnCount, count - 1); }
};

class HorizontalFan : public FanPile {
 public:
  using FanPile::FanPile;
  bool isHorizontal() const override { return true; }
  bool isReversed() const override { return false; }
};

class ReversedHorizontalFan : public FanPile {
 public:
  using FanPile::FanPile;
  bool isHorizontal() const override { return true; }
  bool isReversed() const override { return true; }
};

class VerticalFan : public FanPile {
 public:
  using FanPile::FanPile;
  bool isHorizontal() const override { return false; }
  bool isReversed() const override { return false; }
};

class ReversedVerticalFan : public FanPile {
 public:
  using FanPile::FanPile;
  bool isHorizontal() const override { return false; }
  bool isReversed() const override { return true; }
};

// Fans to the right from the pile position.
class RightFanPile : public HorizontalFan {
 public:
  RightFanPile(int x, int y);
  Card* cardAt(int px, int py) override { return cardAtTopFar(px, py); }
  void updateBounds() override;
  void cardTopLeft(int i, int& px, int& py) override;

 protected:
  void repaintDeparted(Canvas& canvas) override { eraseCards(canvas, count, drawnCount - 1); }
};

// The top card at the pile position, older cards trailing to the left.
// A long trail that would run off the table's left edge is squeezed: its
// cards share the room between the edge and the pile position evenly.
class LeftTrailPile : public HorizontalFan {
 public:
  LeftTrailPile(int x, int y);
  int refreshArea(Canvas& dest, Canvas& source, int lifted) override;
  Card* cardAt(int px, int py) override { return cardAtTopFar(px, py); }
  void updateBounds() override;
  void cardTopLeft(int i, int& px, int& py) override;

 protected:
  int fanStep() const override { return stepFor(count); }
  void repaintDeparted(Canvas& canvas) override;
  void drawContents(Canvas& canvas) override;

 private:
  // The step between n cards: the spread, or less when they would not fit.
  int stepFor(int n) const;
  // Left edge of the oldest of n cards.
  int trailLeft(int n) const;
};

// Fans to the right but never wider than maxWidth: a long fan keeps its
// bottom and top card in place and squeezes the cards between.
class SqueezeFanPile : public HorizontalFan {
 public:
  SqueezeFanPile(int x, int y);
  int refreshArea(Canvas& dest, Canvas& source, int lifted) override;
  Card* cardAt(int px, int py) override;
  void updateBounds() override;
  void cardTopLeft(int i, int& px, int& py) override;
  int renderCards(Bitmap& bitmap, int px, int py, int& outX, int& outY, int from, int to) override;

 protected:
  void repaintDeparted(Canvas& canvas) override;

 private:
  // The step between the middle cards of n squeezed cards, -1 when n cards fit.
  int stepFor(int n) const;
  // The same for the current count, kept in squeezeStep; true when squeezed.
  bool squeezeNow();
  // Left edge of card i in a pile of n cards.
  int leftOf(int i, int n) const;
};

// Fans to the left from the pile position.
class LeftFanPile : public ReversedHorizontalFan {
 public:
  LeftFanPile(int x, int y);
  Card* cardAt(int px, int py) override { return cardAtTopNear(px, py, 0); }
  void updateBounds() override;
  void cardTopLeft(int i, int& px, int& py) override;

 protected:
  void repaintDeparted(Canvas& canvas) override { eraseCards(canvas, count, drawnCount - 1); }
};

// The top card at the pile position, older cards trailing to the right.
class RightTrailPile : public ReversedHorizontalFan {
 public:
  RightTrailPile(int x, int y);
  int refreshArea(Canvas& dest, Canvas& source, int lifted) override;
  Card* cardAt(int px, int py) override { return cardAtTopNear(px, py, 0); }
  void updateBounds() override;
  void cardTopLeft(int i, int& px, int& py) override;

 protected:
  void repaintDeparted(Canvas& canvas) override { clearFormerTrail(canvas); }
};

// A waste that shows its top three cards, the top one at the pile position.
class ThreeCardPile : public ReversedHorizontalFan {
 public:
  ThreeCardPile(int x, int y);
  int refreshArea(Canvas& dest, Canvas& source, int lifted) override;
  Card* cardAt(int px, int py) override { return cardAtTopNear(px, py, count - 3); }
  void updateBounds() override;
  void cardTopLeft(int i, int& px, int& py) override;

 protected:
  void repaintDeparted(Canvas& canvas) override;
  void drawContents(Canvas& canvas) override;
};

// Fans downwards from the pile position.
class DownFanPile : public VerticalFan {
 public:
  DownFanPile(int x, int y);
  Card* cardAt(int px, int py) override { return cardAtTopFar(px, py); }
  void updateBounds() override;
  void cardTopLeft(int i, int& px, int& py) override;

 protected:
  void repaintDeparted(Canvas& canvas) override { eraseCards(canvas, count, drawnCount - 1); }
  void drawContents(Canvas& canvas) override;
};

// The top card at the pile position, older cards trailing upwards.
class UpTrailPile : public VerticalFan {
 public:
  UpTrailPile(int x, int y);
  int refreshArea(Canvas& dest, Canvas& source, int lifted) override;
  Card* cardAt(int px, int py) override { return cardAtTopFar(px, py); }
  void updateBounds() override;
  void cardTopLeft(int i, int& px, int& py) override;

 protected:
  void repaintDeparted(Canvas& canvas) override { clearFormerTrail(canvas); }
};

// Fans upwards from the pile position.
class UpFanPile : public ReversedVerticalFan {
 public:
  UpFanPile(int x, int y);
  Card* cardAt(int px, int py) override { return cardAtTopNear(px, py, 0); }
  void updateBounds() override;
  void cardTopLeft(int i, int& px, int& py) override;

 protected:
  void repaintDeparted(Canvas& canvas) override { eraseCards(canvas, count, drawnCount - 1); }
};

// The top card at the pile position, older cards trailing downwards.
class DownTrailPile : public ReversedVerticalFan {
 public:
  DownTrailPile(int x, int y);
  int refreshArea(Canvas& dest, Canvas& source, int lifted) override;
  Card* cardAt(int px, int py) override { return cardAtTopNear(px, py, 0); }
  void updateBounds() override;
  void cardTopLeft(int i, int& px, int& py) override;

 protected:
  void repaintDeparted(Canvas& canvas) override { clearFormerTrail(canvas); }
};
