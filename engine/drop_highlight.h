#pragma once
#include <array>
#include <memory>

#include "platform/color.h"
#include "platform/rect.h"

class CardTable;
class Canvas;
class Pile;
class TableSnapshot;

// The outline round the pile a drag would land on, shown while the game's
// own drop rule would take the dragged cards there. The rule is asked on a
// copy of the drag, with the table put back exactly as it was afterwards,
// and only when the pile under the drag changes or a flight starts or lands; a mouse
// move over the same pile repaints only what the drag image uncovered.
class DropHighlight {
 public:
  static constexpr TColor Colour = 0x00D7FF;  // gold

  DropHighlight();
  ~DropHighlight();
  DropHighlight(const DropHighlight&) = delete;
  DropHighlight& operator=(const DropHighlight&) = delete;

  // After the drag image was drawn at its new place on the window, coming
  // from `before`.
  void follow(CardTable& table, Canvas& window, const TRect& before);
  // After the window was repainted whole during a drag.
  void paint(const CardTable& table, Canvas& window) const;
  // Takes the outline off the window, giving back the table below it.
  void remove(const CardTable& table, Canvas& window);
  // Drops the outline without drawing: the window is about to be repainted.
  void forget();

  const Pile* outlined() const { return outlined_; }
  // The four bands of the outline (top, bottom, left, right).
  const std::array<TRect, 4>& edges() const { return edges_; }

 private:
  bool accepts(CardTable& table, Pile* target);
  void setOutline(const CardTable& table, const Pile* pile);

  std::unique_ptr<TableSnapshot> snapshot_;
  // The last answer of the rule, kept while the pile under the drag stays.
  const Pile* asked_ = nullptr;
  int askedStamp_ = -1;
  bool askedAccepts_ = false;
  const Pile* outlined_ = nullptr;
  std::array<TRect, 4> edges_{};
};
