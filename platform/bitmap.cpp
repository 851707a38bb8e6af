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

void Bitmap::reshape(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == image_->width() && height == image_->height()) return;
  const std::size_t needed = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (needed > capacity_) {
    // The first picture is exact; a growing one leaves room to grow on.
    const std::size_t room = capacity_ == 0 ? needed : needed + needed / 2;
    QImage none;
    image_->swap(none);  // lets go of the old pixels before taking new ones
    storage_ = std::make_unique_for_overwrite<unsigned char[]>(room);
    capacity_ = room;
  }
  QImage view(storage_.get(), width, height, width * 4, QImage::Format_RGB32);
  image_->swap(view);
}
