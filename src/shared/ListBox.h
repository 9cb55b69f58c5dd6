#pragma once

#include <QTableView>
#include <QtGlobal>
#include <vector>

#include "shared/ListBoxModel.h"

class QHeaderView;

// The glyph list: a single-selection table of text rows with alternating row
// backgrounds and a heading row painted by the desktop's appearance, and a
// Finder-order comparison for sorting. The rows live in a ListBoxModel of its
// own; the holder fills them through the row methods below.
class ListBox : public QTableView {
  Q_OBJECT

 public:
  explicit ListBox(QWidget* parent = nullptr);

  // Notes the system version for the heading painting, then raises
  // opening(). Runs by itself when the list is first shown; a holder that
  // connects opening() in its constructor may call it earlier. Runs once.
  void Open();

  // -1, 0 or 1 as a sorts before, with or after b in Finder order.
  static int FinderCompare(const QString& a, const QString& b);

  ListBoxModel* Model() const { return model_; }

  // Rows and cells, forwarded to the model.
  void SetColumnCount(int count);
  int ColumnCount() const { return model_->columnCount(); }
  int RowCount() const { return model_->rowCount(); }
  void SetHeaderAt(int column, const QString& text) { model_->SetHeaderAt(column, text); }
  QString HeaderAt(int column) const { return model_->HeaderAt(column); }
  void SetColumnAlignment(int column, Qt::Alignment alignment);
  void AddRow(const QStringList& cells) { model_->AddRow(cells); }
  void AddRows(const QList<QStringList>& rows) { model_->AddRows(rows); }
  void AddRows(const QList<QStringList>& rows, const QList<QVariant>& rowTags,
               const QList<QList<QVariant>>& cellTags = {}) {
    model_->AddRows(rows, rowTags, cellTags);
  }
  void AddSourcedRows(const QList<QVariant>& rowTags,
                      const QList<QList<QVariant>>& cellTags = {}) {
    model_->AddSourcedRows(rowTags, cellTags);
  }
  void SetCellSource(ListBoxModel::CellSource source) {
    model_->SetCellSource(std::move(source));
  }
  QVariant RowTagAt(int row) const { return model_->RowTagAt(row); }
  void RemoveAllRows() { model_->RemoveAllRows(); }
  int LastAddedRowIndex() const { return model_->rowCount() - 1; }
  QString CellTextAt(int row, int column) const {
    return model_->CellTextAt(row, column);
  }
  void SetCellTextAt(int row, int column, const QString& text) {
    model_->SetCellTextAt(row, column, text);
  }
  QVariant CellTagAt(int row, int column) const { return model_->CellTagAt(row, column); }
  void SetCellTagAt(int row, int column, const QVariant& tag) {
    model_->SetCellTagAt(row, column, tag);
  }

  // The selected row, -1 for none. Setting -1 clears the selection.
  int SelectedRowIndex() const;
  void SetSelectedRowIndex(int row);

  // Font size in pixels (points), row height and column widths ("50,*,*").
  void SetFontSize(int size);
  int FontSize() const;
  void SetDefaultRowHeight(int height);
  int DefaultRowHeight() const;
  void SetColumnWidths(const QString& widths);
  QString ColumnWidths() const { return columnWidths_; }

  // A border around the list; it moves the heading painting by one pixel.
  void SetHasBorder(bool border);
  bool HasBorder() const { return hasBorder_; }

  // The heading marked as sorted, -1 for none.
  void SetHeadingIndex(int column);
  int HeadingIndex() const;
  // Sorts by the column in the direction, through the row comparison.
  void SortBy(int column, Qt::SortOrder order);
  // Sorting asks this comparison; without one, cell texts compare ignoring case.
  void SetRowComparison(ListBoxModel::RowComparison comparison) {
    model_->SetRowComparison(std::move(comparison));
  }

  // What each column's widest text (its heading or a cell) needs at the
  // list's font, margins included. No column is made narrower than that.
  QList<int> TextWidths() const;

  qint64 SystemVer() const { return systemVer_; }
  bool IsDark() const;

 signals:
  void opening();
  void selectedRowChanged(int row);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  // A right click leaves the selection as it was; the context menu acts on
  // the selected row.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Home and End (with or without Ctrl) go to the first and the last row, in
  // the first column: the list is a list of rows, and the table's own moves
  // across the columns would scroll the CID column out of view.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  void ApplyColumnWidths();
  void NoteLongestTexts(int first, int last);
  void ScheduleColumnWidths();

  ListBoxModel* model_;
  qint64 systemVer_ = 0;
  bool opened_ = false;
  bool hasBorder_ = true;
  QString columnWidths_;
  std::vector<std::vector<QString>> longest_;  // per column, longest first
  bool widthsScheduled_ = false;
  int headingIndex_ = -1;
  Qt::SortOrder headingOrder_ = Qt::AscendingOrder;  // of the last heading click
};
