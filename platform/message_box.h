#pragma once
#include <QMessageBox>
#include <memory>

#include "platform/application.h"

class QWidget;

// The box messageBox shows, made wide enough that the window's title, the
// caption followed by the program's name, fits in the title bar however short
// the text is.
std::unique_ptr<QMessageBox> makeMessageBox(const app::MessageRequest& request, QWidget* parent);

// The width the title bar needs for a window titled caption.
int titleBarWidth(const QWidget& window, const QString& caption);
