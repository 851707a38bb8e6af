#pragma once
#include <QDialog>

class QMainWindow;
class QTableWidget;

// "Keyboard Shortcuts": every key the main window answers, read from its
// menu and its own actions when the dialog opens, so the list cannot go
// stale as commands gain keys.
class TKeysDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TKeysDlg(QMainWindow& window);

  QTableWidget* KeyTable = nullptr;
};
