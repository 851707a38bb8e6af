#pragma once
#include <QImage>
#include <memory>
#include <utility>
#include <vector>

#include "cards/face_layout.h"
#include "platform/bitmap.h"
#include "platform/rect.h"

struct Card;

// Renders the 52 faces, the back, the empty-pile mark and the shuffle card
// once per card size and paints them onto a canvas. Each picture is rendered
// the first time it is wanted at the current size, so a deal shows before
// the cards it does not show are drawn, and a resize renders only what the
// table shows.
class CardRenderer {
 public:
  enum PaintKind { Back = 1, EmptyMark = 2, Clear = 3, Shuffle = 4, Shape = 6 };
  static constexpr int ShuffleSlot = 104, EmptyMarkSlot = 105, BackSlot = 106, SlotCount = 107;
  static constexpr int MinWidth = 39, MinHeight = 52;
  // Back codes: 54 + the design's number (1..13); 68 names the shuffle picture.
  static constexpr int FirstBackCode = 55, LastBackCode = 67, ShuffleBackCode = 68;
  // The enlarged view uses the card size this many entries further on.
  static constexpr int ZoomStep = 6;
  // The largest design card (90 x 120). Cards up to this width copy their
  // glyphs from the strips and stretch the design-size pictures; wider ones
  // draw the glyphs as outlines grown with the card and shrink the large
  // pictures, so nothing is stretched up.
  static constexpr int LargestDesignWidth = 90, LargestDesignHeight = 120;

  CardRenderer();
  ~CardRenderer();
  CardRenderer(const CardRenderer&) = delete;
  CardRenderer& operator=(const CardRenderer&) = delete;

  void prepare(int width, int height, int backCode);
  void release();
  void setBack(int backCode);
  void paintAt(Canvas& canvas, int x, int y, int kind);
  void paintFace(Canvas& canvas, int x, int y, int slot);
  // zoom 1 draws the card enlarged (the card table's size entry + ZoomStep),
  // rendered at that size as a card of that size is.
  void paintCard(const Card* card, Canvas& canvas, int x, int y, int zoom);
  // The picture of a back design (backCode 55..67; 68 is the shuffle picture),
  // and its large form for cards wider than the largest design card.
  static const QImage& designPicture(int backCode);
  static QImage largeDesignPicture(int backCode);

  // 0..3 by the requested card width; picks the glyph strip.
  static int sizeClassFor(int width);
  static const char* stripName(int sizeClass);
  // Where the enlarged card at (x, y) goes for the given card size entry;
  // an empty rectangle when that entry has no enlarged size.
  TRect zoomedRect(int x, int y, int sizeIndex) const;

  // While a live resize goes on, a picture wanted at a new size is the one
  // last rendered exactly, stretched once, instead of a fresh rendering;
  // ending it returns whether any such stand-in was made, and the next use
  // of those pictures renders them exactly again.
  void beginLiveResize() { live_ = true; }
  bool endLiveResize();
  bool liveResize() const { return live_; }

  // The rendered picture of a slot (rendered now if it is not yet); null
  // before prepare.
  Bitmap* slot(int i);
  bool prepared() const { return prepared_; }
  int sizeClass() const { return sizeClass_; }
  bool large() const { return large_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int cornerX() const { return cornerX_; }
  int cornerY() const { return cornerY_; }
  int renderCount() const { return renderCount_; }  // card sizes rendered so far

 private:
  void render(int slot, Bitmap& bitmap);
  static void stretchStandIn(const Bitmap& from, Bitmap& to);
  void renderRecord(Bitmap& bitmap, const FaceRecord& record);
  void renderPicture(Bitmap& bitmap, const QImage& picture) const;
  // A back design or the shuffle picture, large for large cards.
  const QImage& backPicture(int backCode) const;
  // A picture of the artwork by name, in its large form for large cards.
  const QImage& art(const char* name) const;
  void drawGlyph(Canvas& canvas, const FaceElement& glyph, const FaceEntry& entry);
  void drawGlyphOutline(Canvas& canvas, const FaceEntry& entry) const;
  void drawOutline(Canvas& canvas, const FaceElement& element);
  void drawFrame(Canvas& canvas, const FaceElement& element) const;
  void drawGhosts(Canvas& canvas, const FaceEntry& entry) const;
  void drawPicture(Canvas& canvas, const FaceEntry& entry) const;

  bool prepared_ = false;
  TRect cardRect_{};
  std::unique_ptr<Bitmap> strip_;  // the glyph strip of the current size class
  std::unique_ptr<CardRenderer> enlarged_;  // the pictures at the enlarged size, made when first wanted
  int sizeClass_ = 1;
  bool large_ = false;
  double glyphScale_ = 1;  // glyph size against the largest strip's, for large cards
  int cornerX_ = 0, cornerY_ = 0;
  int width_ = 0, height_ = 0;
  int requestedWidth_ = 0, requestedHeight_ = 0;  // the size prepare was asked for
  int renderCount_ = 0;
  int backCode_ = FirstBackCode;
  int stripClass_ = -1;  // the size class strip_ holds
  std::unique_ptr<Bitmap> bitmaps_[SlotCount];
  // During a live resize: the exact pictures the stand-ins are stretched from.
  std::unique_ptr<Bitmap> exact_[SlotCount];
  bool standIn_[SlotCount] = {};  // bitmaps_ holds a stretched stand-in
  bool live_ = false;
  // The large pictures decoded so far by name, while the cards are large.
  mutable std::vector<std::pair<const char*, QImage>> largeArt_;
  bool current_[SlotCount] = {};  // the bitmap shows its slot at the current size
};
