/*
 * Shows glyph rows in a sortable list whose cells are read from rows_ rather than stored as text.
 * Each list row carries a tag that indexes rows_, and the cell source applies CellOf to that row
 * and column. The width columns also carry a numeric tag from WidthClassTag, so sorting them
 * follows the order full, prop, 1/2, 1/3, 1/4, with unknown classes last. Edits by CID update both
 * rows_ and the shown cells. SelectionChanged fires for user changes and once per programmatic
 * selection.
 */
#include "mainwindow/GlyphList.h"

#include <QMouseEvent>
#include <algorithm>

#include "glyphdb/GlyphRow.h"

namespace {

// The text of a column of the list in a glyph row.
QString CellOf(const GlyphRow& row, int column) {
  switch (column) {
    case GlyphList::CID:
      return row.cid;
    case GlyphList::Sup:
      return row.sup;
    case GlyphList::HWidth:
      return row.w;
    case GlyphList::VWidth:
      return row.h;
    case GlyphList::CMap:
      return row.cmap;
    case GlyphList::SemanticName:
      return row.name;
    case GlyphList::GlyphsName:
      return row.glyphs;
  }
  return QString();
}

// WidthClassTag for a column's cells, which mostly repeat the cell above.
class WidthTagLookup {
 public:
  // Recomputes only when the class differs from the previous call, so a run of equal cells costs
  // one lookup. looked_ forces the first call to compute even when the class equals the default
  // last_.
  std::optional<int> operator()(const QString& widthClass) {
    if (!looked_ || widthClass != last_) {
      last_ = widthClass;
      tag_ = WidthClassTag(widthClass);
      looked_ = true;
    }
    return tag_;
  }

 private:
  bool looked_ = false;
  QString last_;
  std::optional<int> tag_;
};

bool IsWidthColumn(int column) {
  return column == GlyphList::HWidth || column == GlyphList::VWidth;
}

}  // namespace

std::optional<int> WidthClassTag(const QString& widthClass) {
  // Case is ignored, so "Prop" gets tag 1; any other text gets no tag.
  static const char* const kClasses[] = {"full", "prop", "1/2", "1/3", "1/4"};
  for (int tag = 0; tag < 5; ++tag) {
    if (widthClass.compare(QLatin1String(kClasses[tag]), Qt::CaseInsensitive) == 0) {
      return tag;
    }
  }
  return std::nullopt;
}

int CompareGlyphListCells(int column, const QString& text1, const QVariant& tag1,
                          const QString& text2, const QVariant& tag2) {
  // Other columns compare their text. Width columns compare only their tags and ignore the text.
  if (!IsWidthColumn(column)) return ListBox::FinderCompare(text1, text2);
  if (tag1.isValid() && tag2.isValid()) {
    const int a = tag1.toInt();
    const int b = tag2.toInt();
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  // A tagged cell sorts before an untagged one: "1/4" (tag 4) still precedes an unknown class. Two
  // untagged cells compare equal.
  if (tag1.isValid()) return -1;
  if (tag2.isValid()) return 1;
  return 0;
}

GlyphList::GlyphList(QWidget* parent) : ListBox(parent) {
  SetColumnCount(kColumnCount);
  const char* const headings[kColumnCount] = {
      "CID", "Sap", "hW", "vH", "CMap - UniJIS2004", "Semantic Name", "Glyphs Name"};
  for (int column = 0; column < kColumnCount; ++column) {
    SetHeaderAt(column, QString::fromLatin1(headings[column]));
  }
  SetColumnWidths(QStringLiteral("50,32,42,42,140,*,*"));
  SetHeadingIndex(-1);
  setContextMenuPolicy(Qt::CustomContextMenu);
  // The cells read the glyph rows kept beside them instead of copies.
  SetCellSource([this](const QVariant& tag, int column) {
    // An index outside rows_ yields an empty cell instead of reading past the list.
    const qsizetype index = tag.toLongLong();
    return index >= 0 && index < rows_.size() ? CellOf(rows_.at(index), column)
                                              : QString();
  });
  SetRowComparison([this](int row1, int row2, int column) {
    return GlyphListRowComparison(row1, row2, column);
  });
  connect(this, &ListBox::opening, this, &GlyphList::GlyphListOpening);
  Open();
  connect(this, &ListBox::selectedRowChanged, this, [this] {
    // Base-class changes made during SetSelectedRowIndex are not forwarded here; that method emits
    // once itself.
    if (!assigning_) emit SelectionChanged();
  });
  connect(this, &QWidget::customContextMenuRequested, this,
          &GlyphList::ContextMenuRequested);
}

const GlyphRow& GlyphList::RowAt(int row) const {
  // A shared empty row is returned for an untagged or out-of-range row, so callers always get a
  // valid reference.
  static const GlyphRow kNone;
  const QVariant tag = RowTagAt(row);
  if (!tag.isValid()) return kNone;
  const qsizetype index = tag.toLongLong();
  return index >= 0 && index < rows_.size() ? rows_.at(index) : kNone;
}

QList<GlyphRow> GlyphList::RowsInOrder() const {
  QList<GlyphRow> rows;
  rows.reserve(RowCount());
  // Rows are read through RowAt in display order, so the result follows the current sort, not the
  // order in which rows were added.
  for (int row = 0; row < RowCount(); ++row) rows.append(RowAt(row));
  return rows;
}

void GlyphList::ForEachRowOfCID(
    const QString& cid, const std::function<void(int row, GlyphRow& glyph)>& change) {
  for (int row = 0; row < RowCount(); ++row) {
    const QVariant tag = RowTagAt(row);
    // Every list row showing this CID is changed, so duplicate rows of one CID stay in step.
    if (!tag.isValid() || rows_.at(tag.toLongLong()).cid != cid) continue;
    change(row, rows_[tag.toLongLong()]);
  }
}

void GlyphList::SetSemanticName(const QString& cid, const QString& name) {
  ForEachRowOfCID(cid, [this, &name](int row, GlyphRow& glyph) {
    glyph.name = name;
    SetCellTextAt(row, SemanticName, name);
  });
}

void GlyphList::SetRowsOfCID(const GlyphRow& fresh) {
  ForEachRowOfCID(fresh.cid, [this, &fresh](int row, GlyphRow& glyph) {
    glyph = fresh;
    for (int column = 0; column < kColumnCount; ++column) {
      SetCellTextAt(row, column, CellOf(fresh, column));
    }
    // Width tags are rebuilt from the fresh classes, so sorting by width follows the new values.
    for (const int column : {int(HWidth), int(VWidth)}) {
      const std::optional<int> widthTag =
          WidthClassTag(column == HWidth ? fresh.w : fresh.h);
      SetCellTagAt(row, column, widthTag ? QVariant(*widthTag) : QVariant());
    }
  });
}

void GlyphList::RemoveAllRows() {
  ListBox::RemoveAllRows();
  rows_.clear();
}

void GlyphList::GlyphListOpening() {
  RemoveAllRows();
  for (const int column : {int(Sup), int(HWidth), int(VWidth)}) {
    SetColumnAlignment(column, Qt::AlignCenter);
  }
}

void GlyphList::AddRowWithDatabaseRow(const GlyphRow& row) {
  AddRowsWithDatabaseRows({row});
}

void GlyphList::AddRowsWithDatabaseRows(const QList<GlyphRow>& rows) {
  if (rows.isEmpty()) return;
  const int first = RowCount();
  QList<QVariant> indices;
  QList<QList<QVariant>> cellTags;
  indices.reserve(rows.size());
  cellTags.reserve(rows.size());
  // An empty list shares the caller's rows (rows emptied through the base
  // list leave their glyph rows behind, which this drops); a list with rows
  // grows geometrically, so that rows appended one at a time do not copy the
  // whole list each time.
  const qsizetype base = first == 0 ? 0 : rows_.size();
  // When the list is empty, the new rows replace rows_ and their indices start at 0. Otherwise
  // they continue after the stored rows: with 3 stored and 2 new, the new rows get indices 3 and
  // 4.
  if (first == 0) {
    rows_ = rows;
  } else {
    const qsizetype needed = rows_.size() + rows.size();
    // Capacity at least doubles: adding one row to a full list of 8 reserves 16, not 9.
    if (rows_.capacity() < needed) rows_.reserve(std::max(needed, 2 * rows_.capacity()));
    rows_.append(rows);
  }
  // The cell tags of a row depend only on its two width classes: rows of the
  // same pair share one list, indexed by tag + 1 (0 for an untagged cell).
  constexpr int kPairs = 6;
  // Index 0 means no tag and 1 to 5 mean tags 0 to 4, so 6 by 6 covers every pair; full with prop
  // lands in [1][2].
  QList<QVariant> tagsOfPair[kPairs][kPairs];
  WidthTagLookup hWidth, vWidth;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const GlyphRow& row = rows.at(i);
    indices.append(QVariant(qlonglong(base + i)));
    const auto h = hWidth(row.w);
    const auto v = vWidth(row.h);
    if (!h && !v) {
      cellTags.append(QList<QVariant>());
      continue;
    }
    QList<QVariant>& tags = tagsOfPair[h ? *h + 1 : 0][v ? *v + 1 : 0];
    // The first row of a pair builds the pair's tag list, and later rows of the same pair reuse
    // it.
    if (tags.isEmpty()) {
      tags.resize(kColumnCount);
      if (h) tags[HWidth] = *h;
      if (v) tags[VWidth] = *v;
    }
    cellTags.append(tags);
  }
  AddSourcedRows(indices, cellTags);
}

int GlyphList::GlyphListRowComparison(int row1, int row2, int column) const {
  return CompareGlyphListCells(column, CellTextAt(row1, column), CellTagAt(row1, column),
                               CellTextAt(row2, column), CellTagAt(row2, column));
}

void GlyphList::SortListCID() {
  SetHeadingIndex(-1);
  SortBy(CID, Qt::AscendingOrder);
}

void GlyphList::SelectRowListCID(const QString& cid) {
  if (RowCount() == 0) return;
  for (int row = 0; row < RowCount(); ++row) {
    if (CellTextAt(row, CID).compare(cid, Qt::CaseInsensitive) == 0) {
      SetSelectedRowIndex(row);
      break;
    }
  }
  // Focus moves to the list even when no row's CID matches.
  setFocus(Qt::OtherFocusReason);
}

void GlyphList::SelectFirstRowWhere(const std::function<bool(const GlyphRow&)>& test) {
  for (int row = 0; row < RowCount(); ++row) {
    if (test(RowAt(row))) {
      SetSelectedRowIndex(row);
      return;
    }
  }
}

// assigning_ stops the base signal from being forwarded, so exactly one SelectionChanged goes out.
// It goes out even when the row was already selected.
void GlyphList::SetSelectedRowIndex(int row) {
  assigning_ = true;
  ListBox::SetSelectedRowIndex(row);
  assigning_ = false;
  emit SelectionChanged();
}

void GlyphList::mouseDoubleClickEvent(QMouseEvent* event) {
  ListBox::mouseDoubleClickEvent(event);
  emit DoublePressed();
}
