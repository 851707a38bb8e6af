/*
 * Draws cards by rendering each picture into its own bitmap when it is first wanted at the current
 * size, then copying that bitmap to the table. prepare sets the size and marks the bitmaps stale,
 * so it has to run before painting; until then slot returns null and no picture appears. paintCard
 * goes through paintFace or paintAt to slot, which reuses, stretches or renders a bitmap. Faces
 * are built from records whose elements are placed in percent of the card, so one record serves
 * different sizes. During a live resize, slot stretches earlier exact pictures, and endLiveResize
 * marks the stretched ones stale.
 */
#include "cards/card_renderer.h"

#include <QImage>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "cards/card.h"
#include "engine/card_table.h"
#include "games/game_def.h"
#include "platform/color.h"
#include "platform/glyph_outlines.h"
#include "platform/pictures.h"

namespace {

constexpr std::array<const char*, 13> BackNames{
    "CowImage",      "LoveImage", "AcroImage",  "LipsImage",   "ZZTopImage", "SeaHorseImage", "FlagImage",
    "Patt1Image",    "Patt2Image", "SwansImage", "LaunchImage", "BeachImage", "Patt3Image",
};

constexpr int GhostSpacing = 32;
constexpr TColor GlyphRed = 0x0000D0;  // the red of the glyph strips
constexpr int GapCardSuit = 17;  // gapCard shows the shuffle picture

// Keeps rank * 4 + suit within 0..51, the slots of the faces.
bool isRealCard(const Card& card) { return card.rank >= 0 && card.rank <= 12 && card.suit >= 0 && card.suit <= 3; }

}  // namespace

CardRenderer::CardRenderer() = default;
CardRenderer::~CardRenderer() = default;

// The limits are inclusive: a width of 54 is class 0, 55 is class 1 and 88 is class 3.
int CardRenderer::sizeClassFor(int width) {
  if (width <= 54) return 0;
  if (width <= 68) return 1;
  if (width <= 87) return 2;
  return 3;
}

const char* CardRenderer::stripName(int sizeClass) {
  static constexpr std::array<const char*, SizeClassCount> names{"Cards8Image", "Cards10Image", "Cards12Image",
                                                                 "Cards14Image"};
  return names[static_cast<std::size_t>(std::clamp(sizeClass, 0, SizeClassCount - 1))];
}

namespace {
const char* backName(int backCode) {
  // Tested before the range check, because 68 lies above LastBackCode and would otherwise fall
  // back to the first design. Code 57 gives index 2.
  if (backCode == CardRenderer::ShuffleBackCode) return "ShuffleImage";
  if (backCode < CardRenderer::FirstBackCode || backCode > CardRenderer::LastBackCode)
    backCode = CardRenderer::FirstBackCode;
  return BackNames[static_cast<std::size_t>(backCode - CardRenderer::FirstBackCode)];
}
}  // namespace

const QImage& CardRenderer::designPicture(int backCode) { return picture(backName(backCode)); }

QImage CardRenderer::largeDesignPicture(int backCode) { return loadPicture(std::string(backName(backCode)) + "Large"); }

// Names are matched by address, not by text, so a caller has to pass the same pointer each time to
// find a picture already decoded. For large cards the reference points into a vector that may move
// when another picture is added, so use it before the next call.
const QImage& CardRenderer::art(const char* name) const {
  if (!large_) return picture(name);
  // Large pictures are decoded when large cards first need them and kept
  // while the cards stay large, so a live resize decodes each one once;
  // small cards drop them again.
  for (const auto& [known, image] : largeArt_)
    if (known == name) return image;
  return largeArt_.emplace_back(name, loadPicture(std::string(name) + "Large")).second;
}

void CardRenderer::prepare(int width, int height, int backCode) {
  // Compares the requested size, not the clamped one, so asking again for 30 x 40 (drawn as 39 x
  // 52) keeps the pictures. A new backCode alone does not get past this line; that change goes
  // through setBack.
  if (prepared_ && width == requestedWidth_ && height == requestedHeight_) return;

  requestedWidth_ = width;
  requestedHeight_ = height;
  sizeClass_ = sizeClassFor(width);
  width_ = std::max(width, MinWidth);
  height_ = std::max(height, MinHeight);
  cardRect_ = {0, 0, width_, height_};
  large_ = width_ > LargestDesignWidth;
  if (!large_) largeArt_.clear();
  // The smaller ratio keeps glyphs in proportion and within the card: 180 x 200 gives min(2.0,
  // 1.67), so glyphs grow by 1.67.
  glyphScale_ = std::min(double(width_) / LargestDesignWidth, double(height_) / LargestDesignHeight);
  // The corners come from the outline every face starts with; the black
  // shape under a face needs them before any face is rendered.
  const FaceElement& outline = faceElement(sizeClass_, OutlineElement);
  cornerX_ = outline.p1 * width_ / 100;
  cornerY_ = outline.p2 * height_ / 100;
  backCode_ = backCode;
  // The bitmaps themselves stay, since slot may draw over them or stretch from them.
  std::fill(std::begin(current_), std::end(current_), false);
  prepared_ = true;
  ++renderCount_;
}

void CardRenderer::release() {
  for (auto& bitmap : bitmaps_) bitmap.reset();
  for (auto& bitmap : exact_) bitmap.reset();
  std::fill(std::begin(current_), std::end(current_), false);
  std::fill(std::begin(standIn_), std::end(standIn_), false);
  // Without this, a prepare for the same size would return early and slot would go on answering.
  prepared_ = false;
}

void CardRenderer::setBack(int backCode) {
  if (!prepared_) return;  // the next prepare renders the back with the table's design
  backCode_ = backCode;
  current_[BackSlot] = false;
  exact_[BackSlot].reset();  // shows the old design
}

bool CardRenderer::endLiveResize() {
  live_ = false;
  bool any = false;
  for (int i = 0; i < SlotCount; ++i) {
    exact_[i].reset();
    // Pictures that were rendered exactly during the resize stay as they are; just the stretched
    // ones are marked stale.
    if (!standIn_[i]) continue;
    standIn_[i] = false;
    current_[i] = false;
    any = true;
  }
  return any;
}

const QImage& CardRenderer::backPicture(int backCode) const { return art(backName(backCode)); }

// The renderer owns the returned bitmap. A later call at another size may replace it and release
// frees it, so callers should not keep the pointer.
Bitmap* CardRenderer::slot(int i) {
  if (i < 0 || i >= SlotCount || !prepared_) return nullptr;
  if (i >= 52 && i < ShuffleSlot) return nullptr;  // no card has these
  if (!current_[i]) {
    // The first new size of a live resize moves the exact picture aside as the source. At later
    // sizes standIn_ is set, so a stretched picture never becomes the source and the loss does not
    // build up from step to step.
    if (live_ && bitmaps_[i] && !standIn_[i] && !exact_[i]) exact_[i] = std::move(bitmaps_[i]);
    // A picture that keeps its size is drawn over in place.
    if (!bitmaps_[i] || bitmaps_[i]->width() != width_ || bitmaps_[i]->height() != height_)
      bitmaps_[i] = std::make_unique<Bitmap>(width_, height_);
    // A picture with no exact source, such as a card first shown in mid-resize, is rendered
    // properly and can be the source for the next size.
    if (live_ && exact_[i]) {
      stretchStandIn(*exact_[i], *bitmaps_[i]);
      standIn_[i] = true;
    } else {
      render(i, *bitmaps_[i]);
      standIn_[i] = false;
    }
    current_[i] = true;
  }
  return bitmaps_[i].get();
}

// Nearest-pixel stretching: a small part of the cost of rendering the card,
// and the picture is shown only until the resize settles.
void CardRenderer::stretchStandIn(const Bitmap& from, Bitmap& to) {
  const QImage& source = from.image();
  QImage& target = to.image();
  const int sw = source.width(), sh = source.height(), tw = target.width(), th = target.height();
  // The steps below divide by the target's size, and an empty source has no row to read.
  if (sw <= 0 || sh <= 0 || tw <= 0 || th <= 0) return;
  // 16.16 steps through the source, sampling each target pixel's centre.
  const std::int64_t stepX = (std::int64_t{sw} << 16) / tw, stepY = (std::int64_t{sh} << 16) / th;
  for (int y = 0; y < th; ++y) {
    // Doubling y and shifting by 17 instead of 16 adds the half pixel without fractions. Going
    // from 90 rows to 60, stepY is 98304 (1.5 rows): y = 0 reads row 0, y = 1 reads row 2 and y =
    // 59 reads row 89.
    const auto sy = static_cast<int>(std::min<std::int64_t>(((2 * y + 1) * stepY) >> 17, sh - 1));
    // Reading and writing rows as QRgb requires both images to hold 32-bit pixels.
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
    for (int x = 0; x < tw; ++x) out[x] = in[std::min<std::int64_t>(((2 * x + 1) * stepX) >> 17, sw - 1)];
  }
}

void CardRenderer::render(int i, Bitmap& bitmap) {
  if (i < 52) {
    // Undoes the rank * 4 + suit of paintCard: slot 46 is rank 11, suit 2, the Queen of hearts.
    renderRecord(bitmap, faceRecord(faceRecordIndex(i / 4, i % 4)));
  } else if (i == ShuffleSlot) {
    renderPicture(bitmap, backPicture(ShuffleBackCode));
  } else if (i == EmptyMarkSlot) {
    renderRecord(bitmap, faceRecord(EmptyMarkRecord));
  } else {
    renderPicture(bitmap, backPicture(backCode_));
  }
}

void CardRenderer::renderPicture(Bitmap& bitmap, const QImage& art) const {
  Canvas& canvas = bitmap.canvas();
  canvas.brushColor = clWhite;
  canvas.fillRect(cardRect_);
  canvas.copyMode = CopyMode::SrcCopy;
  canvas.stretchDraw(cardRect_, art);
}

void CardRenderer::renderRecord(Bitmap& bitmap, const FaceRecord& record) {
  Canvas& canvas = bitmap.canvas();
  canvas.brushColor = clWhite;
  // The bitmap may be a reused one that still shows an earlier rendering. Glyphs are ANDed in, so
  // old dark pixels would show through them without this fill.
  canvas.fillRect(cardRect_);
  // Entries are drawn in record order and later ones cover or darken earlier ones; code 0 ends a
  // record early.
  for (const FaceEntry& entry : record) {
    if (entry.code == 0) break;
    const FaceElement& element = faceElement(sizeClass_, entry.code);
    switch (element.op) {
      case GlyphOp:
        if (large_) drawGlyphOutline(canvas, entry);
        else drawGlyph(canvas, element, entry);
        break;
      case OutlineOp: drawOutline(canvas, element); break;
      case FrameOp: drawFrame(canvas, element); break;
      case GhostOp: drawGhosts(canvas, entry); break;
      case PictureOp: drawPicture(canvas, entry); break;
      default: break;
    }
  }
}

void CardRenderer::drawGlyph(Canvas& canvas, const FaceElement& glyph, const FaceEntry& entry) {
  // The strip depends on the size class alone, so it is loaded again when the class changes and
  // not at each new size.
  if (stripClass_ != sizeClass_) {
    strip_ = std::make_unique<Bitmap>(picture(stripName(sizeClass_)));
    stripClass_ = sizeClass_;
  }
  if (strip_->image().isNull()) return;
  // AND keeps the card where the glyph is white, so glyphs may overlap.
  canvas.copyMode = CopyMode::SrcAnd;
  canvas.copyRect(glyphDestination(glyph, entry.x, entry.y, width_, height_), strip_->canvas(), glyphSource(glyph));
  canvas.copyMode = CopyMode::SrcCopy;
}

// The glyph's cell of the largest strip grown by glyphScale_, centred on the
// entry's position as the strip glyphs are; the turned rows show the
// upright outline turned round.
void CardRenderer::drawGlyphOutline(Canvas& canvas, const FaceEntry& entry) const {
  // Codes count from 1, row by row: rows 0 and 1 are black, 2 and 3 red, and odd rows are turned.
  // Code 3 * GlyphColumns + 1 is thus row 3, column 0, a red glyph upside down.
  const int index = entry.code - 1, row = index / GlyphColumns, column = index % GlyphColumns;
  const bool red = row >= 2, turned = row % 2 == 1;
  const QPainterPath* outline = glyphOutline(red, column);
  if (!outline) return;
  // A turned glyph takes its size from the upright cell one row earlier, matching the upright
  // outline it is drawn from.
  const FaceElement& cell = faceElement(SizeClassCount - 1, entry.code - (turned ? GlyphColumns : 0));
  const double w = cell.p3 * glyphScale_, h = cell.p4 * glyphScale_;
  // Rounding starts the cell on a whole pixel, after half its size is taken off to centre it.
  const double left = std::round(entry.x * width_ / 100 - w / 2), top = std::round(entry.y * height_ / 100 - h / 2);
  QTransform where;
  // QTransform applies the last call to a point first: scale, then turn, then move. The half turn
  // swings the outline to the upper left of the origin, so a turned glyph is moved to the cell's
  // bottom right corner to land in the same cell.
  if (turned) {
    where.translate(left + w, top + h);
    where.rotate(180);
  } else {
    where.translate(left, top);
  }
  where.scale(glyphScale_ / GlyphOutlineScale, glyphScale_ / GlyphOutlineScale);
  canvas.fillPath(*outline, where, red ? GlyphRed : clBlack);
}

void CardRenderer::drawOutline(Canvas& canvas, const FaceElement& element) {
  // Percentages of the card, cut to whole pixels: 12 percent of 71 is 8. prepare works out the
  // same values, so Shape and the face have matching corners.
  cornerX_ = element.p1 * width_ / 100;
  cornerY_ = element.p2 * height_ / 100;
  canvas.penColor = clBlack;
  canvas.roundRectOutline(0, 0, width_, height_, cornerX_, cornerY_);
  // The corners outside the outline become table green; paintFace ORs them
  // onto the table, so they vanish there.
  canvas.brushColor = clGreen;
  // The black outline has to be closed before this, since it is what stops the fill from running
  // into the card's white.
  canvas.floodFill(0, 0, clBlack);
  canvas.floodFill(width_ - 1, 0, clBlack);
  canvas.floodFill(0, height_ - 1, clBlack);
  canvas.floodFill(width_ - 1, height_ - 1, clBlack);
  canvas.brushColor = clWhite;
}

void CardRenderer::drawFrame(Canvas& canvas, const FaceElement& element) const {
  canvas.penColor = clBlack;
  canvas.brushColor = clWhite;
  // The four values are the left, top, right and bottom edges in percent of the card, not a
  // position and a size.
  canvas.rectangle(element.p1 * width_ / 100, element.p2 * height_ / 100, element.p3 * width_ / 100,
                   element.p4 * height_ / 100);
}

void CardRenderer::drawGhosts(Canvas& canvas, const FaceEntry& entry) const {
  const QImage& ghost = picture("GhostImg");
  if (ghost.isNull()) return;
  // The grid has one tile more than fits each way and is centred on the entry. For 71 x 96 with an
  // entry at 50, 50 that is 3 by 4 tiles starting at x = 35 - 32 - 16 = -13 and y = 48 - 48 - 16 =
  // -16, so the outer tiles overhang the card.
  const int cx = width_ / GhostSpacing, cy = height_ / GhostSpacing;
  const int left = entry.x * width_ / 100 - GhostSpacing / 2 * cx - GhostSpacing / 2;
  const int top = entry.y * height_ / 100 - GhostSpacing / 2 * cy - GhostSpacing / 2;
  canvas.copyMode = CopyMode::SrcCopy;
  for (int c = 0; c <= cx; ++c) {
    for (int r = 0; r <= cy; ++r) {
      canvas.stretchDraw(rectXYWH(left + GhostSpacing * c, top + GhostSpacing * r, ghost.width(), ghost.height()),
                         ghost);
    }
  }
}

void CardRenderer::drawPicture(Canvas& canvas, const FaceEntry& entry) const {
  // Here entry.x is the picture's number, not a position in percent.
  const char* name = pictureName(entry.x);
  if (!name) return;
  TRect frame = pictureFrame(entry.x, width_, height_);
  // Inside the frame's black outline.
  frame = {frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
  canvas.copyMode = CopyMode::SrcCopy;
  canvas.stretchDraw(frame, art(name));
}

void CardRenderer::paintAt(Canvas& canvas, int x, int y, int kind) {
  switch (kind) {
    case Back:
      if (const Bitmap* back = slot(BackSlot)) canvas.draw(x, y, *back);
      break;
    case EmptyMark:
      if (const Bitmap* mark = slot(EmptyMarkSlot)) canvas.draw(x, y, *mark);
      break;
    case Clear:
      canvas.brushColor = clGreen;
      canvas.fillRect(rectXYWH(x, y, width_, height_));
      break;
    case Shuffle:
      if (const Bitmap* shuffle = slot(ShuffleSlot)) canvas.draw(x, y, *shuffle);
      break;
    // Uses the corners set by prepare, so the shape can be painted before any face has been
    // rendered.
    case Shape:
      canvas.brushColor = clBlack;
      canvas.penColor = clBlack;
      canvas.roundRect(x, y, x + width_, y + height_, cornerX_, cornerY_);
      break;
    default:
      break;
  }
}

void CardRenderer::paintFace(Canvas& canvas, int x, int y, int slotIndex) {
  // Fetched before the shape is painted, so a missing face does not leave a bare black card
  // behind.
  const Bitmap* face = slot(slotIndex);
  if (!face) return;
  paintAt(canvas, x, y, Shape);
  // black OR face is the face inside the outline; the green corners OR onto
  // the table below.
  canvas.copyMode = CopyMode::SrcPaint;
  canvas.copyRect(rectXYWH(x, y, width_, height_), face->canvas(), cardRect_);
  canvas.copyMode = CopyMode::SrcCopy;
}

TRect CardRenderer::zoomedRect(int x, int y, int sizeIndex) const {
  // Index 10 looks up entry 16; indexes from 19 up run past the table and give an empty rectangle.
  const int zoomIndex = sizeIndex + ZoomStep;
  if (sizeIndex < 0 || zoomIndex >= CardSizeCount) return {};
  const CardSize big = scaledCardSize(zoomIndex);
  if (big.width <= 0 || big.height <= 0) return {};
  // Keeps the enlarged card centred on the normal one: a 66 x 88 card at (100, 100) enlarged to 84
  // x 112 goes to (91, 88).
  return rectXYWH(x - (big.width - width_) / 2, y - (big.height - height_) / 2, big.width, big.height);
}

void CardRenderer::paintCard(const Card* card, Canvas& canvas, int x, int y, int zoom) {
  if (!card || !prepared_) return;
  // The gap card's suit is outside 0..3, so it has to be recognised before isRealCard turns it
  // away.
  const bool gap = card->suit == GapCardSuit;
  if (!gap && !isRealCard(*card)) return;  // emptyCard and anything unknown stay undrawn

  // When there is no enlarged size, control falls through and the card is drawn at its normal
  // size.
  if (zoom == 1 && cardTable) {
    const TRect big = zoomedRect(x, y, cardTable->cardSizeIndex);
    if (big.width() > 0) {
      // Its own glyph sizes and pictures (the large ones for a large card),
      // not the table's card stretched up.
      if (!enlarged_) enlarged_ = std::make_unique<CardRenderer>();
      enlarged_->prepare(big.width(), big.height(), backCode_);
      // prepare ignores the back code when the size is unchanged, so a design chosen since then is
      // passed on here.
      if (enlarged_->backCode_ != backCode_) enlarged_->setBack(backCode_);
      // Zoom 0 makes the second renderer draw at its own size; zoom 1 would enlarge again. Its
      // live flag is not set here, so it renders exactly even during a resize.
      enlarged_->paintCard(card, canvas, big.left, big.top, 0);
      return;
    }
  }
  // Tested before gap, so a gap card lying face down shows the back.
  if (card->faceDown) {
    paintAt(canvas, x, y, Back);
  } else if (gap) {
    paintAt(canvas, x, y, Shuffle);
  } else {
    paintFace(canvas, x, y, card->rank * 4 + card->suit);
  }
}
