#include "app/live_resize.h"

#include <QResizeEvent>
#include <QWidget>

#include "cards/card_renderer.h"
#include "engine/card_table.h"

LiveResize::LiveResize(QWidget& window) : QObject(&window) {
  settle_.setSingleShot(true);
  settle_.setInterval(SettleMs);
  connect(&settle_, &QTimer::timeout, this, &LiveResize::settle);
  window.installEventFilter(this);
}

bool LiveResize::eventFilter(QObject* watched, QEvent* event) {
  // Only the desktop's resizes arrive spontaneously; the window's own resize
  // follows this event, so the renderer knows before the table is laid out.
  if (event->type() == QEvent::Resize && event->spontaneous() && watched == parent()) {
    const auto* resize = static_cast<QResizeEvent*>(event);
    if (resize->size() != resize->oldSize()) {
      if (settle_.isActive() && cardTable && cardTable->renderer) cardTable->renderer->beginLiveResize();
      settle_.start();
    }
  }
  return QObject::eventFilter(watched, event);
}

void LiveResize::settle() {
  settle_.stop();
  if (!cardTable || !cardTable->renderer || !cardTable->renderer->liveResize()) return;
  if (cardTable->renderer->endLiveResize()) cardTable->redrawAll();
}
