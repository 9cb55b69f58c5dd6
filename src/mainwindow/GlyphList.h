#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

#include "glyphdb/GlyphRow.h"
#include "shared/ListBox.h"

// The document window's glyph list (ListBox1): one row per glyph found, seven
// text cells taken from a glyph row, which the list keeps beside them, the
// two width cells tagged with the order of their class. Sorting orders the width columns
// by those tags and every other column in Finder order.
class GlyphList : public ListBox {
  Q_OBJECT

 public:
  enum Column { CID = 0, Sup, HWidth, VWidth, CMap, SemanticName, GlyphsName };
  static constexpr int kColumnCount = 7;

  explicit GlyphList(QWidget* parent = nullptr);

  // Appends one row built from a glyph row and tags its width cells; neither
  // sorts nor selects.
  void AddRowWithDatabaseRow(const GlyphRow& row);
  // The same for many rows at once, as one insertion.
  void AddRowsWithDatabaseRows(const QList<GlyphRow>& rows);

  // Empties the list and the glyph rows kept with it.
  void RemoveAllRows();

  // The glyph row that a row shows; an empty row outside the list.
  const GlyphRow& RowAt(int row) const;
  // The glyph rows in the list's present order.
  QList<GlyphRow> RowsInOrder() const;
  // Writes name as the semantic name of every row of cid, cell and glyph row.
  void SetSemanticName(const QString& cid, const QString& name);
  // Puts row in place of the glyph row of every list row of its CID, cells
  // and sort tags included.
  void SetRowsOfCID(const GlyphRow& row);

  // Sorts by CID, ascending, in Finder order, with no heading marked.
  void SortListCID();

  // Selects the first row whose CID is cid and focuses the list, also when no
  // row matched; an empty list is left alone.
  void SelectRowListCID(const QString& cid);
  // Selects the first row whose glyph row satisfies test; none when no row
  // does. Neither focuses nor leaves an empty list alone differently.
  void SelectFirstRowWhere(const std::function<bool(const GlyphRow&)>& test);

  // Selects row (-1 for none) and raises SelectionChanged, also when that row
  // was selected already, as the platform's list does when code assigns it.
  void SetSelectedRowIndex(int row);

  // The row comparison the list sorts with.
  int GlyphListRowComparison(int row1, int row2, int column) const;

 signals:
  // The user changed the selection, or code assigned the selected row.
  void SelectionChanged();
  void DoublePressed();
  void ContextMenuRequested();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void GlyphListOpening();
  // Calls change with each list row showing cid and that row's glyph row.
  void ForEachRowOfCID(const QString& cid,
                       const std::function<void(int row, GlyphRow& glyph)>& change);

  bool assigning_ = false;  // SetSelectedRowIndex raises the event itself
  // The glyph rows, in the order they were added; each list row's tag is its
  // index here, so the typed row follows its cells through a sort.
  QList<GlyphRow> rows_;
};

// The order of a width class: "full" 0, "prop" 1, "1/2" 2, "1/3" 3, "1/4" 4,
// letter case ignored; none for any other text.
std::optional<int> WidthClassTag(const QString& widthClass);

// The comparison of two cells: for the width columns by their tags, an
// untagged cell after every tagged one so that the order stays total;
// for every other column the texts in Finder order.
int CompareGlyphListCells(int column, const QString& text1, const QVariant& tag1,
                          const QString& text2, const QVariant& tag2);
