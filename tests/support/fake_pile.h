/*
 * Stands in for a real pile by filling one rectangle, while its dirty drawing still calls back
 * into the global table to spread the redraw to other piles. The card queries give fixed answers,
 * so tests look at the log, the flags and the painted pixels.
 */
#pragma once
#include <vector>

#include "cards/pile.h"
#include "engine/card_table.h"
#include "platform/canvas.h"

// A pile with settable bounds that paints its area in one colour and logs
// each drawing, for testing the table's bookkeeping without real card kinds.
class FakePile : public Pile {
 public:
  FakePile(TRect area, int lvl, TColor colour = 0x0000FF) : Pile(area.left, area.top), area_(area), colour_(colour) {
    level = lvl;
    bounds = area;
  }
  int draw(Canvas& canvas, bool onlyIfDirty) override {
    if (onlyIfDirty && !dirty) return 0;
    // Cleared before the table is called below, so a nested dirty-only draw returns at once unless
    // the pile was marked again. A hidden pile is cleared too, but neither paints nor logs.
    dirty = 0;
    changed = 0;
    if (display & Hidden) return 0;
    log.push_back(onlyIfDirty);
    canvas.brushColor = colour_;
    canvas.fillRect(area_);
    drawnCount = count;
    // Needs cardTable set; a full draw skips this block.
    if (onlyIfDirty) {
      cardTable->addOverlaps(this);
      cardTable->markAbove(above);
      cardTable->propagateDirty();
      cardTable->drawDirty(canvas);
    }
    return 0;
  }
  Card* cardAt(int, int) override { return nullptr; }
  bool isHorizontal() const override { return false; }
  bool isReversed() const override { return false; }
  void cardPosition(const Card*, int& px, int& py) override { px = x, py = y; }
  void updateBounds() override { bounds = area_; }
  void cardTopLeft(int, int& px, int& py) override { px = x, py = y; }
  void cardBottomRight(int, int& px, int& py) override { px = area_.right, py = area_.bottom; }
  int eraseCards(Canvas&, int, int) override { return 0; }
  int prepareStrip(Bitmap&, int, int, Canvas&, int&, int&, int, int) override { return 0; }
  int renderCards(Bitmap&, int, int, int&, int&, int, int) override { return 0; }

  // Sets both rectangles, so a later updateBounds keeps the new area; it marks nothing dirty.
  void moveTo(TRect area) { area_ = area; bounds = area; }
  std::vector<bool> log;  // onlyIfDirty of each drawing

 private:
  TRect area_;
  TColor colour_;
};
