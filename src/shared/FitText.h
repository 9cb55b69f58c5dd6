#pragma once

#include <QRect>
#include <QSize>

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

// Sets the control's geometry to the design frame grown to hold its text.
void Place(QWidget* control, const QRect& design);

}  // namespace FitText
