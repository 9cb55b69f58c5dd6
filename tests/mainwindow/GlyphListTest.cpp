/*
 * Tests GlyphList, the widget that shows glyph rows and keeps each displayed row tied to the
 * GlyphRow it was built from. Rows enter through AddRowWithDatabaseRow or AddRowsWithDatabaseRows.
 * Cell text, per-cell width tags and the stored GlyphRow must stay together through writes and
 * sorts. Selection is set by row index or by CID, and SelectionEvents counts the SelectionChanged
 * signals this produces. The ListSize tests check the size table and its stepping.
 */
#include <gtest/gtest.h>

#include "glyphdb/GlyphRow.h"
#include "mainwindow/GlyphList.h"
#include "mainwindow/ListSize.h"

namespace {

// The name is n followed by the CID, so after a sort the name shows which database row a list row
// came from; for example Row("2") is named n2.
GlyphRow Row(const char* cid, const char* w = "full", const char* h = "full") {
  GlyphRow row;
  row.cid = QString::fromLatin1(cid);
  row.sup = QStringLiteral("0");
  row.w = QString::fromLatin1(w);
  row.h = QString::fromLatin1(h);
  row.name = QStringLiteral("n") + row.cid;
  return row;
}

// Counts the selection events of a list.
struct SelectionEvents {
  // Every emission adds one, whether or not the selected index changed.
  explicit SelectionEvents(GlyphList& list) {
    QObject::connect(&list, &GlyphList::SelectionChanged, [this] { ++n; });
  }
  int count() const { return n; }
  int n = 0;
};

QStringList Column(const GlyphList& list, int column) {
  QStringList cells;
  for (int r = 0; r < list.RowCount(); ++r) cells << list.CellTextAt(r, column);
  return cells;
}

TEST(GlyphListTest, WidthClassTags) {
  const struct {
    const char* text;
    std::optional<int> tag;
  } cases[] = {{"full", 0}, {"prop", 1}, {"1/2", 2},         {"1/3", 3},
               {"1/4", 4},  {"FULL", 0}, {"", std::nullopt}, {"half", std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(WidthClassTag(QString::fromLatin1(c.text)), c.tag) << c.text;
  }
  GlyphList list;
  // The horizontal cell prop gets tag 1. The vertical x has no tag and keeps its text as given.
  list.AddRowWithDatabaseRow(Row("1", "prop", "x"));
  EXPECT_EQ(list.CellTagAt(0, GlyphList::HWidth), QVariant(1));
  EXPECT_FALSE(list.CellTagAt(0, GlyphList::VWidth).isValid());
  EXPECT_EQ(list.CellTextAt(0, GlyphList::VWidth), QStringLiteral("x"));
  EXPECT_EQ(list.CellTextAt(0, GlyphList::SemanticName), QStringLiteral("n1"));
}

// Rows of the same width classes start from the same cell tags; a name
// written into one CID's rows changes their cells and glyph rows only, and
// stays through a sort.
TEST(GlyphListTest, RowsKeepTheirOwnTagsAndNamesThroughWritesAndSorts) {
  GlyphList list;
  list.AddRowsWithDatabaseRows({Row("3"), Row("1"), Row("2"), Row("1")});
  // Row 0 holds CID 3. Its tag 4 moves with it to row 3 after the CID sort, while row 1, set from
  // full, keeps tag 0.
  list.SetCellTagAt(0, GlyphList::HWidth, 4);
  EXPECT_EQ(list.CellTagAt(0, GlyphList::HWidth), QVariant(4));
  EXPECT_EQ(list.CellTagAt(1, GlyphList::HWidth), QVariant(0));
  // Both rows with CID 1 are renamed, in their cells and in the GlyphRow returned by RowAt. Rows
  // for CIDs 2 and 3 keep n2 and n3.
  list.SetSemanticName(QStringLiteral("1"), QStringLiteral("renamed"));
  list.SortListCID();
  EXPECT_EQ(Column(list, GlyphList::CID), QStringList({"1", "1", "2", "3"}));
  EXPECT_EQ(Column(list, GlyphList::SemanticName),
            QStringList({"renamed", "renamed", "n2", "n3"}));
  EXPECT_EQ(list.RowAt(1).name, QStringLiteral("renamed"));
  EXPECT_EQ(list.RowAt(2).name, QStringLiteral("n2"));
  EXPECT_EQ(list.CellTagAt(3, GlyphList::HWidth), QVariant(4));
}

TEST(GlyphListTest, FreshListIsEmptyWithItsHeadingsAndCentredColumns) {
  GlyphList list;
  EXPECT_EQ(list.RowCount(), 0);
  // -1 means no column is marked as the sort heading.
  EXPECT_EQ(list.HeadingIndex(), -1);
  EXPECT_EQ(list.HeaderAt(1), QStringLiteral("Sap"));
  EXPECT_EQ(list.HeaderAt(4), QStringLiteral("CMap - UniJIS2004"));
  list.AddRowWithDatabaseRow(Row("1"));
  for (int c = 0; c < GlyphList::kColumnCount; ++c) {
    const QVariant alignment =
        list.Model()->data(list.Model()->index(0, c), Qt::TextAlignmentRole);
    const bool centred = c >= 1 && c <= 3;
    // The alignment must include AlignHCenter, not only be present, in columns 1 to 3.
    EXPECT_EQ(alignment.isValid() && (alignment.toInt() & Qt::AlignHCenter) != 0, centred)
        << c;
  }
}

TEST(GlyphListTest, CIDSortIsNumericWithNoHeadingMarked) {
  GlyphList list;
  list.AddRowsWithDatabaseRows({Row("100"), Row("10"), Row("99"), Row("9")});
  list.SortListCID();
  EXPECT_EQ(Column(list, GlyphList::CID), QStringList({"9", "10", "99", "100"}));
  EXPECT_EQ(list.HeadingIndex(), -1);
}

// SortBy orders tags ascending with untagged rows last in insertion order. Descending reverses
// that, so the untagged odd and empty cells lead.
TEST(GlyphListTest, WidthColumnsSortByTagUntaggedLastAndStable) {
  GlyphList list;
  list.AddRowsWithDatabaseRows({Row("1", "1/4"), Row("2", "odd"), Row("3", "full"),
                                Row("4", "1/2"), Row("5", "prop"), Row("6", ""),
                                Row("7", "1/3"), Row("8", "full")});
  list.SortBy(GlyphList::HWidth, Qt::AscendingOrder);
  EXPECT_EQ(Column(list, GlyphList::CID),
            QStringList({"3", "8", "5", "4", "7", "1", "2", "6"}));
  list.SortBy(GlyphList::HWidth, Qt::DescendingOrder);
  EXPECT_EQ(Column(list, GlyphList::HWidth),
            QStringList({"odd", "", "1/4", "1/3", "1/2", "prop", "full", "full"}));
}

// Assigning the index already selected still emits. Assigning -1 clears the selection and emits as
// well.
TEST(GlyphListTest, AssigningTheSelectedRowAgainRaisesTheEvent) {
  GlyphList list;
  list.AddRowsWithDatabaseRows({Row("1"), Row("2")});
  SelectionEvents spy(list);
  list.SetSelectedRowIndex(1);
  list.SetSelectedRowIndex(1);
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(list.SelectedRowIndex(), 1);
  list.SetSelectedRowIndex(-1);
  EXPECT_EQ(spy.count(), 3);
  EXPECT_EQ(list.SelectedRowIndex(), -1);
}

// With no rows, or with a CID absent from the list, nothing is selected, nothing is emitted and
// the shown list does not take focus. With CID 1 at rows 1 and 2, the first of them, row 1, is
// selected and one event fires.
TEST(GlyphListTest, SelectRowListCID) {
  GlyphList list;
  SelectionEvents spy(list);
  list.show();
  list.SelectRowListCID(QStringLiteral("1"));
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(list.SelectedRowIndex(), -1);
  EXPECT_FALSE(list.hasFocus());

  list.AddRowsWithDatabaseRows({Row("3"), Row("1"), Row("1")});
  list.SelectRowListCID(QStringLiteral("7"));
  EXPECT_EQ(list.SelectedRowIndex(), -1);
  EXPECT_EQ(spy.count(), 0);
  list.SelectRowListCID(QStringLiteral("1"));
  EXPECT_EQ(list.SelectedRowIndex(), 1);
  EXPECT_EQ(spy.count(), 1);
}

// Sizes 11 to 20 have rows; 10 and 25 do not, though MenuText still formats 25.
TEST(ListSizeTest, SizeTable) {
  const struct {
    int size, rowHeight;
    const char* widths;
  } cases[] = {{11, 17, "50,32,42,42,140,*,*"},
               {12, 19, "54,34,47,47,155,*,*"},
               {15, 25, "66,40,56,56,200,*,*"},
               {20, 35, "86,50,71,71,275,*,*"}};
  for (const auto& c : cases) {
    const auto step = ListSize::ForSize(c.size);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->fontSize, c.size);
    EXPECT_EQ(step->rowHeight, c.rowHeight);
    EXPECT_EQ(step->columnWidths, QString::fromLatin1(c.widths));
  }
  EXPECT_FALSE(ListSize::ForSize(10).has_value());
  EXPECT_FALSE(ListSize::ForSize(25).has_value());
  EXPECT_EQ(ListSize::MenuText(25), QStringLiteral("25 pt"));
}

// Stepping moves one point at a time and returns nullopt past 20 or below 11.
TEST(ListSizeTest, BiggerAndSmallerStopAtTheEnds) {
  EXPECT_EQ(ListSize::Bigger(11), 12);
  EXPECT_EQ(ListSize::Bigger(19), 20);
  EXPECT_EQ(ListSize::Bigger(20), std::nullopt);
  EXPECT_EQ(ListSize::Smaller(12), 11);
  EXPECT_EQ(ListSize::Smaller(11), std::nullopt);
}

}  // namespace
