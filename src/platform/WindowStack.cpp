/*
 * Keeps a most-recent-first list of top-level windows, fed by an application-wide event filter:
 * showing or activating moves a window to the front, while hiding and closing only emit
 * orderChanged. Entries are QPointers, so destroyed windows turn null and Prune drops them before
 * each read or move.
 */
#include "platform/WindowStack.h"

#include <QApplication>
#include <QEvent>

namespace {
const char* const kDocumentProperty = "varentisDocumentWindow";
}

WindowStack& WindowStack::Instance() {
  // Created on the heap and never deleted.
  static WindowStack* stack = new WindowStack;
  return *stack;
}

WindowStack::WindowStack() {
  // Without an application at first use no filter is installed, and windows then move only through
  // BringToFront or ShowInFront.
  if (QCoreApplication::instance() != nullptr) qApp->installEventFilter(this);
}

void WindowStack::Prune() const {
  // order_ is mutable so that const readers can drop dead entries.
  order_.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
}

QList<QWidget*> WindowStack::FrontToBack() const {
  Prune();
  QList<QWidget*> windows;
  for (const QPointer<QWidget>& w : order_) windows.append(w.data());
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!windows.contains(w)) windows.append(w);
  }
  return windows;
}

void WindowStack::BringToFront(QWidget* window) {
  if (window == nullptr) return;
  Prune();
  // Removing the earlier entry first keeps each window in the list at most once.
  order_.removeIf([window](const QPointer<QWidget>& w) { return w.data() == window; });
  order_.prepend(window);
  emit orderChanged();
}

void WindowStack::ShowInFront(QWidget* window) {
  if (window == nullptr) return;
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
  // Recorded now rather than left to a later WindowActivate event.
  BringToFront(window);
}

void WindowStack::MarkAsDocument(QWidget* window) {
  if (window != nullptr) window->setProperty(kDocumentProperty, true);
}

bool WindowStack::IsDocument(const QWidget* window) {
  return window != nullptr && window->property(kDocumentProperty).toBool();
}

bool WindowStack::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::WindowActivate && type != QEvent::Show && type != QEvent::Close &&
      type != QEvent::Hide) {
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  // Child widgets pass through the application-wide filter too and are ignored.
  if (widget == nullptr || !widget->isWindow()) return false;
  // Menus, tooltips and completer lists are transient, not windows of ours.
  const Qt::WindowType kind = widget->windowType();
  if (kind == Qt::Popup || kind == Qt::ToolTip || kind == Qt::SplashScreen) return false;
  if (type == QEvent::WindowActivate || type == QEvent::Show) {
    BringToFront(widget);
  } else {
    // A hidden or closing window keeps its place; listeners renew their
    // state (the Window menu's marks) from the new visible order.
    emit orderChanged();
  }
  // Never consumes the event, so the watched widget still handles it.
  return false;
}
