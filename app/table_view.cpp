#include "app/table_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/main_form.h"

namespace {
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
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableView::paintEvent(QPaintEvent* e) {
  QPainter painter(this);
  for (const QRect& r : e->region()) form_->FormPaint(painter, r);
  form_->tablePainted();
}

void TableView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  form_->FormResize();
}

void TableView::mousePressEvent(QMouseEvent* e) {
  MouseButton b;
  if (buttonOf(e, b)) form_->FormMouseDown(b, shiftOf(e), e->position().toPoint().x(), e->position().toPoint().y());
}

void TableView::mouseDoubleClickEvent(QMouseEvent* e) {
  MouseButton b;
  if (buttonOf(e, b))
    form_->FormMouseDown(b, shiftOf(e) | ssDouble, e->position().toPoint().x(), e->position().toPoint().y());
}

void TableView::mouseMoveEvent(QMouseEvent* e) {
  form_->FormMouseMove(shiftOf(e), e->position().toPoint().x(), e->position().toPoint().y());
}

void TableView::mouseReleaseEvent(QMouseEvent* e) {
  MouseButton b;
  if (buttonOf(e, b)) form_->FormMouseUp(b, shiftOf(e), e->position().toPoint().x(), e->position().toPoint().y());
}
