/*
 * Passes the table widget's paint, resize, screen and mouse events on to the form, which does the
 * drawing and the play. Mouse events go through devicePosition, buttonOf and shiftOf first, so the
 * form gets device pixels and its own button and shift values.
 */
#include "app/table_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "app/device_pixels.h"
#include "app/main_form.h"

namespace {
// Qt's buttons() holds those still down after the event: a press includes its own button, a
// release no longer does.
unsigned shiftOf(const QMouseEvent* e) {
  unsigned s = 0;
  const auto mods = e->modifiers();
  if (mods & Qt::ShiftModifier) s |= ssShift;
  if (mods & Qt::AltModifier) s |= ssAlt;
  if (mods & Qt::ControlModifier) s |= ssCtrl;
  const auto buttons = e->buttons();
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

// On false, out stays unset, so callers must test the result before using it; other buttons, such
// as the side ones, are dropped that way.
bool buttonOf(const QMouseEvent* e, MouseButton& out) {
  switch (e->button()) {
    case Qt::LeftButton: out = MouseButton::Left; return true;
    case Qt::RightButton: out = MouseButton::Right; return true;
    case Qt::MiddleButton: out = MouseButton::Middle; return true;
    default: return false;
  }
}
}  // namespace

TableView::TableView(TSolvaneForm* form) : QWidget(form), form_(form) {
  setObjectName(QStringLiteral("TableView"));
  setMouseTracking(true);
  // Qt no longer clears the background, so each paint must cover its whole region.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableView::paintEvent(QPaintEvent* e) {
  // Painting for the screen goes to the window's own pixels; those are
  // written straight, without a painter to set up at every frame of a drag.
  QPoint offset;
  // With a shared painter, a target that is no image, or a false from FormPaintInto, the painter
  // below draws instead. The offset is negated to give the table's place in the image: (0, -24)
  // puts its corner at (0, 24).
  QPaintDevice* target = sharedPainter() ? nullptr : redirected(&offset);
  if (target && target->devType() == QInternal::Image &&
      form_->FormPaintInto(*static_cast<QImage*>(target), -offset, e->region())) {
    form_->tablePainted();
    return;
  }
  QPainter painter(this);
  for (const QRect& r : e->region()) form_->FormPaint(painter, r);
  form_->tablePainted();
}

void TableView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  form_->FormResize();
}

bool TableView::event(QEvent* e) {
  // Sent when the window reaches another screen (and with it, maybe, another
  // pixel ratio).
  const bool ratioMayChange = e->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                              || e->type() == QEvent::DevicePixelRatioChange
#endif
      ;
  const bool handled = QWidget::event(e);
  if (ratioMayChange) form_->pixelRatioChanged();
  return handled;
}

QPoint TableView::devicePosition(const QMouseEvent* e) const {
  const double ratio = devicePixelRatioF();
  if (ratio == 1.0) return e->position().toPoint();
  return {device_pixels::pointToDevice(e->position().x(), ratio), device_pixels::pointToDevice(e->position().y(), ratio)};
}

void TableView::mousePressEvent(QMouseEvent* e) {
  MouseButton b;
  const QPoint p = devicePosition(e);
  if (buttonOf(e, b)) form_->FormMouseDown(b, shiftOf(e), p.x(), p.y());
}

void TableView::mouseDoubleClickEvent(QMouseEvent* e) {
  MouseButton b;
  const QPoint p = devicePosition(e);
  // Qt sends this event in place of the second press, so without it the form would miss that
  // press.
  if (buttonOf(e, b)) form_->FormMouseDown(b, shiftOf(e) | ssDouble, p.x(), p.y());
}

void TableView::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = devicePosition(e);
  form_->FormMouseMove(shiftOf(e), p.x(), p.y());
}

void TableView::mouseReleaseEvent(QMouseEvent* e) {
  MouseButton b;
  const QPoint p = devicePosition(e);
  if (buttonOf(e, b)) form_->FormMouseUp(b, shiftOf(e), p.x(), p.y());
}
