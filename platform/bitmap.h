#pragma once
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
  Canvas& canvas() { return *canvas_; }
  const Canvas& canvas() const { return *canvas_; }
  const QImage& image() const { return *image_; }
  QImage& image() { return *image_; }

 private:
  std::unique_ptr<QImage> image_;
  std::unique_ptr<Canvas> canvas_;
};
