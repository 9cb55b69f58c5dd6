/*
 * Drives a ListBox, a table view of text cells with optional per-cell tags, through its public
 * calls and real input events. It checks sorting through a caller-supplied row comparison,
 * single-row selection, the context menu and keyboard behaviour, column widths that never cut a
 * text, and the painted zebra and heading colours. Each test gets a fresh fixture list with three
 * headed columns; tests that need the seven-column layout call SetColumnCount again. The Column
 * helper reads cells in the current row order, which is how sorting results are observed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "shared/ListBox.h"

namespace {

// Lets a braced list of rows be passed where AddRows expects a QList<QStringList>.
QList<QStringList> Rows(std::initializer_list<QStringList> rows) { return rows; }

class ListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list_.SetColumnCount(3);
    list_.SetHeaderAt(0, "CID");
    list_.SetHeaderAt(1, "hW");
    list_.SetHeaderAt(2, "Name");
  }
  // Rows are read by their current index, so the result reflects the latest sort.
  QStringList Column(int column) const {
    QStringList texts;
    for (int row = 0; row < list_.RowCount(); ++row)
      texts << list_.CellTextAt(row, column);
    return texts;
  }
  ListBox list_;
};

// Open emits opening only the first time, and SystemVer already holds the noted version when the
// handler runs; the second Open emits nothing.
TEST_F(ListBoxTest, OpeningNotesTheSystemVersionOnceBeforeTheHolderHears) {
  qint64 seen = -1;
  int count = 0;
  QObject::connect(&list_, &ListBox::opening, [&] {
    seen = list_.SystemVer();
    ++count;
  });
  list_.Open();
  list_.Open();
  EXPECT_EQ(count, 1);
  EXPECT_GE(seen, 110000) << "this system always takes the current heading style";
}

// FinderCompare yields -1, 0 or 1 and compares runs of digits by value, so "2" < "10" and "100" >
// "99". Letters compare without case: "CID10" and "cid9" match up to the digits, then 10 > 9 gives
// 1.
TEST_F(ListBoxTest, FinderCompareOrdersDigitRunsByValue) {
  struct Case {
    const char* a;
    const char* b;
    int result;
  } cases[] = {
      {"abc", "abc", 0}, {"2", "10", -1}, {"CID10", "cid9", 1}, {"100", "99", 1}};
  for (const auto& c : cases)
    EXPECT_EQ(ListBox::FinderCompare(c.a, c.b), c.result) << c.a << " " << c.b;
}

// A short row is padded with empty cells, and cells beyond the column count are dropped (the
// fourth cell "dropped"). A row index past the end also reads as empty.
TEST_F(ListBoxTest, RowsCellsAndTagsInBulk) {
  list_.AddRows(Rows({{"10", "full", "a"}, {"9"}, {"100", "1/2", "c", "dropped"}}));
  ASSERT_EQ(list_.RowCount(), 3);
  EXPECT_EQ(Column(0), (QStringList{"10", "9", "100"}));
  EXPECT_EQ(list_.CellTextAt(1, 2), "") << "missing cells are empty";
  EXPECT_EQ(list_.CellTextAt(5, 0), "");
  list_.SetCellTagAt(0, 1, 0);
  EXPECT_EQ(list_.CellTagAt(0, 1), QVariant(0));
  // A tag of 0 is a real, valid value; an untagged cell gives an invalid QVariant.
  EXPECT_FALSE(list_.CellTagAt(1, 1).isValid());
  list_.SetCellTextAt(2, 2, "renamed");
  EXPECT_EQ(list_.CellTextAt(2, 2), "renamed");
  list_.RemoveAllRows();
  EXPECT_EQ(list_.RowCount(), 0);
}

// "x" has no tag, so toInt() gives 0 and it ties with "full". After the column-0 sort the rows
// read full(9), 1/2(10), x(99), prop(100); by tag that becomes full 0, x 0, prop 1, 1/2 2, with
// "full" kept ahead of its equal "x".
TEST_F(ListBoxTest, SortingAsksTheRowComparisonAndKeepsTheSelectedRow) {
  list_.AddRows(Rows({{"10", "1/2"}, {"9", "full"}, {"100", "prop"}, {"99", "x"}}));
  const QMap<QString, int> tags{{"full", 0}, {"prop", 1}, {"1/2", 2}};
  for (int row = 0; row < list_.RowCount(); ++row)
    if (tags.contains(list_.CellTextAt(row, 1)))
      list_.SetCellTagAt(row, 1, tags.value(list_.CellTextAt(row, 1)));
  list_.SetRowComparison([this](int a, int b, int column) {
    if (column == 1) {
      const int ta = list_.CellTagAt(a, 1).toInt(), tb = list_.CellTagAt(b, 1).toInt();
      return ta < tb ? -1 : (ta > tb ? 1 : 0);
    }
    return ListBox::FinderCompare(list_.CellTextAt(a, column),
                                  list_.CellTextAt(b, column));
  });
  // The selection follows its row through the sort, so "100" moves from index 2 to 3.
  list_.SetSelectedRowIndex(2);  // "100"
  // SortBy leaves the heading mark alone, so it stays at -1 until a heading is clicked.
  list_.SetHeadingIndex(-1);
  list_.SortBy(0, Qt::AscendingOrder);
  EXPECT_EQ(Column(0), (QStringList{"9", "10", "99", "100"}));
  EXPECT_EQ(list_.SelectedRowIndex(), 3);
  EXPECT_EQ(list_.HeadingIndex(), -1);
  list_.SortBy(1, Qt::AscendingOrder);
  EXPECT_EQ(Column(1), (QStringList{"full", "x", "prop", "1/2"}));

  // A click on a heading sorts by it and marks it.
  list_.horizontalHeader()->sectionClicked(0);
  EXPECT_EQ(Column(0), (QStringList{"9", "10", "99", "100"}));
  EXPECT_EQ(list_.HeadingIndex(), 0);
  // A second click on the same heading reverses the order.
  list_.horizontalHeader()->sectionClicked(0);
  EXPECT_EQ(Column(0), (QStringList{"100", "99", "10", "9"}));
}

// Clicks on a heading as the user makes them, on the header itself: the
// header flips its own indicator before it reports the click. The first click
// on a heading sorts ascending, every further click on it reverses.
TEST_F(ListBoxTest, RealClicksOnAHeadingReverseTheOrder) {
  list_.AddRows(Rows({{"10", "b"}, {"9", "c"}, {"100", "a"}}));
  list_.SetRowComparison([this](int a, int b, int column) {
    return ListBox::FinderCompare(list_.CellTextAt(a, column),
                                  list_.CellTextAt(b, column));
  });
  list_.resize(300, 200);
  list_.show();
  // Because no heading is marked, the first real click on column 0 counts as a first click and
  // sorts ascending, even though the rows are already in that order.
  list_.SetHeadingIndex(-1);  // as a CID search leaves the list
  list_.SortBy(0, Qt::AscendingOrder);
  QHeaderView* header = list_.horizontalHeader();
  // Clicks at the middle of the section, in the header viewport's coordinates, so the header
  // handles the press and release itself.
  const auto click = [&](int column) {
    const QPoint at(
        header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  };
  // Each click on column 0 flips up and down. Moving to column 1 starts ascending by name ("a",
  // "b", "c" gives CIDs 100, 10, 9), its second click reverses, and returning to column 0 starts
  // ascending again.
  const QStringList up{"9", "10", "100"}, down{"100", "10", "9"};
  const struct {
    int column;
    QStringList cids;
  } clicks[] = {{0, up},
                {0, down},
                {0, up},
                {1, {"100", "10", "9"}},  // "a", "b", "c"
                {1, {"9", "10", "100"}},  // "c", "b", "a"
                {0, up}};
  int step = 0;
  for (const auto& c : clicks) {
    click(c.column);
    EXPECT_EQ(Column(0).join(" "), c.cids.join(" ")) << "click " << step;
    EXPECT_EQ(list_.HeadingIndex(), c.column) << "click " << step;
    ++step;
  }
}

// The signal carries the new index, or -1 when nothing is selected, and fires only on a real
// change.
TEST_F(ListBoxTest, SelectionIsOneRowOrNone) {
  list_.AddRows(Rows({{"1"}, {"2"}}));
  QList<int> changes;
  QObject::connect(&list_, &ListBox::selectedRowChanged,
                   [&](int row) { changes.append(row); });
  EXPECT_EQ(list_.SelectedRowIndex(), -1);
  list_.SetSelectedRowIndex(1);
  EXPECT_EQ(list_.SelectedRowIndex(), 1);
  list_.SetSelectedRowIndex(-1);
  EXPECT_EQ(list_.SelectedRowIndex(), -1);
  EXPECT_EQ(changes, (QList<int>{1, -1}));
}

// The context menu acts on the selected row: a right click on another row
// leaves the selection where it was, and still asks for the menu.
TEST_F(ListBoxTest, ARightClickLeavesTheSelectionAsItWas) {
  list_.AddRows(Rows({{"1"}, {"2"}, {"3"}}));
  // The custom policy makes the view emit customContextMenuRequested, which counts the menu
  // requests.
  list_.setContextMenuPolicy(Qt::CustomContextMenu);
  list_.resize(300, 200);
  list_.show();
  list_.SetSelectedRowIndex(0);
  int menus = 0;
  QObject::connect(&list_, &QWidget::customContextMenuRequested, [&] { ++menus; });
  const QPoint onRow2 = list_.visualRect(list_.model()->index(2, 0)).center();
  // Events go straight to the viewport at the centre of row 2, with the matching global position.
  auto press = [&](Qt::MouseButton button, QEvent::Type type) {
    QMouseEvent event(type, onRow2, list_.viewport()->mapToGlobal(onRow2), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(list_.viewport(), &event);
  };
  press(Qt::RightButton, QEvent::MouseButtonPress);
  press(Qt::RightButton, QEvent::MouseButtonRelease);
  // Neither a right press, a release nor a double click may move the selection; only the context
  // menu event asks for the menu, once.
  press(Qt::RightButton, QEvent::MouseButtonDblClick);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, onRow2,
                         list_.viewport()->mapToGlobal(onRow2));
  QApplication::sendEvent(list_.viewport(), &menu);
  EXPECT_EQ(list_.SelectedRowIndex(), 0);
  EXPECT_EQ(menus, 1);

  press(Qt::LeftButton, QEvent::MouseButtonPress);  // a left click still selects
  EXPECT_EQ(list_.SelectedRowIndex(), 2);
}

// Home and End walk the rows, not the columns: with or without Ctrl they
// select the first or the last row, and the CID column stays in view even
// when the list was scrolled sideways to a long name.
TEST_F(ListBoxTest, HomeAndEndSelectTheFirstAndLastRowWithTheFirstColumnInView) {
  // Sixty rows with a name far wider than the list give a vertical range for Home and End and a
  // horizontal range to scroll away from.
  list_.SetColumnCount(7);
  list_.resize(682, 348);
  list_.SetColumnWidths("50,32,42,42,140,*,*");
  QList<QStringList> rows;
  const QString longName = QString("Kanji.r30.c21.").repeated(12);
  for (int cid = 0; cid < 60; ++cid)
    rows.append({QString::number(cid), "0", "full", "full", "4E00", longName, "uni4E00"});
  list_.AddRows(rows);
  list_.show();
  QCoreApplication::processEvents();
  ASSERT_GT(list_.horizontalScrollBar()->maximum(), 0) << "the list scrolls sideways";
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int row;
  } cases[] = {{Qt::Key_End, Qt::NoModifier, 59},
               {Qt::Key_Home, Qt::NoModifier, 0},
               {Qt::Key_End, Qt::ControlModifier, 59},
               {Qt::Key_Home, Qt::ControlModifier, 0}};
  for (const auto& c : cases) {
    // Each case starts from a middle row, scrolled fully right. This checks both that the key
    // selects the end row and that it brings column 0 back into view.
    list_.SetSelectedRowIndex(30);
    list_.horizontalScrollBar()->setValue(list_.horizontalScrollBar()->maximum());
    QTest::keyClick(&list_, c.key, c.modifiers);
    EXPECT_EQ(list_.SelectedRowIndex(), c.row) << c.key << " " << c.modifiers;
    const QRect cid = list_.visualRect(list_.model()->index(c.row, 0));
    EXPECT_TRUE(list_.viewport()->rect().contains(cid)) << c.key << " " << c.modifiers;
  }
  list_.RemoveAllRows();
  // End on an empty list leaves the selection at -1.
  QTest::keyClick(&list_, Qt::Key_End);  // an empty list has nothing to select
  EXPECT_EQ(list_.SelectedRowIndex(), -1);
}

// At the largest list size the design's widths leave the name columns too
// narrow for their names: they take what their texts need, and the list
// scrolls sideways.
TEST_F(ListBoxTest, ColumnsHoldTheirWholeTextsAtEveryListSize) {
  list_.SetColumnCount(7);
  // The headings count too: each column must be wider than its heading as well as its first row's
  // text.
  const char* const headings[] = {
      "CID", "Sap", "hW", "vH", "CMap - UniJIS2004", "Semantic Name", "Glyphs Name"};
  for (int column = 0; column < 7; ++column) list_.SetHeaderAt(column, headings[column]);
  list_.resize(682, 348);
  list_.show();
  list_.AddRows(
      Rows({{"1125", "0", "full", "full", "4E9C", "Kanji.r30.c21", "uni4E9C"},
            {"4108", "0", "full", "full", "4E9E", "Kanji.r50.c33", "uni4E9E"}}));
  // The small font uses the small design and the large font the large one. EXPECT_GT requires room
  // beyond the bare text advance.
  for (const int size : {11, 20}) {
    list_.SetFontSize(size);
    list_.SetColumnWidths(size == 11 ? "50,32,42,42,140,*,*" : "86,50,71,71,275,*,*");
    const QFontMetrics metrics(list_.font());
    for (int column = 0; column < 7; ++column) {
      EXPECT_GT(list_.columnWidth(column), metrics.horizontalAdvance(headings[column]))
          << size << " " << column;
      EXPECT_GT(list_.columnWidth(column),
                metrics.horizontalAdvance(list_.CellTextAt(0, column)))
          << size << " " << column;
    }
    if (size == 11) {
      EXPECT_EQ(list_.columnWidth(0), 50) << "the design's width where the texts fit";
    }
  }
}

// A list that once held a very long name (every glyph, say) lays the next,
// short result out for its own texts: all columns in view, no sideways
// scrolling.
TEST_F(ListBoxTest, WidthsFollowTheRowsShownNow) {
  // The total of all column widths shows whether the list scrolls sideways. After the short rows
  // replace the long one, the columns must fill the viewport exactly again rather than keep the
  // old widths.
  list_.SetColumnCount(7);
  list_.resize(682, 348);
  list_.show();
  list_.SetColumnWidths("50,32,42,42,140,*,*");
  const QString longName = QString("Kanji.r30.c21.").repeated(12);
  const auto total = [this] {
    int sum = 0;
    for (int column = 0; column < 7; ++column) sum += list_.columnWidth(column);
    return sum;
  };
  list_.AddRows(Rows({{"1125", "0", "full", "full", "4E9C", longName, "uni4E9C"}}));
  QCoreApplication::processEvents();
  ASSERT_GT(total(), list_.viewport()->width()) << "the long name scrolls sideways";

  list_.RemoveAllRows();
  list_.AddRows(
      Rows({{"1200", "0", "full", "full", "4EDA", "Kanji.r31.c18", "uni4EDA"},
            {"4108", "0", "full", "full", "4E9E", "Kanji.r50.c33", "uni4E9E"}}));
  QCoreApplication::processEvents();
  EXPECT_EQ(total(), list_.viewport()->width());
  EXPECT_FALSE(list_.horizontalScrollBar()->isVisible());
}

// A column that its text widens is wide enough for the text as the cell
// draws it, fractions of a pixel included, in the room the cell leaves
// between its margins and the grid line: no text is cut short with "...".
TEST_F(ListBoxTest, AWidenedColumnHoldsItsTextToTheLastFractionOfAPixel) {
  list_.SetColumnCount(7);
  list_.resize(682, 348);
  list_.show();
  const QStringList texts{
      "Kanji.KanjiSymbol.smallcloseparen1",     "Kanji.KanjiSymbol.smallopenparen1",
      "Proportional.Roman.quotedblleft.italic", "Generic.NotDef.NOTDEF.Generic.NotDef",
      "uni2F00.vert.hwid.rotat.italic",         "2F00, 4E00, 2F00, 4E00, FA10"};
  // The usable room is the column width less one pixel for the grid line and a margin on each
  // side. The margin is the style's focus-frame margin plus one.
  const int margin =
      list_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list_) + 1;
  for (int size = 11; size <= 20; ++size) {
    list_.SetFontSize(size);
    for (const QString& text : texts) {
      // Each text is the only row, so the widths depend on that text alone, at every font size
      // from 11 to 20.
      list_.RemoveAllRows();
      list_.AddRows(Rows({{"1", "0", "full", "full", text, text, text}}));
      QCoreApplication::processEvents();
      const QFontMetricsF metrics(list_.font());
      for (const int column : {4, 5, 6}) {
        // Measured with QFontMetricsF, so fractional advances count and a room short by a fraction
        // of a pixel fails.
        const qreal room = list_.columnWidth(column) - 1 - 2 * margin;
        EXPECT_GE(room, metrics.horizontalAdvance(text))
            << size << " " << column << " " << text.toStdString();
      }
    }
  }
}

// A Japanese font's widest character is a full-width one; the narrow
// columns keep the design's widths under it, and the columns still fill the
// list's width exactly.
TEST_F(ListBoxTest, NarrowColumnsKeepTheirWidthsUnderAJapaneseFont) {
  // Skips where the family is absent, so the test only runs with a real Japanese font.
  const QString family = QStringLiteral("Noto Sans CJK JP");
  if (!QFontDatabase::hasFamily(family)) GTEST_SKIP() << "no Japanese font here";
  list_.SetColumnCount(7);
  list_.setFont(QFont(family));
  list_.SetFontSize(11);
  list_.SetColumnWidths("50,32,42,42,140,*,*");
  list_.resize(682, 348);
  list_.show();
  QCoreApplication::processEvents();
  // These are the design widths of the five numbered columns. The two star columns make up the
  // rest, and the sum must equal the viewport width.
  const QList<int> design{50, 32, 42, 42, 140};
  int total = 0;
  for (int column = 0; column < 7; ++column) {
    if (column < design.size())
      EXPECT_EQ(list_.columnWidth(column), design[column]) << column;
    total += list_.columnWidth(column);
  }
  EXPECT_EQ(total, list_.viewport()->width());
  EXPECT_FALSE(list_.horizontalScrollBar()->isVisible());
}

// The getters return what was set, and ColumnWidths returns the spec string as given. The two
// stars split the rest to within one pixel.
TEST_F(ListBoxTest, SizesAndWidths) {
  list_.SetColumnCount(7);
  list_.resize(682, 348);
  list_.SetFontSize(20);
  list_.SetDefaultRowHeight(35);
  list_.SetColumnWidths("86,50,71,71,275,*,*");
  EXPECT_EQ(list_.FontSize(), 20);
  EXPECT_EQ(list_.DefaultRowHeight(), 35);
  EXPECT_EQ(list_.ColumnWidths(), "86,50,71,71,275,*,*");
  EXPECT_EQ(list_.columnWidth(0), 86);
  EXPECT_LE(std::abs(list_.columnWidth(5) - list_.columnWidth(6)), 1);
  int total = 0;
  for (int column = 0; column < 7; ++column) total += list_.columnWidth(column);
  EXPECT_EQ(total, list_.viewport()->width()) << "the star columns fill the rest";
}

// grab() paints the list without showing it. Pixels are sampled 3 pixels below each row's top and
// 30 to the right of the viewport's left edge. The rows read white, then 0xF1F2F2, which are the
// light values from ListBoxLookTest, while the selected third row is painted in another colour.
TEST_F(ListBoxTest, PaintsZebraRowsInTheWidget) {
  list_.AddRows(Rows({{"1"}, {"2"}, {"3"}}));
  list_.resize(300, 150);
  list_.SetSelectedRowIndex(2);
  const QImage shot = list_.grab().toImage();
  const int x = list_.viewport()->geometry().left() + 30;
  const int top = list_.viewport()->geometry().top();
  const int rowHeight = list_.DefaultRowHeight();
  EXPECT_EQ(shot.pixelColor(x, top + 3).rgb() & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(shot.pixelColor(x, top + rowHeight + 3).rgb() & 0xFFFFFF, 0xF1F2F2u);
  EXPECT_NE(shot.pixelColor(x, top + 2 * rowHeight + 3).rgb() & 0xFFFFFF, 0xFFFFFFu)
      << "the selected row shows the selection colour";
}

TEST_F(ListBoxTest, FollowsADarkPaletteInRowsAndHeading) {
  // Open notes the system version that the heading style is chosen by, so the heading colours
  // below follow it.
  list_.Open();  // the heading style follows the system version noted here
  list_.AddRows(Rows({{"1"}, {"2"}}));
  list_.resize(300, 150);
  QPalette dark = list_.palette();
  dark.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
  dark.setColor(QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6));
  dark.setColor(QPalette::Text, QColor(0xE6, 0xE6, 0xE6));
  list_.setPalette(dark);
  // A window of 0x323232 with light text makes IsDark report true, which switches both the rows
  // and the heading to their dark colours.
  ASSERT_TRUE(list_.IsDark());
  const QImage shot = list_.grab().toImage();
  const QRect view = list_.viewport()->geometry();
  const QRect heading = list_.horizontalHeader()->geometry();
  // Samples 5 pixels inside column 0's right edge, within the first column.
  const int x = view.left() + list_.columnWidth(0) - 5;
  EXPECT_EQ(shot.pixelColor(x, view.top() + 3).rgb() & 0xFFFFFF, 0x1F1F1Fu);
  EXPECT_EQ(
      shot.pixelColor(x, view.top() + list_.DefaultRowHeight() + 3).rgb() & 0xFFFFFF,
      0x171717u);
  EXPECT_EQ(shot.pixelColor(x, heading.top() + 2).rgb() & 0xFFFFFF, 0x171717u);
  EXPECT_EQ(shot.pixelColor(x, heading.bottom()).rgb() & 0xFFFFFF, 0x383838u)
      << "the heading's bottom line";
}

}  // namespace
