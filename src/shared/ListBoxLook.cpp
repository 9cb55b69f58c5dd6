#include "shared/ListBoxLook.h"

#include <QStringList>
#include <algorithm>

namespace ListBoxLook {

std::optional<QColor> RowBackground(int row, bool selected, bool dark) {
  if (selected) return std::nullopt;
  const bool odd = row % 2 == 1;
  if (dark) return QColor::fromRgb(odd ? 0x171717 : 0x1F1F1F);
  return QColor::fromRgb(odd ? 0xF1F2F2 : 0xFFFFFF);
}

QRect RowFill(const QSize& cellPitch) {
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
  const int x = hasBorder ? w - 2 : w - 1;
  const int inset = flat ? 5 : 4;
  paint.separator = Line{QPoint(x, inset), QPoint(x, h - inset), separator};
  return paint;
}

QList<int> ColumnWidths(const QString& spec, int columnCount, int available) {
  const QStringList parts = spec.split(QLatin1Char(','));
  QList<int> widths(columnCount, -1);
  int fixed = 0;
  for (int i = 0; i < columnCount && i < parts.size(); ++i) {
    bool ok = false;
    const int width = parts.at(i).trimmed().toInt(&ok);
    if (!ok || width < 0) continue;
    widths[i] = width;
    fixed += width;
  }
  const int shared = static_cast<int>(std::count(widths.begin(), widths.end(), -1));
  if (shared == 0) return widths;
  const int rest = std::max(0, available - fixed);
  int extra = rest % shared;
  for (int& width : widths) {
    if (width != -1) continue;
    width = rest / shared + (extra > 0 ? 1 : 0);
    if (extra > 0) --extra;
  }
  return widths;
}

}  // namespace ListBoxLook
