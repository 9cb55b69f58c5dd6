#pragma once

#include <QList>
#include <QString>
#include <QTableView>

#include "mainwindow/GlyphListModel.h"

struct GlyphRow;

// The document window's glyph list (ListBox1): the seven columns of a glyph
// row over a model that takes rows in bulk, the CID sort, the selection of a
// CID's row (the list sizes are the window's SetListSize).
class GlyphList : public QTableView {
  Q_OBJECT

 public:
  explicit GlyphList(QWidget* parent = nullptr);

  GlyphListModel* Model() const { return model_; }

  // Appends one row built from a glyph row; neither sorts nor selects.
  void AddRowWithDatabaseRow(const GlyphRow& row);
  // The same for many rows at once.
  void AddRowsWithDatabaseRows(const QList<GlyphRow>& rows);

  int RowCount() const { return model_->rowCount(); }
  QString Cell(int row, int column) const { return model_->Cell(row, column); }
  void SetCell(int row, int column, const QString& text) {
    model_->SetCell(row, column, text);
  }

  // Empties the list and marks no heading as the sort heading.
  void RemoveAllRows();

  // Sorts by CID, ascending, in Finder order, with no heading marked.
  void SortListCID();

  // Selects the first row whose CID is cid and focuses the list, also when no
  // row matched; an empty list is left alone.
  void SelectRowListCID(const QString& cid);

  // -1 when no row is selected.
  int SelectedRowIndex() const;
  // Selects row (-1 for none) and raises SelectionChanged, also when the row
  // was selected already.
  void SetSelectedRowIndex(int row);

 signals:
  // The selected row changed, or code assigned the selected row.
  void SelectionChanged();
  void DoublePressed();
  void ContextMenuRequested();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void OnUserSelection();

  GlyphListModel* model_;
  bool assigning_ = false;  // SetSelectedRowIndex raises the event itself
};
