/*
 * Lets the player scroll through card backs and applies the chosen one on OK. The preview is not a
 * child widget but is painted on the dialog itself: moving the scroll bar invalidates preview_,
 * and the resulting paint event draws the design for the bar's value. The table changes only in
 * OKBtnClick, so closing the dialog otherwise leaves the back as it was.
 */
#include "dialogs/card_back_dlg.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "cards/card_renderer.h"
#include "engine/card_table.h"

TCardBackDlg* CardBackDlg = nullptr;

TCardBackDlg::TCardBackDlg(QWidget* parent) : FormDialog(parent, "CardBackDlg", 251, 284) {
  setWindowTitle(QStringLiteral("Card Design"));
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel1->setGeometry(8, 8, 233, 237);

  Label1 = new QLabel(QStringLiteral("Select the card design you prefer:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(dialogFont(true));
  Label1->move(28, 32);
  Label1->adjustSize();

  CardBar = new QScrollBar(Qt::Horizontal, this);
  CardBar->setObjectName(QStringLiteral("CardBar"));
  connect(CardBar, &QScrollBar::valueChanged, this, &TCardBackDlg::CardBarChange);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &TCardBackDlg::OKBtnClick);

  // The bold line is wider in this font than the form allows: the frame and
  // the dialog grow, and the preview, scroll bar and button stay centred.
  const int grow = std::max(0, Label1->geometry().right() + 1 + 20 - (8 + 233));
  // A label 230 wide ends at 258, so grow is 258 + 20 - 241 = 37 and shift is 18. Up to a width of
  // 193 nothing moves.
  const int shift = grow / 2;
  Bevel1->resize(233 + grow, 237);
  setClientSize(251 + grow, 284);
  preview_.translate(shift, 0);
  CardBar->setGeometry(72 + shift, 204, 100, 13);
  OKBtn->setGeometry(87 + shift, 252, 75, 25);

  FormCreate();
}

TCardBackDlg::~TCardBackDlg() {
  if (CardBackDlg == this) CardBackDlg = nullptr;
}

void TCardBackDlg::FormCreate() {
  CardBar->setRange(CardRenderer::FirstBackCode, CardRenderer::LastBackCode);
  CardBar->setSingleStep(1);
  // A click beside the slider also moves by a single design.
  CardBar->setPageStep(1);
}

void TCardBackDlg::CardBarChange() { update(preview_); }

void TCardBackDlg::paintEvent(QPaintEvent* event) {
  FormDialog::paintEvent(event);
  FormPaint();
}

void TCardBackDlg::FormPaint() {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The picture is scaled to fill preview_, hence the smooth transform.
  painter.drawImage(preview_, CardRenderer::designPicture(CardBar->value()));
}

void TCardBackDlg::OKBtnClick() {
  if (cardTable) {
    cardTable->backDesign = CardBar->value();
    // The renderer must have the new back before redrawAll, or the cards would be repainted with
    // the old one.
    if (cardTable->renderer) cardTable->renderer->setBack(cardTable->backDesign);
    cardTable->redrawAll();
  }
  accept();
}
