/*
 * Tests GlyphListModel, the Qt table model for the glyph list, and ListSize, a table of font sizes
 * with row heights and column widths. Rows are built from seven text cells. The model parses some
 * of them: it sorts CIDs as numbers and the two width cells by width-class tag. The view tests
 * attach a QTableView so that its selection model and header react to the model's signals.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include "mainwindow/GlyphListModel.h"
#include "mainwindow/ListSize.h"

namespace {

// Seven cells in column order. Only the CID and the two width cells vary, because those are the
// only cells the sort and tag tests read.
GlyphListRow Row(const char* cid, const char* w = "full", const char* h = "full") {
  return GlyphListRow::FromCells({QString::fromLatin1(cid), "0", QString::fromLatin1(w),
                                  QString::fromLatin1(h), "", "", ""});
}

QStringList Column(const GlyphListModel& model, int column) {
  QStringList cells;
  for (int r = 0; r < model.rowCount(); ++r) cells << model.Cell(r, column);
  return cells;
}

// Tags run full 0, prop 1, 1/2 2, 1/3 3, 1/4 4, matched without regard to case. Any other text,
// empty included, has no tag. A row keeps a separate tag for each width cell.
TEST(GlyphListModelTest, WidthClassTags) {
  const struct {
    const char* text;
    std::optional<int> tag;
  } cases[] = {{"full", 0}, {"prop", 1}, {"1/2", 2},         {"1/3", 3},
               {"1/4", 4},  {"FULL", 0}, {"", std::nullopt}, {"half", std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(WidthClassTag(QString::fromLatin1(c.text)), c.tag) << c.text;
  }
  const GlyphListRow r = Row("1", "prop", "x");
  EXPECT_EQ(r.hWidthTag, 1);
  EXPECT_EQ(r.vWidthTag, std::nullopt);
}

TEST(GlyphListModelTest, CIDColumnSortsNumerically) {
  GlyphListModel model;
  model.AppendRows({Row("100"), Row("10"), Row("99"), Row("9")});
  model.sort(GlyphListRow::CID);
  EXPECT_EQ(Column(model, 0), QStringList({"9", "10", "99", "100"}));
}

// Ascending puts tags 0 to 4 first: full (3 and 8), prop, 1/2, 1/3, 1/4. The untagged odd and
// empty cells come last in insertion order. Descending reverses the whole order, so untagged rows
// come first and full comes last.
TEST(GlyphListModelTest, WidthColumnsSortByTagUntaggedLastStable) {
  GlyphListModel model;
  model.AppendRows({Row("1", "1/4"), Row("2", "odd"), Row("3", "full"), Row("4", "1/2"),
                    Row("5", "prop"), Row("6", ""), Row("7", "1/3"), Row("8", "full")});
  model.sort(GlyphListRow::HWidth);
  EXPECT_EQ(Column(model, 0), QStringList({"3", "8", "5", "4", "7", "1", "2", "6"}));
  model.sort(GlyphListRow::HWidth, Qt::DescendingOrder);
  EXPECT_EQ(Column(model, 2),
            QStringList({"odd", "", "1/4", "1/3", "1/2", "prop", "full", "full"}));
}

// Sorting 30, 20, 10 by CID moves the selected row holding 30 from row 0 to row 2. The selection
// follows only if the model updates the view's persistent indexes across the sort.
TEST(GlyphListModelTest, SelectionFollowsItsRowThroughASort) {
  GlyphListModel model;
  model.AppendRows({Row("30"), Row("20"), Row("10")});
  QTableView view;
  view.setModel(&model);
  view.selectionModel()->setCurrentIndex(
      model.index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  model.sort(GlyphListRow::CID);
  EXPECT_EQ(view.selectionModel()->selectedRows().value(0).row(), 2);
}

// Only columns 1 to 3 give an alignment; the rest return an invalid QVariant so the view uses its
// default. Reading a cell from a row past the end gives an empty string.
TEST(GlyphListModelTest, CellsHeadingsAndAlignment) {
  GlyphListModel model;
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Sap"));
  EXPECT_EQ(model.headerData(6, Qt::Horizontal).toString(),
            QStringLiteral("Glyphs Name"));
  model.SetHeading(6, QStringLiteral("Glyphs 3.2"));
  EXPECT_EQ(model.Heading(6), QStringLiteral("Glyphs 3.2"));
  model.AppendRow(Row("1"));
  for (int c = 0; c < 7; ++c) {
    const bool centred = c >= 1 && c <= 3;
    EXPECT_EQ(model.data(model.index(0, c), Qt::TextAlignmentRole).isValid(), centred)
        << c;
  }
  model.SetCell(0, GlyphListRow::SemanticName, QStringLiteral("aa"));
  EXPECT_EQ(model.Cell(0, 5), QStringLiteral("aa"));
  EXPECT_EQ(model.Cell(5, 5), QString());
}

// Sizes from 11 to 20 have entries; 10 and 25 do not. Each entry has a row height and a comma list
// of widths, where * marks a column that shares the leftover width. MenuText formats any size,
// even one outside the table.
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

TEST(ListSizeTest, BiggerAndSmallerStopAtTheEnds) {
  EXPECT_EQ(ListSize::Bigger(11), 12);
  EXPECT_EQ(ListSize::Bigger(19), 20);
  EXPECT_EQ(ListSize::Bigger(20), std::nullopt);
  EXPECT_EQ(ListSize::Smaller(12), 11);
  EXPECT_EQ(ListSize::Smaller(11), std::nullopt);
}

// At 680 pixels, the fixed widths 50+32+42+42+140 = 306 leave the rest to the two starred columns,
// which stretch to equal size within a pixel. show() lets the header lay out and compute the
// stretched sizes.
TEST(ListSizeTest, ColumnWidthsFixedAndStarsShareTheRest) {
  GlyphListModel model;
  QTableView view;
  view.setModel(&model);
  view.resize(680, 300);
  ListSize::ApplyColumnWidths(view.horizontalHeader(),
                              QStringLiteral("50,32,42,42,140,*,*"));
  view.show();
  const QHeaderView* header = view.horizontalHeader();
  EXPECT_EQ(header->sectionSize(0), 50);
  EXPECT_EQ(header->sectionSize(4), 140);
  EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Fixed);
  EXPECT_EQ(header->sectionResizeMode(5), QHeaderView::Stretch);
  EXPECT_NEAR(header->sectionSize(5), header->sectionSize(6), 1);
}

}  // namespace
