#pragma once

#include <QList>
#include <QString>
#include <optional>

// The glyph list's sizes: font size, row height and column widths set
// together in ten steps from 11 to 20 points.
namespace ListSize {

inline constexpr int kSmallest = 11;
inline constexpr int kLargest = 20;

struct Step {
  int fontSize = kSmallest;
  int rowHeight = 17;
  QString columnWidths;  // point widths of columns 0 to 4, "*" for 5 and 6
};

// The step of size, or none outside 11 to 20.
std::optional<Step> ForSize(int size);

// The text of the View menu's size item: the size and " pt".
QString MenuText(int size);

// The size Bigger or Smaller would apply from the current font size, or none
// when it would leave 11 to 20.
std::optional<int> Bigger(double currentFontSize);
std::optional<int> Smaller(double currentFontSize);

}  // namespace ListSize
