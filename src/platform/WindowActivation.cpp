/*
 * Picks one window and raises then activates it; nothing happens when no window qualifies.
 */
#include "platform/WindowActivation.h"

#include <QApplication>
#include <QWidget>

namespace WindowActivation {
namespace {

// The active window wins; otherwise the first visible plain window or dialog in Qt's top-level
// list, so tool windows, popups and other types are skipped.
QWidget* WindowToActivate() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows) {
    if (!window->isVisible()) continue;
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Window || type == Qt::Dialog) return window;
  }
  return nullptr;
}

}  // namespace

void BringApplicationToFront() {
  QWidget* window = WindowToActivate();
  if (!window) return;
  window->raise();
  window->activateWindow();
}

}  // namespace WindowActivation
