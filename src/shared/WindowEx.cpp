#include "shared/WindowEx.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace WindowEx {
namespace {

Rect FromQRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Only resizable windows are raised to their minimum content size.
void RaiseToMinimumSize(Target& window) {
  if (!window.Resizable()) return;
  QSize size = window.ContentSize();
  const QSize minimum = window.MinimumContentSize();
  if (size.width() < minimum.width()) {
    size.setWidth(minimum.width());
    window.SetContentSize(size);
  }
  size = window.ContentSize();
  if (size.height() < minimum.height()) {
    size.setHeight(minimum.height());
    window.SetContentSize(size);
  }
}

// The overhang is taken off in floating point and truncated toward zero, as
// the frame itself is.
int MovedBack(int position, int overhang) {
  return static_cast<int>(std::trunc(double(position) - double(overhang)));
}

class WidgetTarget final : public Target {
 public:
  explicit WidgetTarget(QWidget* window) : window_(window) {}

  std::optional<Rect> ScreenArea() const override {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) return std::nullopt;
    return FromQRect(screens.at(GetWindowScreen(window_))->availableGeometry());
  }
  Rect Frame() const override { return FromQRect(window_->frameGeometry()); }
  void SetFrame(const Rect& f) override {
    SetWindowBounds(window_, f.left, f.top, f.width, f.height);
  }
  bool Resizable() const override {
    return window_->minimumSize() != window_->maximumSize();
  }
  QSize ContentSize() const override { return window_->size(); }
  QSize MinimumContentSize() const override { return window_->minimumSize(); }
  void SetContentSize(const QSize& size) override { window_->resize(size); }

 private:
  QWidget* window_;
};

const char* const kWatchedProperty = "varentisAdjustWhenFramed";

// The window manager adds its frame (title bar included) only once it maps a
// window; until then the frame is the client area, and a window pulled in by
// it keeps its title bar above the screen's edge. The adjustment is made once
// more when the window is first exposed, by then inside its frame.
class AdjustWhenFramed final : public QObject {
 public:
  explicit AdjustWhenFramed(QWidget* window) : QObject(window), window_(window) {
    window->setProperty(kWatchedProperty, true);
    // The native window exists from the first show on.
    if (window->windowHandle() != nullptr) {
      window->windowHandle()->installEventFilter(this);
    } else {
      window->installEventFilter(this);
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (window_.isNull()) return false;
    if (watched == window_ && event->type() == QEvent::Show &&
        window_->windowHandle() != nullptr) {
      window_->removeEventFilter(this);
      window_->windowHandle()->installEventFilter(this);
      return false;
    }
    if (event->type() == QEvent::Expose && window_->windowHandle() == watched &&
        window_->windowHandle()->isExposed()) {
      watched->removeEventFilter(this);
      window_->setProperty(kWatchedProperty, false);
      WidgetTarget target(window_);
      AdjustWindow(target);
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
};

void AdjustAgainWhenFramed(QWidget* window) {
  if (window->testAttribute(Qt::WA_Mapped) || !window->isWindow() ||
      window->windowFlags().testFlag(Qt::FramelessWindowHint) ||
      window->property(kWatchedProperty).toBool()) {
    return;
  }
  new AdjustWhenFramed(window);
}

}  // namespace

void AdjustWindow(Target& window) {
  const std::optional<Rect> area = window.ScreenArea();
  if (!area) return;
  RaiseToMinimumSize(window);
  const int L = area->left, T = area->top, R = area->Right(), B = area->Bottom();
  Rect f = window.Frame();
  Rect now = f;

  // A window reaching above the area comes down to its top, and is cut to the
  // area's height only when it also reached below it.
  if (now.top < T) {
    f.top = T;
    if (now.Bottom() > B) f.height = area->height;
    window.SetFrame(f);
  }
  now = window.Frame();
  if (now.left < L) {
    f.left = L;
    if (now.Right() > R) f.width = area->width;
    window.SetFrame(f);
  }
  now = window.Frame();
  if (now.Right() > R) {
    f.left = MovedBack(f.left, now.Right() - R);
    if (f.left < L) {
      f.left = L;
      f.width = area->width;
    }
    window.SetFrame(f);
  }
  now = window.Frame();
  if (now.Bottom() > B) {
    f.top = MovedBack(f.top, now.Bottom() - B);
    if (f.top < T) {
      f.top = T;
      f.height = area->height;
    }
    window.SetFrame(f);
  }
}

void SetCornerTopLeft(Target& window, int margin) {
  const std::optional<Rect> area = window.ScreenArea();
  if (!area) return;
  RaiseToMinimumSize(window);
  Rect f = window.Frame();

  const bool pastBottom = f.Bottom() > area->Bottom();
  f.top = area->top + margin;
  if (pastBottom) f.height = area->height - margin;
  window.SetFrame(f);

  // The width test looks at the frame as the first write left it, that is
  // still at its old left.
  const bool pastRight = window.Frame().Right() > area->Right();
  f.left = area->left + margin;
  if (pastRight) f.width = area->width - margin;
  window.SetFrame(f);
}

void AdjustWindow(QWidget* window) {
  if (!window) return;
  WidgetTarget target(window);
  AdjustWindow(target);
  AdjustAgainWhenFramed(window);
}

void SetCornerTopLeft(QWidget* window, int margin) {
  if (!window) return;
  WidgetTarget target(window);
  SetCornerTopLeft(target, margin);
}

int GetWindowScreen(const QWidget* window) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  const QScreen* shown = window ? window->screen() : nullptr;
  const int index = screens.indexOf(const_cast<QScreen*>(shown));
  return index < 0 ? 0 : index;
}

void SetWindowBounds(QWidget* window, int left, int top, int width, int height) {
  if (!window) return;
  // Qt places windows by their client area: take the frame's margins off so
  // that the outer frame lands on the rectangle.
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  const int ml = client.left() - frame.left();
  const int mt = client.top() - frame.top();
  const int mr = frame.right() - client.right();
  const int mb = frame.bottom() - client.bottom();
  window->setGeometry(left + ml, top + mt, width - ml - mr, height - mt - mb);
}

void DisableAutoTabbing() {}

}  // namespace WindowEx
