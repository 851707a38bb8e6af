#include "engine/drop_highlight.h"

#include <algorithm>

#include "cards/pile.h"
#include "engine/card_table.h"
#include "engine/drag_image.h"
#include "engine/move.h"
#include "engine/table_snapshot.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace {
// Sums that change whenever a flight starts or lands anywhere on the table,
// which may change what a rule answers about a pile elsewhere.
int tableStamp(const CardTable& table) {
  int stamp = 0;
  for (int i = 0; i < table.pileCount; ++i) {
    const Pile& p = *table.piles[static_cast<std::size_t>(i)];
    stamp += p.count + 1000 * p.busy;
  }
  return stamp;
}

// The drag image again over `part` of the window, so the dragged cards stay
// above the outline.
void redrawDragImage(const CardTable& table, Canvas& window, const TRect& part) {
  if (!table.drag || !table.drag->image) return;
  const TRect image = moveImageRect(*table.drag, table.cardWidth, table.cardHeight);
  const TRect covered = intersection(part, image);
  if (covered.width() <= 0) return;
  const CopyMode mode = window.copyMode;
  window.copyMode = CopyMode::SrcCopy;
  window.copyRect(covered, table.drag->image->canvas(),
                  rectXYWH(covered.left - image.left, covered.top - image.top, covered.width(), covered.height()));
  window.copyMode = mode;
}
}  // namespace

DropHighlight::DropHighlight() : snapshot_(std::make_unique<TableSnapshot>()) {}
DropHighlight::~DropHighlight() = default;

bool DropHighlight::accepts(CardTable& table, Pile* target) {
  const Move& drag = *table.drag;
  if (!target || target == drag.source || target->busy) return false;
  const int stamp = tableStamp(table);
  if (target == asked_ && stamp == askedStamp_) return askedAccepts_;

  // The rule may raise the score, turn or take cards and consume the Move it
  // is offered: it gets a copy, and the table is put back whatever it did.
  snapshot_->take(table);
  Move* offer = newMove(drag.kind, drag.source, target, drag.count);
  std::copy(drag.cards.begin(), drag.cards.end(), offer->cards.begin());
  offer->horizontal = drag.horizontal;
  offer->x = drag.x;
  offer->y = drag.y;
  Move* chain = table.callCheckDrop(offer);
  askedAccepts_ = chain != nullptr;
  freeChain(chain ? chain : offer);
  snapshot_->restore(table);

  asked_ = target;
  askedStamp_ = stamp;
  return askedAccepts_;
}

void DropHighlight::setOutline(const CardTable& table, const Pile* pile) {
  outlined_ = pile;
  if (!pile) {
    edges_ = {};
    return;
  }
  TRect b{};
  pile->getBounds(b);
  const int t = std::max(3, table.cardWidth / 24);
  b = {b.left - t, b.top - t, b.right + t, b.bottom + t};
  edges_ = {TRect{b.left, b.top, b.right, b.top + t}, TRect{b.left, b.bottom - t, b.right, b.bottom},
            TRect{b.left, b.top + t, b.left + t, b.bottom - t}, TRect{b.right - t, b.top + t, b.right, b.bottom - t}};
}


void DropHighlight::follow(CardTable& table, Canvas& window, const TRect& imageBefore) {
  if (!table.drag) return;
  Pile* target = table.dropTarget(*table.drag);
  const Pile* wanted = accepts(table, target) ? target : nullptr;
  const std::array<TRect, 4> before = edges_;
  if (wanted == outlined_) setOutline(table, wanted);  // the pile may have grown since
  if (wanted == outlined_ && edges_ == before) {
    if (!outlined_) return;
    // The drag image just gave back table pixels where it was; some of them
    // belong to the outline.
    const UncoveredBands bands =
        uncoveredBands(imageBefore, moveImageRect(*table.drag, table.cardWidth, table.cardHeight));
    for (const TRect& edge : edges_) {
      window.solidFill(intersection(edge, bands.side), Colour);
      window.solidFill(intersection(edge, bands.across), Colour);
    }
    return;
  }
  edges_ = before;
  remove(table, window);
  setOutline(table, wanted);
  paint(table, window);
}

void DropHighlight::paint(const CardTable& table, Canvas& window) const {
  if (!outlined_) return;
  for (const TRect& edge : edges_) {
    window.solidFill(edge, Colour);
    redrawDragImage(table, window, edge);
  }
}

void DropHighlight::remove(const CardTable& table, Canvas& window) {
  if (!outlined_) return;
  const CopyMode mode = window.copyMode;
  window.copyMode = CopyMode::SrcCopy;
  for (const TRect& edge : edges_) {
    const TRect part = intersection(edge, {0, 0, table.backBuffer.width(), table.backBuffer.height()});
    if (part.width() <= 0) continue;
    window.copyRect(part, table.backBuffer.canvas(), part);
    redrawDragImage(table, window, part);
  }
  window.copyMode = mode;
  setOutline(table, nullptr);
}

void DropHighlight::forget() {
  outlined_ = nullptr;
  edges_ = {};
  asked_ = nullptr;
}
