#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

// How the glyph list paints its rows and heading cells, and how it lays out
// its column widths, as plain functions of the row, the selection, the
// appearance and the cell size. The list control only applies the answers.
namespace ListBoxLook {

// Systems from this version integer on get the flatter heading style.
inline constexpr qint64 kFlatHeaderVersion = 110000;

// The background of an unselected row, alternating by row number; nothing
// for a selected row, whose background the view draws as its selection.
std::optional<QColor> RowBackground(int row, bool selected, bool dark);

// The part of a row's cell that its background covers: all but the bottom
// line of one pixel, where the grid line sits. cellPitch is the cell's width
// and the row's height.
QRect RowFill(const QSize& cellPitch);

struct Line {
  QPoint from;
  QPoint to;
  QColor colour;
};

struct HeaderPainting {
  QColor fill;
  QRect fillRect;
  Line bottom;
  std::optional<Line> separator;  // none for the last column
};

// The background of one heading cell of the given size.
HeaderPainting Header(qint64 systemVersion, bool dark, bool hasBorder, bool lastColumn,
                      const QSize& size);

// Column widths from a text such as "50,32,42,42,140,*,*": numbers are pixel
// widths, and the columns given as "*" (or left empty) share what remains of
// available equally, the first ones taking any pixel left over. Columns
// beyond the text share like "*".
//
// needed (one width per column, or empty) is what each column's widest text
// takes at the list's font. A column is never narrower than that: a numbered
// column grows to it, and a shared column that its share would cut takes its
// need first, the others sharing what is left. The widths may then add up to
// more than available; the list scrolls sideways.
QList<int> ColumnWidths(const QString& spec, int columnCount, int available,
                        const QList<int>& needed = {});

}  // namespace ListBoxLook
