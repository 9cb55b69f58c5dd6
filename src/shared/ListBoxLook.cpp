/*
 * Answers how the list paints its rows and heading cells and how wide its columns are. Each
 * function works only from its arguments and keeps no state between calls. Header picks its
 * colours by whether the style is flat, the appearance is dark and the list has a border.
 * ColumnWidths first fixes the numbered columns and then splits the remaining width among the
 * rest.
 */
#include "shared/ListBoxLook.h"

#include <QStringList>
#include <algorithm>

namespace ListBoxLook {

std::optional<QColor> RowBackground(int row, bool selected, bool dark) {
  if (selected) return std::nullopt;
  // Row 0 and every even row take the second colour of each pair.
  const bool odd = row % 2 == 1;
  if (dark) return QColor::fromRgb(odd ? 0x171717 : 0x1F1F1F);
  return QColor::fromRgb(odd ? 0xF1F2F2 : 0xFFFFFF);
}

QRect RowFill(const QSize& cellPitch) {
  // A 100×20 pitch gives a 100×19 rectangle at the cell's origin, so the grid line keeps its
  // pixel.
  return QRect(0, 0, cellPitch.width(), cellPitch.height() - 1);
}

HeaderPainting Header(qint64 systemVersion, bool dark, bool hasBorder, bool lastColumn,
                      const QSize& size) {
  const bool flat = systemVersion >= kFlatHeaderVersion;
  const int w = size.width();
  const int h = size.height();
  HeaderPainting paint;
  if (!dark)
    paint.fill = QColor::fromRgb(0xFFFFFF);
  else
    paint.fill = QColor::fromRgb(flat ? 0x171717 : 0x222222);
  // A border pushes the fill down one pixel without shortening it.
  paint.fillRect = QRect(0, hasBorder ? 1 : 0, w, h);

  QColor bottom;
  if (!flat)
    bottom = QColor::fromRgb(dark ? 0x464646 : 0xE6E6E6);
  else if (dark)
    bottom = QColor::fromRgb(0x383838);
  else
    bottom = QColor::fromRgb(hasBorder ? 0xD5D5D5 : 0xDFDFDF);
  paint.bottom = {QPoint(0, h - 1), QPoint(w, h - 1), bottom};
  if (lastColumn) return paint;

  QColor separator;
  if (!flat)
    separator = QColor::fromRgb(dark ? 0x363636 : 0xD5D5D5);
  else if (dark)
    separator = QColor::fromRgb(0x303030);
  else
    separator = QColor(0xC0, 0xC0, 0xC0, 102);  // 40 % opaque
  // With a border the separator sits two pixels in from the right edge, otherwise one. For w = 80,
  // h = 20 and the flat style this gives x = 78, running from y = 5 to y = 15.
  const int x = hasBorder ? w - 2 : w - 1;
  const int inset = flat ? 5 : 4;
  paint.separator = Line{QPoint(x, inset), QPoint(x, h - inset), separator};
  return paint;
}

QList<int> ColumnWidths(const QString& spec, int columnCount, int available,
                        const QList<int>& needed) {
  // A missing or negative need counts as 0, so an empty needed list leaves every width as the spec
  // gives it.
  const auto need = [&needed](int column) {
    return column < needed.size() ? std::max(0, needed.at(column)) : 0;
  };
  const QStringList parts = spec.split(QLatin1Char(','));
  QList<int> widths(columnCount, -1);
  int fixed = 0;
  for (int i = 0; i < columnCount && i < parts.size(); ++i) {
    bool ok = false;
    const int width = parts.at(i).trimmed().toInt(&ok);
    // A part that is not a number, or is negative, leaves the column at -1, so it shares like "*".
    if (!ok || width < 0) continue;
    widths[i] = std::max(width, need(i));
    fixed += widths[i];
  }
  QList<int> sharing;
  for (int i = 0; i < columnCount; ++i) {
    if (widths[i] == -1) sharing.append(i);
  }
  int rest = std::max(0, available - fixed);
  // Columns whose equal share would cut their text take their need and leave
  // the sharing; repeated, since each such column leaves less for the rest.
  for (bool changed = true; changed && !sharing.isEmpty();) {
    changed = false;
    // With rest 300 and needs 0, 150 and 0, the share is 100. The middle column takes 150, leaving
    // 150, and the next pass gives the others 75 each.
    const int share = rest / static_cast<int>(sharing.size());
    for (qsizetype k = 0; k < sharing.size(); ++k) {
      const int column = sharing.at(k);
      if (need(column) <= share) continue;
      widths[column] = need(column);
      rest = std::max(0, rest - need(column));
      sharing.removeAt(k);
      changed = true;
      break;
    }
  }
  if (sharing.isEmpty()) return widths;
  // The remainder goes one pixel each to the first sharing columns: 10 pixels over three columns
  // gives 4, 3 and 3.
  int extra = rest % static_cast<int>(sharing.size());
  for (const int column : sharing) {
    widths[column] = rest / static_cast<int>(sharing.size()) + (extra > 0 ? 1 : 0);
    if (extra > 0) --extra;
  }
  return widths;
}

}  // namespace ListBoxLook
