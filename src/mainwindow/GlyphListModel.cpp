/*
 * Holds the glyph list's rows as plain texts for a Qt item view and sorts them. Each row keeps its
 * seven cells beside two optional tags ranking the horizontal and vertical width classes;
 * FromCells and SetCell keep those tags in step with the width cells, and sorting compares the
 * width columns by tag alone and every other column in Finder order. Rows enter only by bulk
 * append and leave all at once by Clear, each wrapped in the model's begin and end notifications.
 */
#include "mainwindow/GlyphListModel.h"

#include <algorithm>
#include <numeric>

#include "shared/ArrayEx.h"

namespace {

// Headings in column order; the constructor copies them into headings_, which SetHeading may later
// rewrite.
const char* const kHeadings[GlyphListRow::kColumnCount] = {
    "CID", "Sap", "hW", "vH", "CMap - UniJIS2004", "Semantic Name", "Glyphs Name"};

bool IsCentred(int column) { return column >= 1 && column <= 3; }

// Two tags compare as numbers, e.g. 0 ("full") before 2 ("1/2"); two missing tags are equal, so
// the stable sort keeps their order.
int CompareTags(const std::optional<int>& a, const std::optional<int>& b) {
  if (a && b) return *a < *b ? -1 : (*a > *b ? 1 : 0);
  if (a) return -1;  // an untagged cell sorts after every tagged one
  if (b) return 1;
  return 0;
}

}  // namespace

// The whole text must match a class, so "FULL" gives 0 while " full" with a leading space gives
// none.
std::optional<int> WidthClassTag(const QString& widthClass) {
  static const char* const kClasses[] = {"full", "prop", "1/2", "1/3", "1/4"};
  for (int tag = 0; tag < 5; ++tag) {
    if (widthClass.compare(QLatin1String(kClasses[tag]), Qt::CaseInsensitive) == 0) {
      return tag;
    }
  }
  return std::nullopt;
}

// Missing texts become empty cells, because value answers a default string past the list's end;
// texts past the seventh are ignored.
GlyphListRow GlyphListRow::FromCells(const QStringList& sevenTexts) {
  GlyphListRow row;
  for (int c = 0; c < kColumnCount; ++c) row.cells[c] = sevenTexts.value(c);
  row.hWidthTag = WidthClassTag(row.cells[HWidth]);
  row.vWidthTag = WidthClassTag(row.cells[VWidth]);
  return row;
}

std::optional<int> GlyphListRow::TagOfColumn(int column) const {
  if (column == HWidth) return hWidthTag;
  if (column == VWidth) return vWidthTag;
  return std::nullopt;
}

// The column must lie within 0 to 6, since cells.at throws for any other; sort checks this before
// comparing.
int CompareGlyphListRows(const GlyphListRow& a, const GlyphListRow& b, int column) {
  if (column == GlyphListRow::HWidth || column == GlyphListRow::VWidth) {
    return CompareTags(a.TagOfColumn(column), b.TagOfColumn(column));
  }
  return ArrayEx::FinderCompare(a.cells.at(column), b.cells.at(column));
}

GlyphListModel::GlyphListModel(QObject* parent) : QAbstractTableModel(parent) {
  for (const char* heading : kHeadings) headings_ << QString::fromLatin1(heading);
}

int GlyphListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GlyphListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : GlyphListRow::kColumnCount;
}

// Rows past the end answer an empty variant rather than reading out of range.
QVariant GlyphListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  if (role == Qt::DisplayRole) return rows_.at(index.row()).cells.at(index.column());
  if (role == Qt::TextAlignmentRole && IsCentred(index.column())) {
    return int(Qt::AlignCenter);
  }
  return {};
}

QVariant GlyphListModel::headerData(int section, Qt::Orientation orientation,
                                    int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return headings_.value(section);
  if (role == Qt::TextAlignmentRole && IsCentred(section)) return int(Qt::AlignCenter);
  return {};
}

Qt::ItemFlags GlyphListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// Sorts a permutation of row numbers rather than the rows, so new_row_of can map each old row to
// its new place. With rows A, B, C sorting to C, A, B, order_of is 2, 0, 1 and new_row_of is 1, 2,
// 0, so a selection on old row 0 moves to row 1. Descending tests c > 0 instead of reversing, so
// equal rows keep their order either way.
void GlyphListModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= GlyphListRow::kColumnCount) return;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<int> order_of(rows_.size());
  std::iota(order_of.begin(), order_of.end(), 0);
  std::stable_sort(order_of.begin(), order_of.end(), [&](int a, int b) {
    const int c = CompareGlyphListRows(rows_.at(a), rows_.at(b), column);
    return order == Qt::AscendingOrder ? c < 0 : c > 0;
  });
  QList<GlyphListRow> sorted;
  sorted.reserve(rows_.size());
  std::vector<int> new_row_of(rows_.size());
  for (int i = 0; i < int(order_of.size()); ++i) {
    sorted.append(rows_.at(order_of[i]));
    new_row_of[order_of[i]] = i;
  }
  rows_ = std::move(sorted);
  // Persistent indexes are moved before layoutChanged, while the view still waits on the old
  // layout; each keeps its column and takes its row's new place.
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& old : before) {
    after.append(index(new_row_of[old.row()], old.column()));
  }
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void GlyphListModel::AppendRow(const GlyphListRow& row) { AppendRows({row}); }

void GlyphListModel::AppendRows(const QList<GlyphListRow>& rows) {
  // An empty list returns early because an insertion whose last row precedes its first is invalid;
  // three rows added to ten announce rows 10 to 12.
  if (rows.isEmpty()) return;
  const int first = static_cast<int>(rows_.size());
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  rows_.append(rows);
  endInsertRows();
}

// A reset drops every persistent index, the selection included; an empty list raises no reset.
void GlyphListModel::Clear() {
  if (rows_.isEmpty()) return;
  beginResetModel();
  rows_.clear();
  endResetModel();
}

QString GlyphListModel::Cell(int row, int column) const {
  if (row < 0 || row >= rows_.size()) return {};
  if (column < 0 || column >= GlyphListRow::kColumnCount) return {};
  return rows_.at(row).cells.at(column);
}

// Writing a width cell re-derives its tag, so a later sort by that column follows the new text;
// positions out of range are ignored and signal nothing.
void GlyphListModel::SetCell(int row, int column, const QString& text) {
  if (row < 0 || row >= rows_.size()) return;
  if (column < 0 || column >= GlyphListRow::kColumnCount) return;
  GlyphListRow& r = rows_[row];
  r.cells[column] = text;
  if (column == GlyphListRow::HWidth) r.hWidthTag = WidthClassTag(text);
  if (column == GlyphListRow::VWidth) r.vWidthTag = WidthClassTag(text);
  emit dataChanged(index(row, column), index(row, column));
}

void GlyphListModel::SetHeading(int column, const QString& text) {
  if (column < 0 || column >= GlyphListRow::kColumnCount) return;
  headings_[column] = text;
  emit headerDataChanged(Qt::Horizontal, column, column);
}
