/*
 * Gives the dialogs a common font, a fixed size and a centred position.
 */
#include "dialogs/form_dialog.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

QFont dialogFont(bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  font.setBold(bold);
  return font;
}

FormDialog::FormDialog(QWidget* parent, const char* objectName, int clientWidth, int clientHeight)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromUtf8(objectName));
  // Child widgets inherit this font unless they set their own.
  setFont(dialogFont());
  setModal(true);
  setSizeGripEnabled(false);
  setClientSize(clientWidth, clientHeight);
}

void FormDialog::setClientSize(int width, int height) { setFixedSize(width, height); }

void FormDialog::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, such as restoring a minimised window;
  // they neither refill nor move the dialog. FormShow goes first so that a size it changes is the
  // one centred.
  if (!event->spontaneous()) {
    FormShow();
    centreOnScreen();
  }
  QDialog::showEvent(event);
}

void FormDialog::centreOnScreen() {
  QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize outer = frameGeometry().size().expandedTo(size());
  // On a 1920 x 1040 area at 0,0 a 412 x 298 dialog goes to 754,371.
  move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}
