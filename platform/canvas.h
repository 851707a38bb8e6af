#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "platform/color.h"
#include "platform/rect.h"

class QImage;
class QFont;
class QPainterPath;
class QTransform;
class Bitmap;

// How copyRect combines source and destination pixels.
enum class CopyMode { SrcCopy, SrcAnd, SrcPaint };

// A drawing surface over one image. The drawing state (brush, pen, copy mode,
// font size) persists between calls, as the drawing code expects.
class Canvas {
 public:
  explicit Canvas(QImage* image);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  TColor brushColor = clWhite;
  TColor penColor = clBlack;
  TColor fontColor = clBlack;
  CopyMode copyMode = CopyMode::SrcCopy;
  int fontSize = 12;  // points at 96 dpi
  bool fontBold = true;
  // A muted canvas draws nothing: the picture of a table nobody sees (a
  // search's own) is never worth the drawing.
  bool muted = false;

  int width() const;
  int height() const;

  void fillRect(const TRect& r);                 // brush colour, no outline
  // An opaque fill written straight into the pixels, for paths that must
  // not set up a painter (the drag).
  void solidFill(const TRect& r, TColor colour);
  void rectangle(int l, int t, int r, int b);    // pen outline, brush fill
  void roundRect(int l, int t, int r, int b, int ellipseW, int ellipseH);         // filled with brush
  void roundRectOutline(int l, int t, int r, int b, int ellipseW, int ellipseH);  // pen only
  // Fills with the brush the area around (x, y) bounded by pixels of the given colour.
  void floodFill(int x, int y, TColor border);
  // Copies src's rectangle into dest with copyMode, stretching when sizes differ.
  void copyRect(const TRect& dest, const Canvas& src, const TRect& srcRect);
  void draw(int x, int y, const Bitmap& bmp);  // plain copy of the whole bitmap
  void stretchDraw(const TRect& dest, const QImage& picture);
  void stretchDraw(const TRect& dest, const Bitmap& picture);
  // Gives the rectangle the text covers.
  TRect textOut(int x, int y, std::string_view text);
  // Fills an outline, placed by `where`, with smooth edges.
  void fillPath(const QPainterPath& path, const QTransform& where, TColor colour);

  TColor pixel(int x, int y) const;
  void setPixel(int x, int y, TColor c);

  QImage* image() const { return image_; }
  // Called with every rectangle a drawing operation touched (the window canvas
  // uses it to repaint just that part of the screen).
  std::function<void(const TRect&)> onChange;

 private:
  void changed(const TRect& r) const;
  const QFont& font();
  QImage* image_;
  // The text font, built again only when fontSize or fontBold changed.
  std::unique_ptr<QFont> font_;
  int fontFor_ = 0;
  bool boldFor_ = false;
};
