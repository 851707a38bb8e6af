#include "platform/message_box.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QSpacerItem>

namespace {

QMessageBox::Icon iconOf(unsigned flags) {
  switch (flags & 0xF0u) {
    case app::MbIconHand: return QMessageBox::Critical;
    case app::MbIconQuestion: return QMessageBox::Question;
    case app::MbIconExclamation: return QMessageBox::Warning;
    case app::MbIconAsterisk: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}
}  // namespace

int titleBarWidth(const QWidget& window, const QString& caption) {
  // Window managers draw titles about as large as the bold window font and
  // keep room for the window icon and three buttons.
  constexpr int decorations = 140;
  QFont font = window.font();
  font.setBold(true);
  // The title bar shows the caption followed by the program's name.
  const QString name = QGuiApplication::applicationDisplayName();
  const QString title = caption.endsWith(name) ? caption : caption + QStringLiteral(" \u2014 ") + name;
  return QFontMetrics(font).horizontalAdvance(title) + decorations;
}

std::unique_ptr<QMessageBox> makeMessageBox(const app::MessageRequest& request, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(iconOf(request.flags), QString::fromStdString(request.caption),
                                           QString::fromStdString(request.text), QMessageBox::NoButton, parent);
  switch (request.flags & 0xFu) {
    case app::MbOkCancel: box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case app::MbYesNo: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box->setStandardButtons(QMessageBox::Ok); break;
  }
  // The box sizes itself from its layout alone; a spacer across the whole
  // grid makes the layout at least as wide as the title needs.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    const int width = titleBarWidth(*box, box->windowTitle()) - 2 * grid->contentsMargins().left();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  return box;
}

