/*
 * Checks the pure drawing and layout rules of ListBoxLook against tables of cases, with no widget
 * involved: row backgrounds by row parity, selection and appearance; the row fill rectangle;
 * heading colours and line positions by system version, appearance, border and last column; and
 * the split of a width among fixed and shared ("*") columns. Colours are compared with `&
 * 0xFFFFFF`, so only the RGB part counts and alpha is checked separately where it matters.
 */
#include <gtest/gtest.h>

#include "shared/ListBoxLook.h"

namespace {

using ListBoxLook::Header;

// Even rows take one colour and odd rows the other, in both appearances. A selected row gets no
// colour (nullopt), whatever its parity, so the view's own selection fill shows through.
TEST(ListBoxLookTest, RowsAlternateByAppearanceAndSelectedRowsAreLeftToTheView) {
  struct Case {
    int row;
    bool selected;
    bool dark;
    std::optional<QRgb> colour;
  } cases[] = {
      {0, false, false, 0xFFFFFF},    {1, false, false, 0xF1F2F2},
      {2, false, false, 0xFFFFFF},    {0, false, true, 0x1F1F1F},
      {1, false, true, 0x171717},     {2, false, true, 0x1F1F1F},
      {1, true, false, std::nullopt}, {0, true, true, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto colour = ListBoxLook::RowBackground(c.row, c.selected, c.dark);
    ASSERT_EQ(colour.has_value(), c.colour.has_value()) << c.row;
    if (colour) EXPECT_EQ(colour->rgb() & 0xFFFFFF, *c.colour) << c.row << c.dark;
  }
  // The fill stops one pixel short of the cell's height: a 17-pixel cell gets a 16-pixel fill,
  // which leaves the bottom row free.
  EXPECT_EQ(ListBoxLook::RowFill(QSize(120, 17)), QRect(0, 0, 120, 16));
}

// The version splits the style at 110000, since 109999 still gets the older values. From 110000
// on, the border changes only the bottom line in light (0xD5D5D5 with it, 0xDFDFDF without), and
// the light separator is drawn at alpha 102 instead of opaque.
TEST(ListBoxLookTest, HeaderColoursFollowVersionAppearanceAndBorder) {
  struct Case {
    qint64 version;
    bool dark;
    bool border;
    QRgb fill;
    QRgb bottom;
    QRgb separator;
    int separatorAlpha;
  } cases[] = {
      {101507, false, false, 0xFFFFFF, 0xE6E6E6, 0xD5D5D5, 255},
      {109999, true, false, 0x222222, 0x464646, 0x363636, 255},
      {110000, false, true, 0xFFFFFF, 0xD5D5D5, 0xC0C0C0, 102},
      {110000, false, false, 0xFFFFFF, 0xDFDFDF, 0xC0C0C0, 102},
      {120000, true, true, 0x171717, 0x383838, 0x303030, 255},
  };
  for (const auto& c : cases) {
    const auto h = Header(c.version, c.dark, c.border, false, QSize(50, 22));
    EXPECT_EQ(h.fill.rgb() & 0xFFFFFF, c.fill) << c.version << c.dark;
    EXPECT_EQ(h.bottom.colour.rgb() & 0xFFFFFF, c.bottom) << c.version << c.dark;
    ASSERT_TRUE(h.separator) << c.version;
    EXPECT_EQ(h.separator->colour.rgb() & 0xFFFFFF, c.separator) << c.version << c.dark;
    EXPECT_EQ(h.separator->colour.alpha(), c.separatorAlpha) << c.version << c.dark;
  }
}

// With a border the fill starts one pixel lower and the separator moves one pixel left (x 48
// instead of 49 in a 50-wide heading). The newer style's separator is shorter, y 5..17 instead of
// 4..18. The bottom line always runs along y = height - 1 across the full width.
TEST(ListBoxLookTest, HeaderGeometryByStyleBorderAndLastColumn) {
  const QSize size(50, 22);
  struct Case {
    qint64 version;
    bool border;
    QRect fill;
    QPoint top;
    QPoint bottom;
  } cases[] = {
      {101507, false, QRect(0, 0, 50, 22), QPoint(49, 4), QPoint(49, 18)},
      {101507, true, QRect(0, 1, 50, 22), QPoint(48, 4), QPoint(48, 18)},
      {110000, false, QRect(0, 0, 50, 22), QPoint(49, 5), QPoint(49, 17)},
      {110000, true, QRect(0, 1, 50, 22), QPoint(48, 5), QPoint(48, 17)},
  };
  for (const auto& c : cases) {
    const auto h = Header(c.version, false, c.border, false, size);
    EXPECT_EQ(h.fillRect, c.fill) << c.version << c.border;
    EXPECT_EQ(h.bottom.from, QPoint(0, 21));
    EXPECT_EQ(h.bottom.to, QPoint(50, 21));
    EXPECT_EQ(h.separator->from, c.top) << c.version << c.border;
    EXPECT_EQ(h.separator->to, c.bottom) << c.version << c.border;
    const auto last = Header(c.version, true, c.border, true, size);
    EXPECT_FALSE(last.separator) << "the last column has no separator";
    EXPECT_EQ(last.bottom.from, QPoint(0, 21));
  }
}

// The fixed widths in the first spec sum to 306, leaving 680 - 306 = 374, or 187 for each star. At
// 681 the odd pixel goes to the first star (188, 187). When the fixed widths (553) pass the 400
// available, the stars get 0. A single width is used for every column, and an empty spec shares
// the whole width evenly (100 / 2 = 50).
TEST(ListBoxLookTest, ColumnWidthsShareTheRestAmongStars) {
  struct Case {
    const char* spec;
    int columns;
    int available;
    QList<int> widths;
  } cases[] = {
      {"50,32,42,42,140,*,*", 7, 680, {50, 32, 42, 42, 140, 187, 187}},
      {"50,32,42,42,140,*,*", 7, 681, {50, 32, 42, 42, 140, 188, 187}},
      {"86,50,71,71,275,*,*", 7, 400, {86, 50, 71, 71, 275, 0, 0}},
      {"100", 3, 300, {100, 100, 100}},
      {"", 2, 100, {50, 50}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ListBoxLook::ColumnWidths(c.spec, c.columns, c.available), c.widths)
        << c.spec << " " << c.available;
}

// What the texts need at the list's font: a numbered column grows to it, a
// shared column takes it before the others share the rest, and the total may
// pass the width available.
TEST(ListBoxLookTest, ColumnWidthsNeverCutAText) {
  // The second case traces as follows: column 4 needs 200 > 140, so fixed widths sum to 366 and
  // each star gets (680 - 366) / 2 = 157. In the fourth case the stars would get (665 - 553) / 2 =
  // 56, but they need 130 and 120, so they take those and the total is 683, past 665.
  struct Case {
    const char* spec;
    int available;
    QList<int> needed;
    QList<int> widths;
  } cases[] = {
      // Everything fits: the design's widths.
      {"50,32,42,42,140,*,*",
       680,
       {30, 20, 30, 30, 120, 150, 0},
       {50, 32, 42, 42, 140, 187, 187}},
      // A numbered column whose text is wider grows; the shared ones give way.
      {"50,32,42,42,140,*,*",
       680,
       {30, 20, 30, 30, 200, 0, 0},
       {50, 32, 42, 42, 200, 157, 157}},
      // One long name takes its width, the other column the rest.
      {"50,32,42,42,140,*,*",
       680,
       {0, 0, 0, 0, 0, 250, 60},
       {50, 32, 42, 42, 140, 250, 124}},
      // The largest list size: both names whole, wider than the list.
      {"86,50,71,71,275,*,*",
       665,
       {60, 20, 45, 45, 190, 130, 120},
       {86, 50, 71, 71, 275, 130, 120}},
  };
  // The needed list holds one width per column. A 0 means that column asks for nothing beyond its
  // design or shared width.
  for (const auto& c : cases)
    EXPECT_EQ(ListBoxLook::ColumnWidths(c.spec, 7, c.available, c.needed), c.widths)
        << c.spec << " " << c.available;
}

}  // namespace
