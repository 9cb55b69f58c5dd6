#include "shared/WindowEx.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/ScreenArea.h"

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
    return FromQRect(::ScreenArea::AvailableFor(window_));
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
// window; until then the frame is the client area, and a window placed by it
// keeps its title bar above where it was meant to be. The placement is made
// once more when the window is first exposed, by then inside its frame.
class WhenFramed final : public QObject {
 public:
  WhenFramed(QWidget* window, std::function<void()> place)
      : QObject(window), window_(window), place_(std::move(place)) {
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
      const std::function<void()> place = std::move(place_);
      deleteLater();
      place();
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
  std::function<void()> place_;
};

bool AwaitsItsFrame(const QWidget* window) {
  return !window->testAttribute(Qt::WA_Mapped) && window->isWindow() &&
         !window->windowFlags().testFlag(Qt::FramelessWindowHint);
}

void AdjustAgainWhenFramed(QWidget* window) {
  if (!AwaitsItsFrame(window) || window->property(kWatchedProperty).toBool()) return;
  window->setProperty(kWatchedProperty, true);
  new WhenFramed(window, [window] {
    window->setProperty(kWatchedProperty, false);
    WidgetTarget target(window);
    AdjustWindow(target);
  });
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() &&
         b.top < a.Bottom();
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

std::optional<Rect> BesideWindow(const Rect& panel, const Rect& window, const Rect& area,
                                 const std::vector<Rect>& avoid, int gap) {
  const int lefts[] = {window.Right() + gap, window.left - gap - panel.width};
  for (const int left : lefts) {
    if (left < area.left || left + panel.width > area.Right()) continue;
    std::vector<int> tops{window.top};
    for (const Rect& other : avoid) tops.push_back(other.Bottom() + gap);
    for (const int top : tops) {
      Rect r{left, top, panel.width, panel.height};
      if (r.Bottom() > area.Bottom()) r.top = area.Bottom() - r.height;
      if (r.top < area.top) r.top = area.top;
      const bool clear =
          std::none_of(avoid.begin(), avoid.end(),
                       [&r](const Rect& other) { return Overlap(r, other); });
      if (clear) return r;
    }
  }
  return std::nullopt;
}

Rect Cascade(const Rect& front, const QSize& frameSize, const Rect& area, int step) {
  Rect r{front.left + step, front.top + step, frameSize.width(), frameSize.height()};
  if (r.Right() > area.Right()) r.left = area.left;
  if (r.Bottom() > area.Bottom()) r.top = area.top;
  return r;
}

void AdjustWindow(QWidget* window) {
  if (!window) return;
  WidgetTarget target(window);
  AdjustWindow(target);
  AdjustAgainWhenFramed(window);
}

void SetCornerTopLeft(QWidget* window, int margin) {
  if (!window) return;
  PlaceNowAndWhenFramed(window, [window, margin] {
    WidgetTarget target(window);
    SetCornerTopLeft(target, margin);
  });
}

namespace {

// The gap between a panel and the window it opens beside, and the cascade's
// step: about a title bar, so that the title of the window behind stays
// readable.
constexpr int kBesideGap = 8;
constexpr int kCascadeStep = 24;

Rect OuterFrame(const QWidget* window) { return FromQRect(window->frameGeometry()); }

// The margins of window's frame; before the window manager has framed it,
// those of model, a window of the same kind.
FrameMargins ExpectedMargins(const QWidget* window, const QWidget* model) {
  return AwaitsItsFrame(window) ? MarginsOf(model) : MarginsOf(window);
}

// The size of window's frame with margins m around its present size.
QSize FrameSize(const QWidget* window, const FrameMargins& m) {
  return {window->width() + m.left + m.right, window->height() + m.top + m.bottom};
}

// Moves window, keeping its size, so that its frame's top left is at left, top.
void MoveFrameTo(QWidget* window, const FrameMargins& m, int left, int top) {
  window->setGeometry(left + m.left, top + m.top, window->width(), window->height());
}

}  // namespace

bool PlaceBeside(QWidget* panel, const QWidget* window,
                 const std::vector<const QWidget*>& avoid) {
  if (!panel || !window || !window->isVisible()) return false;
  const QRect area = ScreenArea::AvailableFor(window);
  if (area.isEmpty()) return false;
  // A panel not framed yet gets the frame of the window's kind.
  const FrameMargins m = ExpectedMargins(panel, window);
  const QSize frameSize = FrameSize(panel, m);
  const Rect size{0, 0, frameSize.width(), frameSize.height()};
  std::vector<Rect> others;
  for (const QWidget* other : avoid) {
    if (other && other != panel && other->isVisible() && !other->isMinimized()) {
      others.push_back(OuterFrame(other));
    }
  }
  const std::optional<Rect> place =
      BesideWindow(size, OuterFrame(window), FromQRect(area), others, kBesideGap);
  if (!place) return false;
  MoveFrameTo(panel, m, place->left, place->top);
  return true;
}

void CascadeFrom(QWidget* window, const QWidget* front) {
  if (!window || !front || window == front) return;
  const QRect area = ScreenArea::AvailableFor(front);
  if (area.isEmpty()) return;
  // Both are document windows: before the window manager frames the new one,
  // its frame is the front one's.
  const FrameMargins m = ExpectedMargins(window, front);
  const Rect place =
      Cascade(OuterFrame(front), FrameSize(window, m), FromQRect(area), kCascadeStep);
  MoveFrameTo(window, m, place.left, place.top);
}

void PlaceNowAndWhenFramed(QWidget* window, const std::function<void()>& place) {
  if (!window) return;
  place();
  if (AwaitsItsFrame(window)) new WhenFramed(window, place);
}

FrameMargins MarginsOf(const QWidget* window) {
  if (!window) return {};
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(),
          frame.right() - client.right(), frame.bottom() - client.bottom()};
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
  const FrameMargins m = MarginsOf(window);
  window->setGeometry(left + m.left, top + m.top, width - m.left - m.right,
                      height - m.top - m.bottom);
}

void DisableAutoTabbing() {}

}  // namespace WindowEx
