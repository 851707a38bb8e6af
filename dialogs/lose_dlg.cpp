/*
 * Builds the small loss message, whose only button closes it; the title is left to the code that
 * shows it.
 */
#include "dialogs/lose_dlg.h"

#include <QLabel>
#include <QPushButton>

TLoseDlg* LoseDlg = nullptr;

TLoseDlg::TLoseDlg(QWidget* parent) : FormDialog(parent, "LoseDlg", 161, 109) {
  Label1 = new QLabel(QStringLiteral("You lose."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(60, 32);
  Label1->adjustSize();

  OKBtn = new QPushButton(QStringLiteral("Darn"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setGeometry(47, 64, 75, 25);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

TLoseDlg::~TLoseDlg() {
  // Another dialog may have taken over the global, which must then stay.
  if (LoseDlg == this) LoseDlg = nullptr;
}
