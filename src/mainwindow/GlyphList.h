#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "shared/myListBox.h"

struct GlyphRow;

// The document window's glyph list (ListBox1): one row per glyph found, seven
// text cells taken from a glyph row, the two width cells tagged with the
// order of their class. Sorting orders the width columns by those tags and
// every other column in Finder order.
class GlyphList : public myListBox {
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

  // Sorts by CID, ascending, in Finder order, with no heading marked.
  void SortListCID();

  // Selects the first row whose CID is cid and focuses the list, also when no
  // row matched; an empty list is left alone.
  void SelectRowListCID(const QString& cid);

  // Selects row (-1 for none) and raises SelectionChanged, also when that row
  // was selected already, as the platform's list does when code assigns it.
  void SetSelectedRowIndex(int row);

  // The row comparison the list sorts with.
  int ListBox1_RowComparison(int row1, int row2, int column) const;

 signals:
  // The user changed the selection, or code assigned the selected row.
  void SelectionChanged();
  void DoublePressed();
  void ContextMenuRequested();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void ListBox1_Opening();

  bool assigning_ = false;  // SetSelectedRowIndex raises the event itself
};

// The order of a width class: "full" 0, "prop" 1, "1/2" 2, "1/3" 3, "1/4" 4,
// letter case ignored; none for any other text.
std::optional<int> WidthClassTag(const QString& widthClass);

// The comparison of two cells: for the width columns by their tags, an
// untagged cell after every tagged one so that the order stays total;
// for every other column the texts in Finder order.
int CompareGlyphListCells(int column, const QString& text1, const QVariant& tag1,
                          const QString& text2, const QVariant& tag2);
