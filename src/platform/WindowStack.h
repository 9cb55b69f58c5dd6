#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// The front-to-back order of the application's top-level windows. Qt has no
// query for it, so the order is kept here: a window moves to the front when it
// is shown or activated. Windows that closed or were destroyed drop out.
class WindowStack final : public QObject {
  Q_OBJECT

 public:
  // The one stack; it starts watching the application on first use.
  static WindowStack& Instance();

  // Every existing top-level window, frontmost first. Windows never shown or
  // activated follow the ones the stack has seen, in Qt's order.
  QList<QWidget*> FrontToBack() const;

  // Moves a window to the front (what activation does).
  void BringToFront(QWidget* window);

  // Shows a window (restoring it when minimised), raises and activates it,
  // and records it as the frontmost at once: window managers activate late,
  // or not at all under the offscreen platform.
  void ShowInFront(QWidget* window);

  // Document-type windows count for new-window sizes and the Window menu's
  // marks; panels, sheets and small informational windows do not.
  static void MarkAsDocument(QWidget* window);
  static bool IsDocument(const QWidget* window);

 signals:
  // The order changed (a window was activated, shown or closed).
  void orderChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowStack();
  void Prune() const;

  mutable QList<QPointer<QWidget>> order_;
};
