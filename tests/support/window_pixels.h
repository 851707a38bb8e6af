#pragma once
#include <QBackingStore>
#include <QImage>

#include "app/device_pixels.h"
#include "app/main_form.h"
#include "app/table_view.h"

// What the window's backing store holds of the table view, in device pixels:
// every frame and partial repaint so far, not a fresh paint of the view. Null
// where the store is no picture or does not cover the view.
inline QImage tableOnScreen(TSolvaneForm& form) {
  QPaintDevice* store = form.backingStore()->paintDevice();
  if (store->devType() != QInternal::Image) return {};
  QImage shown = static_cast<QImage*>(store)->convertToFormat(QImage::Format_RGB32);
  shown.setDevicePixelRatio(1);
  const TableView* view = form.tableView();
  const double ratio = view->devicePixelRatioF();
  const QPoint at = view->mapTo(&form, QPoint(0, 0));
  const QRect area(device_pixels::toDevice(at.x(), ratio), device_pixels::toDevice(at.y(), ratio),
                   device_pixels::toDevice(view->width(), ratio), device_pixels::toDevice(view->height(), ratio));
  return shown.rect().contains(area) ? shown.copy(area) : QImage();
}
