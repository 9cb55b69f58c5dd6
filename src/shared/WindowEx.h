#pragma once

#include <QSize>
#include <functional>
#include <optional>
#include <vector>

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

// Where a panel without a frame of its own opens: beside the front window,
// on its right when the area has room there, else on its left, level with
// the window's top (raised as far as needed to end inside the area), and
// clear of the frames in avoid (the other panel), below them when that is
// the way to stay clear. panel gives the frame's size. Nothing when neither
// side has room: the panel then keeps its default place.
std::optional<Rect> BesideWindow(const Rect& panel, const Rect& window, const Rect& area,
                                 const std::vector<Rect>& avoid, int gap);

// Where a new document window opens while front is the front window: step
// below and to the right of it, as desktops cascade their windows. An axis
// that would carry the frame past the area's far edge starts again at the
// area's near edge, so the new window never lands exactly over the front one
// and stays on the screen.
Rect Cascade(const Rect& front, const QSize& frameSize, const Rect& area, int step);

// The same for real windows. A window not shown on the screen yet is adjusted
// once more when it is first exposed, when its frame (the title bar that the
// window manager adds) is known.
void AdjustWindow(QWidget* window);
void SetCornerTopLeft(QWidget* window, int margin);

// Moves a panel that has no frame of its own yet beside window (see
// BesideWindow), clear of the shown frames of avoid; the panel keeps its
// content size. Before the window manager frames the panel its frame is taken
// to be as wide as window's. False, with the panel left where it was, when
// the screen has no room beside window.
bool PlaceBeside(QWidget* panel, const QWidget* window,
                 const std::vector<const QWidget*>& avoid);

// Moves a new document window, already at its size, to the cascade step
// from front (see Cascade).
void CascadeFrom(QWidget* window, const QWidget* front);

// Runs place now and, for a window not shown on the screen yet, once more
// when it is first exposed inside the frame that the window manager adds.
void PlaceNowAndWhenFramed(QWidget* window, const std::function<void()>& place);

// The margins of the frame (title bar and borders) around a shown window's
// content; none before the window manager has framed it.
struct FrameMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
};
FrameMargins MarginsOf(const QWidget* window);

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
