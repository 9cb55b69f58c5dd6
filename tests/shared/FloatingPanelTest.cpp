/*
 * Checks the window flags that FloatingPanel gives a panel: a tool window with a close button, a
 * minimize button only on request, and no stay-on-top hint. It also checks that Float makes the
 * panel transient for its document window and strips stay-on-top.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/FloatingPanel.h"
#include "platform/WindowStack.h"

namespace {

TEST(FloatingPanelTest, APanelHasOnlyItsButtonsAndNeverStaysOnTop) {
  const Qt::WindowFlags panel = FloatingPanel::Flags();
  EXPECT_EQ(panel & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(panel.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(panel.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(panel.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(panel.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(FloatingPanel::Flags(true).testFlag(Qt::WindowMinimizeButtonHint));
}

TEST(FloatingPanelTest, ThePanelIsTransientForItsOwnerAndDropsTheStayOnTopHint) {
  QWidget document;
  WindowStack::MarkAsDocument(&document);
  // The panel starts with stay-on-top so that the test can see Float remove it.
  QWidget panel(nullptr, FloatingPanel::Flags() | Qt::WindowStaysOnTopHint);
  FloatingPanel::Float(&panel, &document);
  FloatingPanel::Float(&panel, &document);  // a second call adds nothing
  document.show();
  panel.show();
  EXPECT_FALSE(panel.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // A window handle exists only once the widget is shown, which is why both are shown first.
  ASSERT_NE(panel.windowHandle(), nullptr);
  EXPECT_EQ(panel.windowHandle()->transientParent(), document.windowHandle());
  EXPECT_EQ(panel.children().size(), 1);
}

}  // namespace
