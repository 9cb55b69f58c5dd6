/*
 * Holds the list's rows as Row records and serves them to Qt views as a flat table whose width is
 * the number of headings. A row's text comes from its own cells or, for a sourced row, from the
 * cell source, which is asked with the row tag on every read. Appends go through AppendRows inside
 * one insert notification. Sorting computes a permutation and moves the rows. It then remaps the
 * persistent indexes so the view's selection and current cell follow their rows.
 */
#include "shared/ListBoxModel.h"

#include <algorithm>
#include <numeric>

ListBoxModel::ListBoxModel(QObject* parent) : QAbstractTableModel(parent) {}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
  // A valid parent means a child of an item, and this table has none.
  return parent.isValid() ? 0 : int(rows_.size());
}

int ListBoxModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(headers_.size());
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
  // Valid checks against the current row and heading counts, so an index left over from before a
  // change reads as empty.
  if (!index.isValid() || !Valid(index.row(), index.column())) return {};
  if (role == Qt::DisplayRole) return TextOf(rows_.at(index.row()), index.column());
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(alignments_.at(index.column()) | Qt::AlignVCenter);
  return {};
}

QVariant ListBoxModel::headerData(int section, Qt::Orientation orientation,
                                  int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= headers_.size())
    return {};
  if (role == Qt::DisplayRole) return headers_.at(section);
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(alignments_.at(section) | Qt::AlignVCenter);
  return {};
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // No edit flag: texts change only through SetCellTextAt.
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void ListBoxModel::SetColumnCount(int count) {
  count = std::max(0, count);
  // A reset, because changing the width affects every index.
  beginResetModel();
  headers_.resize(count);
  alignments_.resize(count, Qt::AlignLeft);
  for (Row& row : rows_) {
    // Sourced rows keep empty cells. Tag lists are resized only if a cell was already tagged, so
    // untagged rows stay empty.
    if (!row.sourced) row.cells.resize(count);
    if (!row.tags.isEmpty()) row.tags.resize(count);
  }
  endResetModel();
}

void ListBoxModel::SetHeaderAt(int column, const QString& text) {
  if (column < 0 || column >= headers_.size()) return;
  headers_[column] = text;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

QString ListBoxModel::HeaderAt(int column) const { return headers_.value(column); }

void ListBoxModel::SetColumnAlignment(int column, Qt::Alignment alignment) {
  if (column < 0 || column >= alignments_.size()) return;
  alignments_[column] = alignment;
  emit headerDataChanged(Qt::Horizontal, column, column);
  // With no rows there is no valid range to report.
  if (!rows_.isEmpty())
    emit dataChanged(index(0, column), index(int(rows_.size()) - 1, column),
                     {Qt::TextAlignmentRole});
}

void ListBoxModel::AddRow(const QStringList& cells) { AddRows({cells}); }

void ListBoxModel::AddRows(const QList<QStringList>& rows) { AddRows(rows, {}); }

void ListBoxModel::AddRows(const QList<QStringList>& rows, const QList<QVariant>& rowTags,
                           const QList<QList<QVariant>>& cellTags) {
  AppendRows(rows.size(), &rows, rowTags, cellTags);
}

void ListBoxModel::AddSourcedRows(const QList<QVariant>& rowTags,
                                  const QList<QList<QVariant>>& cellTags) {
  AppendRows(rowTags.size(), nullptr, rowTags, cellTags);
}

void ListBoxModel::AppendRows(qsizetype count, const QList<QStringList>* cells,
                              const QList<QVariant>& rowTags,
                              const QList<QList<QVariant>>& cellTags) {
  // This returns before beginInsertRows, which with zero rows would get a last row before its
  // first.
  if (count == 0) return;
  const int first = int(rows_.size());
  beginInsertRows({}, first, first + int(count) - 1);
  // Grow geometrically: reserving exactly the new size on every call would
  // copy the whole list for each row appended one at a time.
  const qsizetype needed = first + count;
  if (rows_.capacity() < needed) rows_.reserve(std::max(needed, 2 * rows_.capacity()));
  const qsizetype width = headers_.size();
  for (qsizetype i = 0; i < count; ++i) {
    // A null cells pointer marks every new row as sourced. Missing cell tags and row tags default
    // to empty.
    Row row{cells ? cells->at(i) : QStringList(), cells == nullptr,
            i < cellTags.size() ? cellTags.at(i) : QList<QVariant>(),
            i < rowTags.size() ? rowTags.at(i) : QVariant()};
    // Resizing detaches: lists of the right width keep sharing the caller's.
    if (!row.sourced && row.cells.size() != width) row.cells.resize(width);
    if (!row.tags.isEmpty() && row.tags.size() != width) row.tags.resize(width);
    rows_.append(std::move(row));
  }
  endInsertRows();
}

void ListBoxModel::RemoveAllRows() {
  // Returning early avoids beginRemoveRows with a last row of -1.
  if (rows_.isEmpty()) return;
  beginRemoveRows({}, 0, int(rows_.size()) - 1);
  rows_.clear();
  endRemoveRows();
}

bool ListBoxModel::Valid(int row, int column) const {
  return row >= 0 && row < rows_.size() && column >= 0 && column < headers_.size();
}

QString ListBoxModel::TextOf(const Row& row, int column) const {
  if (!row.sourced) return row.cells.at(column);
  // With no source set, sourced rows read as empty.
  return source_ ? source_(row.rowTag, column) : QString();
}

QString ListBoxModel::CellTextAt(int row, int column) const {
  return Valid(row, column) ? TextOf(rows_.at(row), column) : QString();
}

void ListBoxModel::SetCellTextAt(int row, int column, const QString& text) {
  if (!Valid(row, column)) return;
  Row& r = rows_[row];
  // The row's current texts are copied from the source first, so its other columns keep their
  // values. After this the row no longer asks the source.
  if (r.sourced) {
    QStringList cells;
    cells.reserve(headers_.size());
    for (int c = 0; c < headers_.size(); ++c) cells.append(TextOf(r, c));
    r.cells = std::move(cells);
    r.sourced = false;
  }
  r.cells[column] = text;
  // Tag changes emit nothing, since tags are not shown.
  emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

QVariant ListBoxModel::CellTagAt(int row, int column) const {
  if (!Valid(row, column)) return {};
  return rows_.at(row).tags.value(column);
}

void ListBoxModel::SetCellTagAt(int row, int column, const QVariant& tag) {
  if (!Valid(row, column)) return;
  QList<QVariant>& tags = rows_[row].tags;
  // The first tag creates the list at the full column width.
  if (tags.isEmpty()) tags.resize(headers_.size());
  tags[column] = tag;
}

QVariant ListBoxModel::RowTagAt(int row) const {
  if (row < 0 || row >= rows_.size()) return {};
  return rows_.at(row).rowTag;
}

void ListBoxModel::SetCellSource(CellSource source) { source_ = std::move(source); }

void ListBoxModel::SetRowComparison(RowComparison comparison) {
  comparison_ = std::move(comparison);
}

void ListBoxModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= headers_.size() || rows_.size() < 2) return;
  std::vector<int> order_(rows_.size());
  std::iota(order_.begin(), order_.end(), 0);
  // The row comparison, when set, replaces the case-insensitive text order. Ties keep the rows'
  // earlier order because the sort is stable.
  const auto compare = [&](int a, int b) {
    if (comparison_) return comparison_(a, b, column);
    return TextOf(rows_.at(a), column)
        .compare(TextOf(rows_.at(b), column), Qt::CaseInsensitive);
  };
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
    const int result = compare(a, b);
    // Descending tests result > 0 instead of reversing the list, so equal rows keep their order in
    // both directions.
    return order == Qt::AscendingOrder ? result < 0 : result > 0;
  });

  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  QList<Row> sorted;
  sorted.reserve(rows_.size());
  std::vector<int> newRow(rows_.size());
  for (int i = 0; i < int(order_.size()); ++i) {
    sorted.append(std::move(rows_[order_[i]]));
    // newRow maps each old row to its new place: order_ {2,0,1} gives newRow {1,2,0}.
    newRow[order_[i]] = i;
  }
  rows_ = std::move(sorted);
  // Each persistent index is moved to its row's new number, so views keep the same row selected
  // after sorting.
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& i : before) after.append(index(newRow[i.row()], i.column()));
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
