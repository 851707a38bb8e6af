#pragma once
#include <QDialog>

class QFont;

// The font the dialogs use (DejaVu Sans, 11 pixels), plain or bold.
QFont dialogFont(bool bold = false);

// A fixed-size modal dialog with the dialog font, centred on the screen each
// time it is shown. Subclasses fill themselves in FormShow, which runs just
// before the dialog appears.
class FormDialog : public QDialog {
  Q_OBJECT
 public:
  FormDialog(QWidget* parent, const char* objectName, int clientWidth, int clientHeight);

  // Changes the fixed client size (used when the dialog grows to fit its texts).
  void setClientSize(int width, int height);

 protected:
  virtual void FormShow() {}
  void showEvent(QShowEvent* event) override;

 private:
  void centreOnScreen();
};
