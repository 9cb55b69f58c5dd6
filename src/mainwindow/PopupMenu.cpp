#include "mainwindow/PopupMenu.h"

#include <QKeyEvent>
#include <QWheelEvent>

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
  // The wheel scrolls what lies under the popup; it neither focuses nor
  // changes it.
  setFocusPolicy(Qt::StrongFocus);
}

void PopupMenu::wheelEvent(QWheelEvent* event) { event->ignore(); }

void PopupMenu::keyPressEvent(QKeyEvent* event) {
  // The open list of rows takes its keys itself; these reach the closed popup.
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (event->modifiers() & Qt::ControlModifier) break;
      showPopup();
      event->accept();
      return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      event->accept();
      return;
    case Qt::Key_Space:
      break;
    default: {
      // The closed popup's search by typed letters would choose a row too.
      const QString text = event->text();
      if (!text.isEmpty() && text.at(0).isPrint() &&
          !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        return;
      }
      break;
    }
  }
  QComboBox::keyPressEvent(event);
}
