#pragma once

#include <qnamespace.h>

class QWidget;

// A floating panel: a tool window that stays above the application's document
// windows but below its dialogs. Window managers keep a transient window above
// its owner and a modal dialog above both; a stay-on-top window, by contrast,
// would hide every dialog that opens beneath it. So the panel is transient for
// the document window that opens it, and is raised (not activated) whenever a
// document window becomes the active window, so that it floats above that one
// as well.
namespace FloatingPanel {

// The window flags of a panel: a tool window with a title bar and the buttons
// given (close always), no stay-on-top hint.
Qt::WindowFlags Flags(bool minimizeButton = false);

// Makes panel float above owner (a document window, or null for none) and
// above every document window activated later. Call before the panel is
// first shown.
void Float(QWidget* panel, QWidget* owner);

}  // namespace FloatingPanel
