#pragma once
#include <cstddef>
#include <memory>

#include "platform/canvas.h"

class QImage;

// An off-screen 32-bit RGB picture with its canvas.
class Bitmap {
 public:
  Bitmap();
  Bitmap(int width, int height);
  explicit Bitmap(const QImage& picture);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int width() const;
  int height() const;
  // Resizes only when the size differs; the old picture is kept top-left.
  void setSize(int width, int height);
  // Resizes only when the size differs, for pictures that are drawn anew
  // afterwards: what they show is left undefined, and the pixel memory is
  // reused while it is large enough (growth leaves room for the next steps
  // of a live resize).
  void reshape(int width, int height);
  Canvas& canvas() { return *canvas_; }
  const Canvas& canvas() const { return *canvas_; }
  const QImage& image() const { return *image_; }
  QImage& image() { return *image_; }

 private:
  // Declared first so the picture viewing it goes before it.
  std::unique_ptr<unsigned char[]> storage_;  // the pixels after the first reshape
  std::size_t capacity_ = 0;                  // bytes in storage_
  std::unique_ptr<QImage> image_;
  std::unique_ptr<Canvas> canvas_;
};
