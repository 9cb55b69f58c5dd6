#include "mainwindow/GlyphList.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>

#include "glyphdb/GlyphRow.h"

namespace {

GlyphListRow ListRowOf(const GlyphRow& row) {
  return GlyphListRow::FromCells(
      {row.cid, row.sup, row.w, row.h, row.cmap, row.name, row.glyphs});
}

}  // namespace

GlyphList::GlyphList(QWidget* parent)
    : QTableView(parent), model_(new GlyphListModel(this)) {
  setModel(model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);
  setShowGrid(true);
  setWordWrap(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAttribute(Qt::WA_MacShowFocusRect, false);
  setContextMenuPolicy(Qt::CustomContextMenu);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  setSortingEnabled(true);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &GlyphList::OnUserSelection);
  connect(this, &QWidget::customContextMenuRequested, this,
          &GlyphList::ContextMenuRequested);
}

void GlyphList::AddRowWithDatabaseRow(const GlyphRow& row) {
  model_->AppendRow(ListRowOf(row));
}

void GlyphList::AddRowsWithDatabaseRows(const QList<GlyphRow>& rows) {
  QList<GlyphListRow> listRows;
  listRows.reserve(rows.size());
  for (const GlyphRow& row : rows) listRows.append(ListRowOf(row));
  model_->AppendRows(listRows);
}

void GlyphList::RemoveAllRows() {
  model_->Clear();
  horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void GlyphList::SortListCID() {
  horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  model_->sort(GlyphListRow::CID, Qt::AscendingOrder);
}

void GlyphList::SelectRowListCID(const QString& cid) {
  if (model_->rowCount() == 0) return;
  for (int row = 0; row < model_->rowCount(); ++row) {
    if (model_->Cell(row, GlyphListRow::CID).compare(cid, Qt::CaseInsensitive) == 0) {
      SetSelectedRowIndex(row);
      break;
    }
  }
  setFocus(Qt::OtherFocusReason);
}

int GlyphList::SelectedRowIndex() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void GlyphList::SetSelectedRowIndex(int row) {
  assigning_ = true;
  if (row < 0 || row >= model_->rowCount()) {
    selectionModel()->clearSelection();
  } else {
    const QModelIndex index = model_->index(row, 0);
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
  }
  assigning_ = false;
  emit SelectionChanged();
}

void GlyphList::OnUserSelection() {
  if (!assigning_) emit SelectionChanged();
}

void GlyphList::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  emit DoublePressed();
}
