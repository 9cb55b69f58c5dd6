#include "platform/FloatingPanel.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/WindowStack.h"

namespace FloatingPanel {
namespace {

const char* const kFloatingProperty = "varentisFloatingPanel";

// Raises its panel when a document window becomes the active window; lives as
// long as the panel.
class Raiser final : public QObject {
 public:
  explicit Raiser(QWidget* panel) : QObject(panel), panel_(panel) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Raiser::FocusChanged);
  }

 private:
  void FocusChanged(QWindow* focus) {
    if (panel_.isNull() || !panel_->isVisible() || focus == nullptr) return;
    // A modal dialog stays above everything: never raise over it.
    if (QApplication::activeModalWidget() != nullptr) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->windowHandle() == focus && WindowStack::IsDocument(window)) {
        panel_->raise();
        return;
      }
    }
  }

  QPointer<QWidget> panel_;
};

}  // namespace

Qt::WindowFlags Flags(bool minimizeButton) {
  Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint;
  if (minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

void Float(QWidget* panel, QWidget* owner) {
  if (panel == nullptr) return;
  panel->setWindowFlag(Qt::WindowStaysOnTopHint, false);
  if (owner != nullptr) {
    // The transient parent is read when the window is mapped.
    panel->winId();
    owner->window()->winId();
    panel->windowHandle()->setTransientParent(owner->window()->windowHandle());
  }
  if (!panel->property(kFloatingProperty).toBool()) {
    panel->setProperty(kFloatingProperty, true);
    new Raiser(panel);
  }
}

}  // namespace FloatingPanel
