/*
 * Builds the About box from fixed-position labels and swaps its two joker pictures at each
 * showing. Both jokers share one rectangle and exactly one is unhidden; the constructor sets that
 * up and FormShow flips it.
 */
#include "dialogs/about_box.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/pictures.h"

TAboutBox* AboutBox = nullptr;

namespace {
QLabel* pictureLabel(QWidget* parent, const char* name, const char* art, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setPixmap(QPixmap::fromImage(picture(art)));
  // Stretches the picture to the given rectangle, whatever its own size.
  label->setScaledContents(true);
  label->setGeometry(place);
  return label;
}

QLabel* textLabel(QWidget* parent, const char* name, const char* text, int x, int y, bool bold) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setFont(dialogFont(bold));
  label->move(x, y);
  // Must follow setFont, since the label's size is measured with its current font.
  label->adjustSize();
  return label;
}
}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : FormDialog(parent, "AboutBox", 412, 298) {
  setWindowTitle(QStringLiteral("About Solvane"));
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setGeometry(8, 8, 397, 245);

  ProgramIcon = pictureLabel(Panel1, "ProgramIcon", "SolvaneIcon", {8, 8, 65, 57});
  ProductName = textLabel(Panel1, "ProductName", "Solvane - Version 2.1", 88, 16, true);
  Label1 = textLabel(Panel1, "Label1", "Playing other card games is futile;", 8, 200, false);
  Label2 = textLabel(Panel1, "Label2", "they will be assimilated.", 8, 216, false);
  BJokeImg = pictureLabel(Panel1, "BJokeImg", "JokerBlackImg", {236, 28, 145, 193});
  RJokeImg = pictureLabel(Panel1, "RJokeImg", "JokerRedImg", {236, 28, 145, 193});
  // FormShow runs before the box appears, so the first showing already flips this and displays the
  // red joker.
  RJokeImg->setHidden(true);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(171, 264, 75, 26);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox() {
  // Clears the global only if it still points here, so a newer box is not lost.
  if (AboutBox == this) AboutBox = nullptr;
}

void TAboutBox::FormShow() {
  // isHidden reports the label's own flag. isVisible would be false for both labels here, as the
  // dialog is not on screen yet.
  RJokeImg->setHidden(!RJokeImg->isHidden());
  BJokeImg->setHidden(!BJokeImg->isHidden());
}
