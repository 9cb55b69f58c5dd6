#include "app/WindowMenuItem.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "mainwindow/DocumentWindow.h"
#include "platform/WindowStack.h"
#include "shared/MenuEntry.h"

namespace {

// A small filled diamond, the mark of a minimised window.
QIcon DiamondIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x40, 0x40, 0x40));
  const QPointF points[] = {{8, 3}, {13, 8}, {8, 13}, {3, 8}};
  painter.drawPolygon(points, 4);
  return QIcon(pixmap);
}

}  // namespace

WindowMenuItem::WindowMenuItem(DocumentWindow* w, QObject* parent)
    : QAction(parent), mWindow(w) {
  connect(this, &QAction::triggered, this, &WindowMenuItem::Action);
}

bool WindowMenuItem::IsMyWindow(const QWidget* w) const {
  return w != nullptr && static_cast<const QWidget*>(mWindow.data()) == w;
}

bool WindowMenuItem::isMiniaturized() const {
  return !mWindow.isNull() && mWindow->isMinimized();
}

void WindowMenuItem::SetOnStateImage(int kind) {
  mark_ = kind == 1 ? Mark::Diamond : Mark::Selection;
  setIcon(kind == 1 ? DiamondIcon() : QIcon());
  setCheckable(true);
  setChecked(true);
}

void WindowMenuItem::ClearMark() {
  mark_ = Mark::None;
  setIcon(QIcon());
  // An entry without a mark shows no empty check box either.
  setChecked(false);
  setCheckable(false);
}

void WindowMenuItem::SetTitle(const QString& title) {
  title_ = title;
  // A title made from a long search would widen the whole Window menu past
  // the screen; the window itself keeps the whole title.
  MenuEntry::ShowUserText(this, title);
}

void WindowMenuItem::Action() {
  // A checkable action toggles itself when chosen; the marks are the window
  // list's to set.
  setChecked(mark_ != Mark::None);
  WindowStack::Instance().ShowInFront(mWindow.data());
}
