#pragma once

#include <QSize>
#include <optional>

class QWidget;

// Placement of windows on their screen: pull a window back inside the
// screen's available area, move it into the area's top-left corner, set its
// frame in one step. The placement rules work on plain rectangles through
// WindowEx::Target, so they are the same for a real window and for a test.
namespace WindowEx {

// A rectangle in global screen coordinates, y growing downwards.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A window as the placement rules see it.
class Target {
 public:
  virtual ~Target() = default;
  // The available area of the screen that shows the window (the main screen
  // when it is on none); nothing when there is no screen at all.
  virtual std::optional<Rect> ScreenArea() const = 0;
  // The outer frame including the title bar, truncated toward zero.
  virtual Rect Frame() const = 0;
  virtual void SetFrame(const Rect& frame) = 0;
  virtual bool Resizable() const = 0;
  virtual QSize ContentSize() const = 0;
  virtual QSize MinimumContentSize() const = 0;
  virtual void SetContentSize(const QSize& size) = 0;
};

// Keeps the window inside its screen's available area: raised to its minimum
// size first, then its top, left, right and bottom edges pulled in, in that
// order, each step writing the whole frame. Edges exactly on the area's edge
// stay.
void AdjustWindow(Target& window);

// Moves the window into the top-left corner of the available area, margin
// away from both edges, shortened where it reached past the bottom or right.
void SetCornerTopLeft(Target& window, int margin);

// The same for real windows. A window not shown on the screen yet is adjusted
// once more when it is first exposed, when its frame (the title bar that the
// window manager adds) is known.
void AdjustWindow(QWidget* window);
void SetCornerTopLeft(QWidget* window, int margin);

// Index of the screen showing the window in the application's screen list;
// 0 (the main screen) when it is found on none.
int GetWindowScreen(const QWidget* window);

// Sets the window's outer frame (title bar included) to the rectangle, moving
// and resizing it in one step.
void SetWindowBounds(QWidget* window, int left, int top, int width, int height);

// Linux window managers have no automatic window tabbing: nothing to switch
// off.
void DisableAutoTabbing();

}  // namespace WindowEx
