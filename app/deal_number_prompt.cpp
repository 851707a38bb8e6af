/*
 * Builds the window caption and runs the deal number dialog; parseDealNumber checks the typed
 * text, so the dialog and the command line accept the same numbers.
 */
#include "app/deal_number_prompt.h"

#include <QInputDialog>
#include <QLineEdit>

#include "app/command_line.h"
#include "platform/application.h"

QString tableCaption(const std::string& gameName, std::optional<std::uint32_t> dealNumber) {
  const QString name = QString::fromStdString(gameName);
  if (!dealNumber) return name;
  return QStringLiteral("%1 \u2014 Deal %2").arg(name).arg(*dealNumber);
}

std::optional<std::uint32_t> askDealNumber(QWidget* parent, const std::string& gameName) {
  // Lives outside the loop, so a refused entry is back in the field when the next dialog opens.
  QString text;
  for (;;) {
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("DealNumberDlg"));
    dialog.setWindowTitle(QStringLiteral("Deal Number"));
    dialog.setLabelText(QStringLiteral("Deal number (0-4294967295):"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(text);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    text = dialog.textValue();
    // Deal 0 ends the loop too, as the test is for a value being present.
    if (const auto number = parseDealNumber(text)) return number;
    app::messageBox("Deal numbers go from 0 to 4294967295.", gameName, app::MbIconExclamation);
  }
}
