#pragma once
#include <QRect>

#include "dialogs/form_dialog.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

// "Card Design": picks one of the thirteen card back designs.
class TCardBackDlg : public FormDialog {
  Q_OBJECT
 public:
  explicit TCardBackDlg(QWidget* parent = nullptr);
  ~TCardBackDlg() override;

  void FormCreate();
  void CardBarChange();
  void OKBtnClick();
  // Where the design under the scroll bar is shown.
  QRect previewRect() const { return preview_; }

  QFrame* Bevel1 = nullptr;
  QLabel* Label1 = nullptr;
  QScrollBar* CardBar = nullptr;
  QPushButton* OKBtn = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormPaint();
  QRect preview_{72, 60, 100, 142};
};

extern TCardBackDlg* CardBackDlg;
