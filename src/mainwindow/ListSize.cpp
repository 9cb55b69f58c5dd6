/*
 * Maps each list size from 11 to 20 to a Step, whose row height is computed and whose column
 * widths are read from a table indexed by size minus 11. Bigger and Smaller step one point from
 * the current font size and answer none when the result would pass the range's end.
 */
#include "mainwindow/ListSize.h"

#include <cmath>

namespace ListSize {

std::optional<Step> ForSize(int size) {
  static const char* const kWidths[] = {"50,32,42,42,140,*,*", "54,34,47,47,155,*,*",
                                        "58,36,50,50,170,*,*", "62,38,53,53,185,*,*",
                                        "66,40,56,56,200,*,*", "70,42,59,59,215,*,*",
                                        "74,44,62,62,230,*,*", "78,46,65,65,245,*,*",
                                        "82,48,68,68,260,*,*", "86,50,71,71,275,*,*"};
  // The range is checked before the table is indexed, so the index is always 0 to 9.
  if (size < kSmallest || size > kLargest) return std::nullopt;
  // The row height starts at 17 and grows 2 per point: size 20 gives 17 + 18 = 35.
  return Step{size, 17 + 2 * (size - kSmallest),
              QString::fromLatin1(kWidths[size - kSmallest])};
}

QString MenuText(int size) { return QString::number(size) + QStringLiteral(" pt"); }

std::optional<int> Bigger(double currentFontSize) {
  // Truncation makes a fractional size land on a whole one: 12.5 gives 13, and Smaller on 12.5
  // gives 11.
  const int next = static_cast<int>(std::trunc(currentFontSize + 1));
  if (next > kLargest) return std::nullopt;
  return next;
}

std::optional<int> Smaller(double currentFontSize) {
  const int next = static_cast<int>(std::trunc(currentFontSize - 1));
  if (next < kSmallest) return std::nullopt;
  return next;
}

}  // namespace ListSize
