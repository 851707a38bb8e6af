#pragma once
#include <QTableWidget>

// A read-only grid of text cells addressed like a spreadsheet, column first:
// row 0 is the fixed header row and, with one fixed column, column 0 the fixed
// column; both stay in place while the other cells scroll. Lines are drawn
// between columns only.
class StringGrid : public QTableWidget {
  Q_OBJECT
 public:
  StringGrid(QWidget* parent, const char* objectName, int colCount, int rowCount, int fixedCols);

  int colCount() const { return colCount_; }
  int rowCount() const { return rowCount_; }
  QString cell(int col, int row) const;
  // Right-aligned cells keep their text as given; only the drawing differs.
  void setCell(int col, int row, const QString& text, Qt::Alignment align = Qt::AlignLeft);
  void setColWidth(int col, int width);
  int colWidth(int col) const;
  void setDefaultColWidth(int width);
  void setDefaultRowHeight(int height);
  // Makes the cell current and scrolls it into view (fixed cells are ignored).
  void setCurrentGridCell(int col, int row);
  int currentGridCol() const { return currentColumn() + fixedCols_; }
  int currentGridRow() const { return currentRow() + 1; }

 private:
  QTableWidgetItem* itemAt(int col, int row) const;
  int colCount_, rowCount_, fixedCols_;
};
