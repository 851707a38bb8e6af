#include "platform/bitmap.h"

#include <QImage>
#include <QPainter>

Bitmap::Bitmap() : Bitmap(0, 0) {}

Bitmap::Bitmap(int width, int height)
    : image_(std::make_unique<QImage>(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32)),
      canvas_(std::make_unique<Canvas>(image_.get())) {
  image_->fill(Qt::white);
}

Bitmap::Bitmap(const QImage& picture)
    : image_(std::make_unique<QImage>(picture.convertToFormat(QImage::Format_RGB32))),
      canvas_(std::make_unique<Canvas>(image_.get())) {}

Bitmap::~Bitmap() = default;

int Bitmap::width() const { return image_->width(); }
int Bitmap::height() const { return image_->height(); }

void Bitmap::setSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == image_->width() && height == image_->height()) return;
  QImage resized(width, height, QImage::Format_RGB32);
  resized.fill(Qt::white);
  if (!image_->isNull()) {
    QPainter p(&resized);
    p.drawImage(QPoint(0, 0), *image_);
  }
  // Swap the pixels in place so the canvas keeps pointing at this image.
  image_->swap(resized);
}
