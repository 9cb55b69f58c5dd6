#pragma once

class QPalette;
class QWidget;

// Whether the desktop shows the dark appearance. Qt 6.4 has no colour-scheme
// query, so a palette whose window colour is darker than its text colour
// counts as dark. Widgets that paint by appearance repaint on
// QEvent::PaletteChange, which follows a change of the desktop's scheme.
namespace Appearance {

bool IsDark(const QPalette& palette);

// The application's palette.
bool IsDark();

// The palette the widget paints with.
bool IsDark(const QWidget* widget);

}  // namespace Appearance
