#pragma once

#include <QRect>
#include <QSize>

class QLabel;
class QWidget;

// Controls are placed at the sizes of their design, which assumed the
// original desktop's fonts. Where the font the system uses here is wider or
// taller (Japanese texts, larger list sizes), a control keeps its left and top
// and grows until its text is whole; it never shrinks below its design.
namespace FitText {

// The design frame grown to hold needed: left and top stay, width and height
// become the larger of the two.
QRect Grown(const QRect& design, const QSize& needed);

// The size the control needs to show its whole text at its current font:
// its size hint; for a word-wrapping label, the height its text takes at the
// design width.
QSize Needed(const QWidget* control, int designWidth);

// Which sides may grow: popups, fields and buttons show their texts in a
// width of their own design (a popup's list shows its rows whole) and grow
// only in height.
enum class Grow { WidthAndHeight, HeightOnly };

// Sets the control's geometry to the design frame grown to hold its text.
void Place(QWidget* control, const QRect& design, Grow grow = Grow::WidthAndHeight);

// The same with the control's current geometry as the design frame.
void Fit(QWidget* control, Grow grow = Grow::WidthAndHeight);

// A label made for a number of lines whatever its text: its width stays, its
// height becomes at least that many lines of its font.
void PlaceLines(QLabel* label, const QRect& design, int lines);

}  // namespace FitText
