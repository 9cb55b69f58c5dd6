#pragma once

#include <QString>

class QAction;

// Menu entries made from the user's own text (a window's title after a
// search, a recent search).
namespace MenuEntry {

// The most characters such an entry shows: a pasted text of hundreds would
// make the menu as wide as the screen.
constexpr int kMaxLength = 60;

// Shows text in the entry as typed: cut in its middle to kMaxLength, with the
// whole text as the tooltip when cut (drawn as typed, never as HTML), and an
// "&" shown as itself rather than taken for a shortcut mark.
void ShowUserText(QAction* action, const QString& text);

}  // namespace MenuEntry
