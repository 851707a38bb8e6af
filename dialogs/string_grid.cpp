/*
 * Translates column-first grid coordinates into a Qt table whose headers stand in for the fixed
 * row and column. Reads and writes both go through itemAt, and setCell creates a body item the
 * first time its cell is written. Sizes follow the same split: the fixed parts take theirs from
 * the header widgets, the other cells from the header sections.
 */
#include "dialogs/string_grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Draws each cell with a line on its right edge: lines between columns, none
// between rows.
class ColumnLinesDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem padded(option);
    // Only the text is moved in from the edges; the line below uses the unpadded rectangle and so
    // stays on the cell's right edge.
    padded.rect.adjust(2, 0, -3, 0);
    QStyledItemDelegate::paint(painter, padded, index);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
  }
};

}  // namespace

// Qt counts body cells only, so the header row and the fixed columns are taken off: 4 columns, 5
// rows and no fixed column make a 4 by 4 table.
StringGrid::StringGrid(QWidget* parent, const char* objectName, int colCount, int rowCount, int fixedCols)
    : QTableWidget(rowCount - 1, colCount - fixedCols, parent),
      colCount_(colCount),
      rowCount_(rowCount),
      fixedCols_(fixedCols) {
  setObjectName(QString::fromUtf8(objectName));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  setShowGrid(false);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setItemDelegate(new ColumnLinesDelegate(this));
  // The grid takes the colour of the dialog it sits on.
  QPalette pal = palette();
  pal.setColor(QPalette::Base, pal.color(QPalette::Window));
  setPalette(pal);

  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(1);
  }
  verticalHeader()->setVisible(fixedCols > 0);
  // Header items are made up front because setCell creates items for body cells alone and would
  // drop the text of a header without one.
  for (int c = 0; c < columnCount(); ++c) setHorizontalHeaderItem(c, new QTableWidgetItem);
  for (int r = 0; r < QTableWidget::rowCount(); ++r) setVerticalHeaderItem(r, new QTableWidgetItem);
  setDefaultColWidth(64);
  setDefaultRowHeight(24);
}

// Null means outside the grid, the corner, or a body cell not written yet. With one fixed column,
// column 2 of row 3 is the table's row 2, column 1.
QTableWidgetItem* StringGrid::itemAt(int col, int row) const {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) return nullptr;
  if (row == 0 && col < fixedCols_) return nullptr;  // the corner holds nothing
  if (row == 0) return horizontalHeaderItem(col - fixedCols_);
  if (col < fixedCols_) return verticalHeaderItem(row - 1);
  return item(row - 1, col - fixedCols_);
}

QString StringGrid::cell(int col, int row) const {
  const QTableWidgetItem* it = itemAt(col, row);
  return it ? it->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString& text, Qt::Alignment align) {
  QTableWidgetItem* it = itemAt(col, row);
  // A null item may also mean a bad address or the corner, so the bounds are tested again before
  // an item is created. The table owns it after setItem.
  if (!it && row > 0 && col >= fixedCols_ && col < colCount_ && row < rowCount_) {
    it = new QTableWidgetItem;
    setItem(row - 1, col - fixedCols_, it);
  }
  if (!it) return;
  it->setText(text);
  it->setTextAlignment(align | Qt::AlignVCenter);
}

void StringGrid::setColWidth(int col, int width) {
  // The fixed column is the vertical header itself, so its width is that of the widget and not of
  // a section.
  if (col < fixedCols_) verticalHeader()->setFixedWidth(width);
  else if (col < colCount_) horizontalHeader()->resizeSection(col - fixedCols_, width);
}

int StringGrid::colWidth(int col) const {
  if (col < fixedCols_) return verticalHeader()->width();
  return columnWidth(col - fixedCols_);
}

void StringGrid::setDefaultColWidth(int width) {
  horizontalHeader()->setDefaultSectionSize(width);
  // Columns that already exist are resized too, including those setColWidth has changed.
  for (int c = 0; c < columnCount(); ++c) horizontalHeader()->resizeSection(c, width);
}

void StringGrid::setDefaultRowHeight(int height) {
  verticalHeader()->setDefaultSectionSize(height);
  // Row 0 is the horizontal header and needs its height set separately to match the body rows.
  horizontalHeader()->setFixedHeight(height);
}

void StringGrid::setCurrentGridCell(int col, int row) {
  if (col < fixedCols_ || row < 1) return;
  setCurrentCell(row - 1, col - fixedCols_);
  scrollTo(model()->index(row - 1, col - fixedCols_));
}
