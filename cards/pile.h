#pragma once
#include <cstdint>

#include "cards/card.h"
#include "cards/index_list.h"
#include "platform/rect.h"

class Canvas;
class Bitmap;

// dragMode bits: how a press on the pile acts.
enum DragModeBits : std::int16_t { ClickOnly = 0x1, DragTop = 0x2, DragRun = 0x4, EmptyCard = 0x8 };
// display bits: how the pile is drawn.
enum DisplayBits : std::int16_t { ShowEmptyMark = 0x1, Hidden = 0x2, ShowBack = 0x4, ShowCount = 0x8 };

inline constexpr int PileCardCapacity = 104;

// The base of every place on the table that holds cards. The kinds add the
// geometry and drawing; flags, contents and redraw bookkeeping live here.
class Pile {
 public:
  Pile(int x, int y);
  virtual ~Pile() = default;
  Pile(const Pile&) = delete;
  Pile& operator=(const Pile&) = delete;

  // Virtual operations.
  virtual int draw(Canvas& canvas, bool onlyIfDirty) = 0;
  virtual void drawCard(Canvas& canvas, Card* card, int zoom, int px = 0, int py = 0);
  virtual int refreshArea(Canvas& dest, Canvas& source, int lifted);
  virtual Card* cardAt(int px, int py) = 0;
  virtual bool isHorizontal() const = 0;
  virtual bool isReversed() const = 0;
  virtual void cardPosition(const Card* card, int& px, int& py) = 0;
  virtual void updateBounds();
  virtual void getBounds(TRect& rect) const;
  virtual void cardTopLeft(int i, int& px, int& py) = 0;
  virtual void cardBottomRight(int i, int& px, int& py) = 0;
  virtual int eraseCards(Canvas& canvas, int from, int to) = 0;
  virtual int prepareStrip(Bitmap& bitmap, int px, int py, Canvas& canvas, int& outX, int& outY, int from,
                           int to) = 0;
  virtual int renderCards(Bitmap& bitmap, int px, int py, int& outX, int& outY, int from, int to) = 0;

  // Contents. push and pop are inline: laying positions out and trying
  // actions on them goes through them for every card.
  Card* topCard() const;
  int push(Card* card) {
    // The arrays hold two packs; a push beyond that would write past them, so
    // it is refused rather than corrupting the pile.
    if (count >= PileCardCapacity) return -1;
    card->pileIndex = index;
    dirty = 1;
    changed = 1;
    card->indexInPile = count;
    cards[count++] = card;
    if (busy == 0 && plannedCount < PileCardCapacity) {
      card->plannedPile = index;
      planned[plannedCount++] = card;
    }
    return card->indexInPile;
  }
  Card* pop() {
    if (count == 0) return nullptr;
    Card* card = cards[--count];
    dirty = 1;
    changed = 1;
    if (busy == 0 && plannedCount > 0) --plannedCount;
    return card;
  }
  void insertBottom(Card* card);
  Card* removeBottom();
  void pushPlanned(Card* card);
  Card* popPlanned();
  void pushArray(Card* const* array, int n);
  int popArray(Card** array, int n);

  // Geometry and layout.
  int setSpread(int u);
  void setPosition(int x, int y, int u);
  void updateLabelRect();
  void resetForDeal();
  bool contains(int px, int py);
  static bool overlaps(const Pile& a, const Pile& b);

  // Fields, in the order the table engine documents them.
  std::int16_t dragMode = DragRun;
  std::int16_t buildRules = 0x620;
  std::int16_t display = 0x10;
  std::int32_t count = 0;
  std::int32_t capacity = 13;
  std::int32_t passes = 0;
  std::int32_t dirty = 1;
  std::int32_t drawnCount = 0;
  std::int32_t extentLimit = 0;
  std::int32_t x = 0, y = 0;
  TRect labelRect{};
  TRect bounds{};
  IndexList below;
  IndexList above;
  std::int32_t spread = 0;
  std::int32_t maxWidth = 0;
  std::int32_t squeezeStep = -1;
  std::int32_t level = 0;
  std::int32_t changed = 0;
  std::int32_t index = 0;
  Card* cards[PileCardCapacity] = {};
  Card* planned[PileCardCapacity] = {};
  std::int32_t plannedCount = 0;
  std::int32_t busy = 0;
  // The top card is drawn with a selection frame (the first card of a pair
  // the player picked); the rules that pick cards set it.
  std::int32_t selected = 0;

 protected:
  // The card table's sizes, which all pile geometry is measured in.
  static int cardW();
  static int cardH();
  static int tableW();
  static int tableH();

  // Paints a real card (never emptyCard) exactly at (px, py): as a back with
  // ShowBack, else face or back by its faceDown, enlarged when zoom is 1.
  void paintCardAt(Canvas& canvas, const Card* card, int zoom, int px, int py);
  // Fills (left, top, right, bottom) with table green.
  static void fillGreen(Canvas& canvas, const TRect& r);

  // The redraw frame shared by the fan kinds: skip when clean or hidden,
  // repaint what departed cards uncovered, draw the contents, then relink
  // overlaps and have the piles above repainted.
  int drawFanFrame(Canvas& canvas, bool onlyIfDirty);
  // Clears what the cards that left since the last drawing covered.
  virtual void repaintDeparted(Canvas&) {}
  // Draws every card from the bottom up; an empty pile shows its mark or
  // clears its card area.
  virtual void drawContents(Canvas& canvas);
  void drawEmpty(Canvas& canvas);
  // Clears labelRect and writes the card count above the pile.
  void drawCountLabel(Canvas& canvas);
};
