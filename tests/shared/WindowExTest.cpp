/*
 * Tests window placement in WindowEx in two ways. FakeWindow is an in-memory WindowEx::Target
 * whose screen area, frame and content size are plain fields, so the fake tests can check both the
 * arithmetic and how many times SetFrame is called. BesideWindow and Cascade take and return plain
 * rectangles, so they are checked without a window at all. The QWidget tests run on the primary
 * screen and check that a placement made before the window manager frames a window still holds
 * after show() and one event pass.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "shared/WindowEx.h"

namespace {

using WindowEx::Rect;

// A window that takes every frame it is given and records the writes.
struct FakeWindow final : WindowEx::Target {
  // The default area starts 25 pixels down and is 875 high, so its bottom edge is at 900 and its
  // right edge at 1440.
  std::optional<Rect> area = Rect{0, 25, 1440, 875};
  Rect frame;
  bool resizable = false;
  QSize minimum;
  int titleBar = 0;  // frame height above the content
  // One entry per SetFrame call, so a test can count how many writes a placement took.
  std::vector<Rect> writes;

  std::optional<Rect> ScreenArea() const override { return area; }
  Rect Frame() const override { return frame; }
  void SetFrame(const Rect& f) override {
    frame = f;
    writes.push_back(f);
  }
  bool Resizable() const override { return resizable; }
  // Content is the frame less the title bar, so with titleBar 28 a 680 x 500 content size gives a
  // 680 x 528 frame.
  QSize ContentSize() const override { return {frame.width, frame.height - titleBar}; }
  QSize MinimumContentSize() const override { return minimum; }
  void SetContentSize(const QSize& size) override {
    frame.width = size.width();
    frame.height = size.height() + titleBar;
  }
};

TEST(WindowExTest, AdjustWindowPullsTheFrameInsideTheAvailableArea) {
  struct Case {
    const char* name;
    Rect before;
    Rect after;
    size_t writes;
  } cases[] = {
      {"above and left", {-100, 10, 600, 400}, {0, 25, 600, 400}, 2},
      {"right and bottom", {1000, 700, 600, 400}, {840, 500, 600, 400}, 2},
      {"wider than the area", {-10, 100, 2000, 400}, {0, 100, 1440, 400}, 1},
      {"taller, top inside", {100, 100, 600, 1000}, {100, 25, 600, 875}, 1},
      {"taller, top above", {100, 0, 600, 1000}, {100, 25, 600, 875}, 1},
      {"exactly on the edges", {0, 25, 1440, 875}, {0, 25, 1440, 875}, 0},
      {"inside", {200, 200, 600, 400}, {200, 200, 600, 400}, 0},
      {"right, too wide to move", {500, 100, 1500, 400}, {0, 100, 1440, 400}, 1},
  };
  // Each case expects one write per axis that has to move or shrink, and none when the frame
  // already fits. For right and bottom, x becomes 1440 - 600 = 840 and y becomes 900 - 400 = 500,
  // in two writes. A frame wider than the area is cut to 1440 at x 0 in a single write.
  for (const auto& c : cases) {
    FakeWindow window;
    window.frame = c.before;
    WindowEx::AdjustWindow(window);
    EXPECT_EQ(window.frame, c.after) << c.name;
    EXPECT_EQ(window.writes.size(), c.writes) << c.name;
  }
}

TEST(WindowExTest, AResizableWindowIsWidenedToItsMinimumFirst) {
  FakeWindow window;
  window.resizable = true;
  window.titleBar = 28;
  window.minimum = QSize(680, 500);
  window.frame = {1000, 100, 400, 300};
  // The 400 x 272 content is widened to the 680 x 500 minimum, so the frame becomes 680 x 528. Its
  // right edge would then be at 1680, which pulls x back to 1440 - 680 = 760.
  WindowEx::AdjustWindow(window);
  EXPECT_EQ(window.frame, (Rect{760, 100, 680, 528}));

  // Without Resizable the minimum content size is not applied.
  FakeWindow fixed;
  fixed.minimum = QSize(680, 500);
  fixed.frame = {100, 100, 400, 300};
  WindowEx::AdjustWindow(fixed);
  EXPECT_EQ(fixed.frame, (Rect{100, 100, 400, 300})) << "not resizable: size kept";
}

TEST(WindowExTest, SetCornerTopLeftKeepsTheMarginFromTheAreaEdges) {
  struct Case {
    const char* name;
    Rect before;
    Rect after;
  } cases[] = {
      {"inside", {300, 300, 600, 400}, {18, 43, 600, 400}},
      {"past the bottom", {300, 300, 600, 900}, {18, 43, 600, 857}},
      {"past the right", {1000, 300, 600, 400}, {18, 43, 1422, 400}},
  };
  // With margin 18 the corner goes to 18, 25 + 18 = 43. A 900-high frame would then end at 943, so
  // its height is cut to 900 - 43 = 857.
  for (const auto& c : cases) {
    FakeWindow window;
    window.frame = c.before;
    WindowEx::SetCornerTopLeft(window, 18);
    EXPECT_EQ(window.frame, c.after) << c.name;
    EXPECT_EQ(window.writes.size(), 2u) << c.name;
  }
}

// A 1600 x 1000 screen with the document window centred, as on a first start.
TEST(WindowExTest, APanelOpensBesideTheWindowWhereTheScreenHasRoom) {
  const Rect area{0, 0, 1600, 1000};
  const Rect centred{460, 200, 680, 640};
  const Rect infoPanel{0, 0, 300, 420};
  struct Case {
    const char* name;
    Rect window;
    std::vector<Rect> avoid;
    std::optional<Rect> place;
  } cases[] = {
      {"right of the window", centred, {}, Rect{1148, 200, 300, 420}},
      {"left, the right side taken by the other panel",
       centred,
       {{1148, 200, 300, 420}},
       Rect{152, 200, 300, 420}},
      {"left, no room on the right", {1100, 100, 480, 600}, {}, Rect{792, 100, 300, 420}},
      {"below the other panel on the same side",
       {10, 10, 900, 800},
       {{918, 10, 300, 420}},
       Rect{918, 438, 300, 420}},
      {"raised to end inside the area",
       {460, 700, 680, 280},
       {},
       Rect{1148, 580, 300, 420}},
      {"no room on either side", {200, 100, 1200, 700}, {}, std::nullopt},
      {"both sides taken",
       centred,
       {{1148, 0, 300, 1000}, {152, 0, 300, 1000}},
       std::nullopt},
  };
  // With gap 8, right of the centred window is 460 + 680 + 8 = 1148 and left is 460 - 8 - 300 =
  // 152. Below another panel on the same side is 10 + 420 + 8 = 438. A panel that would end past
  // 1000 is raised to 580. When neither side fits, as at -108 and 1708, the answer is nullopt.
  for (const auto& c : cases) {
    const std::optional<Rect> place =
        WindowEx::BesideWindow(infoPanel, c.window, area, c.avoid, 8);
    EXPECT_EQ(place, c.place) << c.name;
  }
}

TEST(WindowExTest, NewWindowsCascadeFromTheFrontOneAndStayOnTheScreen) {
  const Rect area{0, 25, 1600, 975};
  struct Case {
    const char* name;
    Rect front;
    QSize size;
    Rect place;
  } cases[] = {
      {"one step down and right", {460, 200, 682, 640}, {682, 640}, {484, 224, 682, 640}},
      {"a larger new window", {460, 200, 682, 640}, {900, 700}, {484, 224, 900, 700}},
      {"past the bottom: back to the top",
       {460, 340, 682, 640},
       {682, 640},
       {484, 25, 682, 640}},
      {"past the right: back to the left",
       {900, 200, 682, 640},
       {682, 640},
       {0, 224, 682, 640}},
      {"ending exactly on the edges",
       {894, 336, 682, 640},
       {682, 640},
       {918, 360, 682, 640}},
  };
  // A step of 24 moves 460, 200 to 484, 224. If the new window would end past the area, as 364 +
  // 640 = 1004 > 1000, that coordinate returns to the area's top or left edge. Ending exactly on
  // 1600 or 1000 still counts as fitting.
  for (const auto& c : cases) {
    EXPECT_EQ(WindowEx::Cascade(c.front, c.size, area, 24), c.place) << c.name;
  }
}

TEST(WindowExTest, NoScreenMeansNoChange) {
  FakeWindow window;
  // Without a screen area, neither AdjustWindow nor SetCornerTopLeft may write a frame.
  window.area.reset();
  window.frame = {-100, -100, 600, 400};
  WindowEx::AdjustWindow(window);
  WindowEx::SetCornerTopLeft(window, 18);
  EXPECT_TRUE(window.writes.empty());
}

TEST(WindowExTest, RealWindowsArePlacedOnTheirScreen) {
  QWidget window;
  window.setGeometry(-300, -300, 200, 150);
  // A window lying wholly off the screen is still expected to report screen 0, as nullptr is
  // below.
  EXPECT_EQ(WindowEx::GetWindowScreen(&window), 0);
  WindowEx::AdjustWindow(&window);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // Only the position changes: the frame's top-left lands on the available area's corner and the
  // 200 x 150 size stays.
  EXPECT_EQ(window.frameGeometry().topLeft(), area.topLeft());
  EXPECT_EQ(window.size(), QSize(200, 150));

  WindowEx::SetWindowBounds(&window, 40, 50, 320, 240);
  // SetWindowBounds is checked against frameGeometry, the rectangle that includes any window
  // frame.
  EXPECT_EQ(window.frameGeometry(), QRect(40, 50, 320, 240));
  EXPECT_EQ(WindowEx::GetWindowScreen(nullptr), 0);
}

// A panel restored from a preferences file with its title bar above the
// screen: adjusted before the window manager framed it, and once more when it
// is shown inside its frame (here the frame moves it off the screen again).
TEST(WindowExTest, ARestoredFrameOffTheScreenIsPulledBackOnceShown) {
  QWidget panel(nullptr, Qt::Tool);
  panel.setGeometry(5000, -60, 300, 400);
  WindowEx::AdjustWindow(&panel);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(panel.frameGeometry()));

  // Moving the panel 20 pixels above the area after the adjustment imitates a late frame. After
  // show() and one event pass the panel is expected inside the area again, with its size kept.
  panel.move(panel.x(), area.top() - 20);  // what a late frame does
  panel.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(area.contains(panel.frameGeometry())) << panel.frameGeometry().y();
  EXPECT_EQ(panel.size(), QSize(300, 400));
}

// The corner placement of a window not shown yet is made again once the
// window is inside its frame, so that the title bar keeps the margin too.
TEST(WindowExTest, TheCornerPlacementHoldsForTheFramedWindow) {
  QWidget window(nullptr, Qt::Window);
  window.resize(600, 400);
  WindowEx::SetCornerTopLeft(&window, 18);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(window.frameGeometry().topLeft(), area.topLeft() + QPoint(18, 18));

  // Two pixels above the area is enough; after show() the corner is expected back at the 18-pixel
  // margin.
  window.move(window.x(), area.top() - 2);  // what a late frame does
  window.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(window.frameGeometry().topLeft(), area.topLeft() + QPoint(18, 18));
}

}  // namespace
