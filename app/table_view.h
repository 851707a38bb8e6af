#pragma once
#include <QWidget>

class TSolvaneForm;

// The green table below the menu bar: shows the form's front picture and
// hands mouse input to the form's handlers.
class TableView : public QWidget {
  Q_OBJECT
 public:
  explicit TableView(TSolvaneForm* form);

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // The pointer's position in the table's device pixels.
  QPoint devicePosition(const QMouseEvent* e) const;
  TSolvaneForm* form_;
};
