/*
 * Shows Qt's wait cursor from construction and restores it exactly once, at End() or destruction,
 * whichever comes first.
 */
#include "shared/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

BusyCursor::BusyCursor() {
  // Without an application there is nothing to override; shown_ stays false, so End() restores
  // nothing.
  if (QGuiApplication::instance() == nullptr) return;
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  shown_ = true;
}

BusyCursor::~BusyCursor() { End(); }

void BusyCursor::End() {
  if (!shown_) return;
  shown_ = false;
  QGuiApplication::restoreOverrideCursor();
}
